/*
 * Describes to the container how the board scene's objects are made and joined. Configure
 * registers factories for the view models and services, adds the views set in the scene, and
 * leaves a callback that injects those views once the container is built. The factories ask the
 * resolver for what they need only when they run, so the order of registration doesn't have to
 * follow the dependencies. GameDataModel, StickwrightConfig, AnalyticsService, AdsPolicyService
 * and INavigationService are resolved but not registered here, so an enclosing scope has to
 * provide them.
 */
#include "game/Code/Core/BoardLifetimeScope.h"

#include "game/Code/Core/Ads/AdsPolicyService.h"
#include "game/Code/Core/BoardEntryPoint.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/Navigation/INavigationService.h"
#include "game/Code/Core/StickwrightConfig.h"
#include "game/Code/Features/Board/BoardDataModel.h"
#include "game/Code/Features/Board/BoardDebugViewModel.h"
#include "game/Code/Features/Board/BoardLevelFlow.h"
#include "game/Code/Features/Board/SolutionPlaybackService.h"
#include "game/Code/Features/Brief/BriefViewModel.h"
#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/NumbersGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "game/Code/Features/Pause/PauseViewModel.h"
#include "game/Code/Features/Solution/SolutionViewModel.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "game/Code/Geometry/Triangle/TriangleGridViewModel.h"
#include "platform/DI/ScopeBuilder.h"

namespace Marrowfen::Stickwright::Core {

using Platform::DI::ServiceLifetime;
using Platform::DI::ServiceResolver;
namespace Board = Features::Board;
namespace Grid = Features::Grid;

namespace {

// Transient, so each resolve makes a new grid view model, while the BoardViewModel passed to
// Construct is the scoped one that the rest of the scene uses. T needs a default constructor and a
// Construct that takes that pointer.
template <class T> void RegisterBoard(Platform::DI::ScopeBuilder& builder) {
    builder.Register<T>(ServiceLifetime::Transient, [](ServiceResolver& r) {
        auto board = std::make_shared<T>();
        board->Construct(r.Resolve<Board::BoardViewModel>());
        return board;
    });
}

// A scene may leave a view unset; the reference is tested before it is dereferenced, and an empty
// one is simply not registered.
template <class T>
void RegisterView(Platform::DI::ScopeBuilder& builder, const Platform::Engine::Ref<T>& view) {
    if (view)
        builder.RegisterComponent(*view);
}

// The same test as in RegisterView, so a view that was skipped there is skipped here too.
template <class T> void InjectView(ServiceResolver& resolver, const Platform::Engine::Ref<T>& view) {
    if (view)
        resolver.Inject(*view);
}

} // namespace

void BoardLifetimeScope::Configure(Platform::DI::ScopeBuilder& builder) {
    builder
        .Register<Board::BoardLevelFlow>(ServiceLifetime::Scoped,
                                         [](ServiceResolver& r) {
                                             // Registered under both types because consumers ask
                                             // for either: BoardEntryPoint for BoardLevelFlow, the
                                             // grids, the playback service and the matchstick
                                             // control for BoardViewModel. They must share one
                                             // object, or the game started by the entry point
                                             // would not be the one the grids show.
                                             return std::make_shared<Board::BoardLevelFlow>(
                                                 r.Resolve<Features::Victory::VictoryViewModel>(),
                                                 r.Resolve<Board::BoardDataModel>());
                                         })
        .As<Board::BoardViewModel, Board::BoardLevelFlow>();
    // Made empty and filled through Construct, as the solution view model is; it must not be
    // handed out before that call. Its factory resolves SolutionViewModel, which is registered
    // further down.
    builder.Register<Features::Pause::PauseViewModel>(ServiceLifetime::Scoped, [](ServiceResolver& r) {
        auto pause = std::make_shared<Features::Pause::PauseViewModel>();
        pause->Construct(r.Resolve<Features::Solution::SolutionViewModel>(),
                         r.Resolve<Navigation::INavigationService>(), r.Resolve<GameDataModel>(),
                         r.Resolve<Ads::AdsPolicyService>());
        return pause;
    });
    builder.Register<Features::Brief::BriefViewModel>(ServiceLifetime::Scoped);
    builder.Register<Features::Solution::SolutionViewModel>(ServiceLifetime::Scoped, [](ServiceResolver& r) {
        auto solution = std::make_shared<Features::Solution::SolutionViewModel>();
        solution->Construct(r.Resolve<Board::BoardDataModel>(), r.Resolve<Ads::AdsPolicyService>());
        return solution;
    });
    builder.Register<Features::Victory::VictoryViewModel>(ServiceLifetime::Scoped, [](ServiceResolver& r) {
        return std::make_shared<Features::Victory::VictoryViewModel>(r.Resolve<Firebase::AnalyticsService>());
    });
    // Scoped, so the level flow, the solution view model and the debug view model all work on the
    // same board data.
    builder.Register<Board::BoardDataModel>(ServiceLifetime::Scoped, [](ServiceResolver& r) {
        return std::make_shared<Board::BoardDataModel>(r.Resolve<GameDataModel>());
    });

    builder.Register<Board::SolutionPlaybackService>(ServiceLifetime::Scoped, [](ServiceResolver& r) {
        return std::make_shared<Board::SolutionPlaybackService>(r.Resolve<Board::BoardViewModel>());
    });
    builder.Register<Board::BoardDebugViewModel>(ServiceLifetime::Scoped, [](ServiceResolver& r) {
        return std::make_shared<Board::BoardDebugViewModel>(
            r.Resolve<Board::BoardDataModel>(), r.Resolve<Board::BoardViewModel>(),
            r.Resolve<GameDataModel>(), r.Resolve<StickwrightConfig>());
    });

    // One registration for each kind of grid; a new kind needs its own line here before it can be
    // resolved.
    RegisterBoard<Grid::SquareGridViewModel>(builder);
    RegisterBoard<Assets::Scripts::Geometry::Triangle::TriangleGridViewModel>(builder);
    RegisterBoard<Grid::NewTriangleGridViewModel>(builder);
    RegisterBoard<Grid::NumbersGridViewModel>(builder);

    RegisterView(builder, boardObsoleteView);
    RegisterView(builder, boardView);
    RegisterView(builder, pauseView);
    RegisterView(builder, briefView);
    RegisterView(builder, solutionView);
    RegisterView(builder, victoryView);
    RegisterView(builder, gridView);
    RegisterView(builder, matchstickControl);
    RegisterView(builder, boardDebugView);
    // A plain shared object and not a component, so it goes in as an instance, and only when the
    // scene has one.
    if (triangleGridSettings)
        builder.RegisterInstance(triangleGridSettings);

    builder.RegisterEntryPoint<BoardEntryPoint>();

    // The grid view is bound later, by the board screen, for each puzzle.
    builder.RegisterBuildCallback([this](ServiceResolver& resolver) {
        // Runs after the build because injecting needs a working resolver. The callback captures
        // this and reads the view fields when it is called, so the scope object must still exist
        // then.
        InjectView(resolver, boardObsoleteView);
        InjectView(resolver, boardView);
        InjectView(resolver, pauseView);
        InjectView(resolver, briefView);
        InjectView(resolver, solutionView);
        InjectView(resolver, victoryView);
        InjectView(resolver, boardDebugView);
        // The control takes only the board view model, so it is given that directly through
        // Construct instead of Inject.
        if (matchstickControl)
            matchstickControl->Construct(resolver.Resolve<Board::BoardViewModel>());
    });
}

} // namespace Marrowfen::Stickwright::Core
