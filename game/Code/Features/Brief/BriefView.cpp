/*
 * Binds the scene object to its model both ways: visibility and message changes flow out to the
 * object and the label, while a click only sets the model's visibility to false, and that change
 * then hides the object.
 */
#include "game/Code/Features/Brief/BriefView.h"

#include "platform/DI/ServiceResolver.h"

namespace Marrowfen::Stickwright::Features::Brief {

void BriefView::Inject(Platform::DI::ServiceResolver& resolver) {
    Initialize(resolver.Resolve<BriefViewModel>());
}

void BriefView::Initialize(std::shared_ptr<BriefViewModel> viewModel) {
    viewModel_ = std::move(viewModel);
    Platform::Engine::Ref<Platform::Engine::SceneObject> self(&Object());
    viewModel_->IsVisible
        .Subscribe([self](const bool& visible) {
            if (self)
                self->SetActive(visible);
        })
        .AddTo(*this);
    if (bgButton) {
        // The click handler holds the model weakly, so the button cannot keep it alive.
        std::weak_ptr<BriefViewModel> model = viewModel_;
        bgButton->onClick.Subscribe([model] {
            if (auto m = model.lock())
                m->IsVisible.SetValue(false);
        });
    }
    Platform::Engine::Ref<Platform::UI::Text> text = messageText;
    viewModel_->Message
        .Subscribe([text](const std::string& message) {
            if (text)
                text->SetText(message);
        })
        .AddTo(*this);
}

} // namespace Marrowfen::Stickwright::Features::Brief
