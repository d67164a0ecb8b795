/*
 * Turns the title screen's two actions into a navigation request and an application quit. Inject
 * must run before Play, which uses the navigation service without a null check; OnEsc needs no
 * service.
 */
#include "game/Code/Features/Title/TitleViewModel.h"

#include "game/Code/Features/SelectMode/SelectModeViewModel.h"
#include "platform/Core/Log.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/Application.h"

namespace Marrowfen::Stickwright::Features::Title {

void TitleViewModel::Inject(Platform::DI::ServiceResolver& resolver) {
    navigationService_ = resolver.Resolve<Core::Navigation::INavigationService>();
}

void TitleViewModel::Play() {
    navigationService_->TransitionToView<SelectMode::SelectModeViewModel>(*this);
}

void TitleViewModel::OnEsc() {
    Platform::Engine::Application::Quit();
    Platform::Log::Info("Quit");
}

} // namespace Marrowfen::Stickwright::Features::Title
