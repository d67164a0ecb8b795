/*
 * Connects the level flow's reactive values to the screen's texts and stick icons, and the buttons
 * and the Escape key back to the flow's actions. Initialize makes the subscriptions and has to run
 * before the methods that read viewModel_. Messages are one-shot: a value arrives, its text is
 * floated from the template, and the value is set back to empty.
 */
#include "game/Code/Features/Board/BoardView.h"

#include "game/Code/Features/Board/BoardLevelFlow.h"
#include "game/Code/Utils/FxUtils.h"
#include "game/Code/Utils/Localization.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/Input.h"
#include "platform/Localization/LocalizedTextBinding.h"

namespace Marrowfen::Stickwright::Features::Board {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;

void BoardView::Inject(Platform::DI::ServiceResolver& resolver) {
    Initialize(resolver.Resolve<BoardLevelFlow>());
}

void BoardView::Initialize(std::shared_ptr<BoardLevelFlow> boardViewModel) {
    viewModel_ = std::move(boardViewModel);
    BoardLevelFlow& m = *viewModel_;
    // The value callbacks hold the view by Ref and test it, so a value that arrives after the view
    // is gone changes nothing.
    Ref<BoardView> self(this);
    auto bind = [this](Platform::Reactive::Subscription s) { std::move(s).AddTo(*this); };

    bind(m.PuzzleNumber.Subscribe([self](const std::int32_t& number) {
        if (self && self->levelText)
            self->levelText->SetText(Utils::Localization::Get("level") + ": " + std::to_string(number));
    }));
    bind(m.MovesCount.Subscribe([self](const std::int32_t&) {
        if (!self)
            return;
        // The counter is shown just for a puzzle with a move limit: a MovesMax of 3 shows it, 0
        // hides it.
        self->viewModel_->IsMovesCountVisible.SetValue(self->viewModel_->MovesMax.Value() > 0);
        self->RefreshMovesCount();
    }));
    bind(m.MovesMax.Subscribe([self](const std::int32_t&) {
        if (self)
            self->RefreshMovesCount();
    }));
    bind(m.IsMovesCountVisible.Subscribe([self](const bool& visible) {
        if (self && self->movesCountText)
            self->movesCountText->Object().SetActive(visible);
    }));
    bind(m.StackSize.Subscribe([self](const std::int32_t& size) {
        if (self)
            self->UpdateStackView(size);
    }));
    std::weak_ptr<BoardLevelFlow> model = viewModel_;
    // The buttons hold the model weakly, so a click handler neither prolongs the model's life nor
    // acts on a model that is gone.
    auto on = [model](void (BoardLevelFlow::*action)()) {
        return [model, action] {
            if (auto vm = model.lock())
                ((*vm).*action)();
        };
    };
    if (buttonInfo)
        buttonInfo->onClick.Subscribe(on(&BoardLevelFlow::OpenInfo));
    if (buttonRestart)
        buttonRestart->onClick.Subscribe(on(&BoardLevelFlow::Restart));
    if (buttonPause)
        buttonPause->onClick.Subscribe(on(&BoardLevelFlow::OpenPause));
    bind(m.MessageTextId.Subscribe([self](const std::string& id) {
        if (self)
            self->ShowMessageById(id);
    }));
    bind(m.NonLocalizedMessage.Subscribe([self](const std::string& text) {
        if (self)
            self->ShowMessage(text);
    }));
}

void BoardView::Update() {
    if (viewModel_ && Platform::Engine::Input::GetKeyDown(Platform::Engine::Key::Escape))
        viewModel_->OnEsc();
}

void BoardView::RefreshMovesCount() {
    if (movesCountText)
        movesCountText->SetText(viewModel_->GetMovesCountText());
}

void BoardView::UpdateStackView(int size) {
    if (!stackRoot)
        return;
    const int count = static_cast<int>(stackRoot->ChildCount());
    // Surplus icons go from the last child down, so the lower indexes stay valid while children
    // are removed. With 5 icons and size 3, children 4 and 3 are destroyed and the loop below adds
    // nothing; the i >= 0 test covers a negative size.
    for (int i = count - 1; i >= size && i >= 0; --i)
        Platform::Engine::Destroy(stackRoot->GetChild(static_cast<std::size_t>(i)));
    if (stackMatchstickPrefab.IsEmpty())
        return;
    for (int i = count; i < size; ++i)
        Platform::Engine::Instantiate(stackMatchstickPrefab, stackRoot.Get());
}

void BoardView::ShowMessageById(const std::string& id) {
    if (id.empty())
        return;
    std::string text = Utils::Localization::Get(id);
    if (messageText) {
        if (auto* binding =
                messageText->GetComponentInChildren<Platform::Localization::LocalizedTextBinding>(true)) {
            // ShowMessage may have switched the binding off, so it is enabled again before it gets
            // the new term.
            binding->SetEnabled(true);
            binding->SetTerm(id);
        }
    }
    ShowFloatingText(text);
    // Clearing the value calls this method again through the subscription, and the empty test at
    // the top ends that call. With the value empty, the same id sent next counts as a change
    // again.
    viewModel_->MessageTextId.SetValue("");
}

void BoardView::ShowMessage(const std::string& text) {
    if (text.empty())
        return;
    if (messageText) {
        // A binding left enabled could put its own term's text back over the literal text set
        // below.
        if (auto* binding =
                messageText->GetComponentInChildren<Platform::Localization::LocalizedTextBinding>(true))
            binding->SetEnabled(false);
        if (auto* label = messageText->GetComponentInChildren<Platform::UI::Text>(true))
            label->SetText(text);
    }
    ShowFloatingText(text);
    viewModel_->NonLocalizedMessage.SetValue("");
}

// Copies of the template are built afresh (or reused from the pool), so each copy is handed the
// text the template shows.
void BoardView::ShowFloatingText(const std::string& text) {
    if (!poolManagerInst || !messageText)
        return;
    Utils::FxUtils::ShowFloatingText(*poolManagerInst, text, MessagePosition, *messageText, MessageScale);
}

} // namespace Marrowfen::Stickwright::Features::Board
