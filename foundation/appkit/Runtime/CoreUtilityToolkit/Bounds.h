#pragma once
// An axis-aligned box by centre and size. Contains includes the faces.
#include "platform/Engine/Math.h"

namespace App::CoreUtilityToolkit {

struct Bounds {
    Platform::Engine::Vector3 center;
    Platform::Engine::Vector3 size;

    Platform::Engine::Vector3 Min() const { return center - size / 2; }
    Platform::Engine::Vector3 Max() const { return center + size / 2; }
    bool Contains(Platform::Engine::Vector3 p) const {
        auto lo = Min();
        auto hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace App::CoreUtilityToolkit
