/*
 * Connects the victory view model to its scene object and background button, with handlers that
 * hold no owning pointer to the model.
 */
#include "game/Code/Features/Victory/VictoryView.h"

#include "platform/Core/Log.h"
#include "platform/DI/ServiceResolver.h"

namespace Marrowfen::Stickwright::Features::Victory {

void VictoryView::Inject(Platform::DI::ServiceResolver& resolver) {
    Initialize(resolver.Resolve<VictoryViewModel>());
}

void VictoryView::Initialize(std::shared_ptr<VictoryViewModel> viewModel) {
    Platform::Log::Info("VictoryView.Initialize");
    viewModel_ = std::move(viewModel);
    // The handler captures this reference by value and tests it on each change, so it never
    // reaches the object through the view.
    Platform::Engine::Ref<Platform::Engine::SceneObject> self(&Object());
    viewModel_->IsVisible
        .Subscribe([self](const bool& visible) {
            if (self)
                self->SetActive(visible);
        })
        .AddTo(*this);
    if (bgButton) {
        // A weak pointer keeps the button's handler from extending the model's life; once the
        // model is gone, a tap does nothing.
        std::weak_ptr<VictoryViewModel> model = viewModel_;
        bgButton->onClick.Subscribe([model] {
            if (auto m = model.lock())
                m->OnClick();
        });
    }
}

} // namespace Marrowfen::Stickwright::Features::Victory
