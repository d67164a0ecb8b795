#pragma once
// The board scene's root as the boards reach it statically: its move rule, the square boards'
// root object and the scene's downward shift of that root. The board scene's root view registers
// itself when it is initialized and withdraws when it goes; tests register a plain stand-in.
#include <cstdint>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Stickwright::Features::Grid {

class MatchstickControl;

class IBoardSceneRoot {
public:
    virtual ~IBoardSceneRoot() = default;

    virtual MatchstickControl* matchstickControl() const = 0;
    virtual Platform::Engine::Ref<Platform::Engine::SceneObject> GameBoard() const = 0;
    virtual std::int32_t GameBoardYShift() const = 0;
    // The grid view's root of the triangle board's cells and sticks; missing until there is one.
    virtual Platform::Engine::Ref<Platform::Engine::SceneObject> TriangleGridRoot() const = 0;

    // The registered root, or null. The pointer is valid for the current call only.
    static IBoardSceneRoot* Instance();
    static void SetInstance(IBoardSceneRoot* root);
    // Withdraws root if it is the registered one.
    static void ClearInstance(const IBoardSceneRoot* root);
};

} // namespace Marrowfen::Stickwright::Features::Grid
