#include "game/Code/Core/TitleLifetimeScope.h"

#include "game/Code/Core/LevelsStarter.h"
#include "game/Code/Features/Levels/LevelsPageViewModel.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "platform/Core/Log.h"
#include "platform/DI/ScopeBuilder.h"

namespace Marrowfen::Stickwright::Core {

using Platform::DI::ServiceLifetime;
using Platform::DI::ServiceResolver;

void TitleLifetimeScope::Configure(Platform::DI::ScopeBuilder& builder) {
    Platform::Log::Info("TitleLifetimeScope.Configure called");
    Utils::ServiceLocator::Register<TitleLifetimeScope>(*this);

    builder.Register<Features::Levels::LevelsViewModel>(ServiceLifetime::Scoped);
    builder.Register<Features::SelectMode::SelectModeViewModel>(ServiceLifetime::Scoped);
    builder.Register<Features::Levels::LevelsPageViewModel>(ServiceLifetime::Scoped);
    builder.Register<Features::Title::TitleViewModel>(ServiceLifetime::Scoped);
    // The level pages are made by the page slider and inject themselves, so they have no
    // registration here: the container would have to make one of them with no object.
    if (levelsView)
        builder.RegisterComponent(*levelsView);
    if (selectModeView)
        builder.RegisterComponent(*selectModeView);
    if (titleView)
        builder.RegisterComponent(*titleView);
    builder.RegisterEntryPoint<LevelsStarter>();
    builder.RegisterBuildCallback([](ServiceResolver& resolver) {
        Utils::ServiceLocator::Register<ServiceResolver>(resolver.shared_from_this());
    });
}

} // namespace Marrowfen::Stickwright::Core
