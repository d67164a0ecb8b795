#pragma once
// The title screen: play opens the mode screen, back quits.
#include <memory>

#include "game/Code/Core/Navigation/INavigationService.h"
#include "game/Code/Core/Navigation/IViewModel.h"
#include "platform/DI/IInjectable.h"

namespace Marrowfen::Stickwright::Features::Title {

class TitleViewModel : public Core::Navigation::IViewModel, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::ServiceResolver& resolver) override;

    void Play();
    void OnEsc();

private:
    std::shared_ptr<Core::Navigation::INavigationService> navigationService_;
};

} // namespace Marrowfen::Stickwright::Features::Title
