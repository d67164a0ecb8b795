#pragma once
// The board scene's root component: the move rule, the square boards' stick and placeholder
// templates and root object, and the root's downward shift. The boards reach it statically.
#include <cstdint>
#include <memory>

#include "game/Code/Core/ModeSelectorType.h"
#include "game/Code/Features/Grid/IBoardSceneRoot.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Stickwright::Features::Grid {
class AbstractGridView;
class MatchstickControl;
} // namespace Marrowfen::Stickwright::Features::Grid

namespace Marrowfen::Stickwright::Features::Board {

class BoardViewModel;

class BoardObsoleteView : public Platform::Engine::Component,
                          public Grid::IBoardSceneRoot,
                          public Platform::DI::IInjectable {
public:
    // The player's game mode, as the progress model and the mode screen know it.
    using ModeSelectorType = Core::ModeSelectorType;
    class SelectorType {
    public:
        ModeSelectorType Type = ModeSelectorType::Shapes;
    };

    // The stored instance; without one, the first found in the loaded scenes, which is then stored.
    static BoardObsoleteView* Instance();

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Initialize(std::shared_ptr<BoardViewModel> boardViewModel);
    [[noreturn]] void Save();
    void OnDestroy() override;

    Grid::MatchstickControl* matchstickControl() const override { return matchstickControl_.Get(); }
    Platform::Engine::Ref<Platform::Engine::SceneObject> GameBoard() const override { return gameBoard; }
    std::int32_t GameBoardYShift() const override { return gameBoardYShift; }
    Platform::Engine::Ref<Platform::Engine::SceneObject> TriangleGridRoot() const override;

    const std::shared_ptr<BoardViewModel>& BoardModel() const { return _boardViewModel; }

    // Set in the scene.
    Platform::Engine::Ref<Grid::MatchstickControl> matchstickControl_;
    Platform::Engine::Ref<Platform::Engine::SceneObject> MatchPrefab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> MatchPlaceSquarePrefab;
    Platform::Engine::Ref<Platform::UI::Text> SimpleMessageText;
    std::int32_t gameBoardYShift = 0;
    Platform::Engine::Ref<Platform::Engine::SceneObject> gameBoard;
    Platform::Engine::Ref<Grid::AbstractGridView> gridView;

private:
    std::shared_ptr<BoardViewModel> _boardViewModel;
};

} // namespace Marrowfen::Stickwright::Features::Board
