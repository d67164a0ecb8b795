/*
 * Binds a scene object to the title view model: visibility flows from the model to the object,
 * while the play button and the Escape key flow back as calls. Inject resolves the model and
 * passes it to Initialize.
 */
#include "game/Code/Features/Title/TitleView.h"

#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Stickwright::Features::Title {

using Platform::Engine::Input;
using Platform::Engine::Key;

void TitleView::Inject(Platform::DI::ServiceResolver& resolver) {
    Initialize(resolver.Resolve<TitleViewModel>());
}

void TitleView::Initialize(std::shared_ptr<TitleViewModel> viewModel) {
    viewModel_ = std::move(viewModel);
    // The handler captures this, so the subscription is tied to the component through AddTo.
    viewModel_->IsVisible.Subscribe([this](const bool& visible) { Object().SetActive(visible); })
        .AddTo(*this);
    if (playButton)
        playButton->onClick.Subscribe([this] { viewModel_->Play(); });
}

// The key is polled every frame; the null check covers frames that run before Initialize.
void TitleView::Update() {
    if (viewModel_ && Input::GetKeyDown(Key::Escape))
        viewModel_->OnEsc();
}

} // namespace Marrowfen::Stickwright::Features::Title
