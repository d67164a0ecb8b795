#pragma once
#include <string>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/Bounds.h"

namespace App::CoreUtilityToolkit {

class SpriteUtils {
public:
    // The rich-text tag of the coin sprite with this number.
    static std::string GetResIcon(int icon) { return "<sprite name=Coins_" + std::to_string(icon) + ">"; }
    // Inside the bounds in x and y, whatever the depth.
    static bool ContainsIn2D(const Bounds& bounds, Platform::Engine::Vector3 point) {
        auto lo = bounds.Min();
        auto hi = bounds.Max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
    }
};

} // namespace App::CoreUtilityToolkit
