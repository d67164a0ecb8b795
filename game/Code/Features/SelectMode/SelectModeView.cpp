/*
 * Shows and hides the mode screen with its view model and passes on the chosen mode or Escape.
 * Both mode buttons go through Select so that the tap guard, told of each showing, can turn a tap
 * down; Escape does not pass the guard.
 */
#include "game/Code/Features/SelectMode/SelectModeView.h"

#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Stickwright::Features::SelectMode {

using Platform::Engine::Input;
using Platform::Engine::Key;

void SelectModeView::Inject(Platform::DI::ServiceResolver& resolver) {
    Initialize(resolver.Resolve<SelectModeViewModel>());
}

void SelectModeView::Initialize(std::shared_ptr<SelectModeViewModel> viewModel) {
    viewModel_ = std::move(viewModel);
    viewModel_->IsVisible
        .Subscribe([this](const bool& visible) {
            Object().SetActive(visible);
            if (visible)
                guard_.Shown();
        })
        .AddTo(*this);
    if (shapesButton)
        shapesButton->onClick.Subscribe([this] { Select(Core::ModeSelectorType::Shapes); });
    if (numbersButton)
        numbersButton->onClick.Subscribe([this] { Select(Core::ModeSelectorType::Numbers); });
}

void SelectModeView::Select(Core::ModeSelectorType mode) {
    // A tap the guard turns down is dropped, not kept for later.
    if (guard_.AcceptsTaps())
        viewModel_->SelectMode(mode);
}

void SelectModeView::Update() {
    // The model is null until Initialize has run, and an Update before that does nothing.
    if (viewModel_ && Input::GetKeyDown(Key::Escape))
        viewModel_->OnEsc();
}

} // namespace Marrowfen::Stickwright::Features::SelectMode
