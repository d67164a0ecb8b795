#pragma once
// One leg of a projectile path: from posA to posB in parts steps, straight ("LINE") or bent
// out to one side ("CORNER") by the three divisors in Values.
#include <array>
#include <string>

#include "platform/Engine/Math.h"

namespace App::CoreUtilityToolkit {

struct PathArgs {
    Platform::Engine::Vector3 posA;
    Platform::Engine::Vector3 posB;
    int parts = 0;
    std::string shape;
    int isClockwise = 1;
    std::array<float, 3> Values{1, 1, 1};
};

} // namespace App::CoreUtilityToolkit
