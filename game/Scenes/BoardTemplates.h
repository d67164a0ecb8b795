#pragma once
// The board scene's templates: the square boards' stick and placeholder, the triangle board's
// stick and cell, the hand icon and the floating message. Drawn in board units, one unit being
// one pixel of the 1080 x 1920 reference screen.
#include "platform/Engine/Template.h"

namespace Marrowfen::Stickwright::Scenes {

class BoardTemplates {
public:
    static constexpr const char* MatchName = "MatchHorizontal_122";
    static constexpr const char* PlaceName = "PlaceSquareHorizontal_122";
    static constexpr const char* TriangleMatchName = "TriangleMatch";
    static constexpr const char* TriangleCellName = "TriangleCell";
    static constexpr const char* HandStickName = "HandStick";
    static constexpr const char* FloatingMessageName = "FloatingMessage";

    // Sorting of the world's layers. Overlays that cover the board draw at StickOrder after it.
    static constexpr int CellOrder = -10;
    static constexpr int PlaceOrder = 0;
    static constexpr int SelectionOrder = 1;
    static constexpr int StickOrder = 2;

    // The triangle board's stick, centred on its lattice edge of 112.5 units (the board scales
    // both): a little shorter, so that the heads meeting at a corner don't overlap.
    static constexpr float TriangleStickLength = 104;

    // The floating message's box in its own units (it is shown at a scale of 12, popped to 21.6).
    static constexpr float FloatingMessageWidth = 44;
    static constexpr float FloatingMessageHeight = 10;

    static Platform::Engine::Template Match();
    static Platform::Engine::Template Place();
    static Platform::Engine::Template TriangleMatch();
    static Platform::Engine::Template TriangleCell();
    static Platform::Engine::Template HandStick();
    static Platform::Engine::Template FloatingMessage();

    // Registers every template above under its name.
    static void Register();
};

} // namespace Marrowfen::Stickwright::Scenes
