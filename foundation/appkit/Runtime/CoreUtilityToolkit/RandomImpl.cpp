/*
 * Draws every number from one std::mt19937 member, so each draw advances the state that the next
 * one sees. Two objects given the same seed repeat each other's results only while the same calls
 * are made in the same order.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/RandomImpl.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "platform/Core/Errors.h"

namespace App::CoreUtilityToolkit {

RandomImpl::RandomImpl() : random(std::random_device{}()) {}

RandomImpl::RandomImpl(std::uint32_t seed) : random(seed) {}

double RandomImpl::NextDouble() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

int RandomImpl::Next() {
    return std::uniform_int_distribution<int>(0, INT_MAX - 1)(random);
}

int RandomImpl::Next(int max) {
    if (max < 0)
        throw Platform::ArgumentOutOfRangeError("maxValue",
                                                "'maxValue' must be greater than or equal to zero.");
    return Next(0, max);
}

int RandomImpl::Next(int min, int max) {
    if (min > max)
        throw Platform::ArgumentOutOfRangeError("minValue", "'minValue' cannot be greater than maxValue.");
    // An empty range returns min without touching the generator, so Next(0) gives 0.
    if (min == max)
        return min;
    // The distribution includes both of its ends, so max - 1 keeps max out: Next(0, 3) gives 0, 1
    // or 2.
    return static_cast<int>(
        std::uniform_int_distribution<long long>(min, static_cast<long long>(max) - 1)(random));
}

void RandomImpl::NextBytes(std::span<std::uint8_t> bytes) {
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(byte(random));
}

std::string RandomImpl::ToString() const {
    return "App.CoreUtilityToolkit.RandomImpl";
}

Platform::Engine::Vector3 RandomImpl::RandomOnSphere(float radius) {
    double u = NextDouble();
    double v = NextDouble();
    double theta = 2 * std::numbers::pi * u;
    // Taking acos of an even spread over -1 to 1 spreads the height evenly, which keeps points
    // from crowding at the poles: v = 0.5 gives pi / 2, the equator.
    double phi = std::acos(2 * v - 1);
    return Platform::Engine::Vector3(static_cast<float>(std::cos(theta) * std::sin(phi)),
                                     static_cast<float>(std::sin(theta) * std::sin(phi)),
                                     static_cast<float>(std::cos(phi))) *
           radius;
}

} // namespace App::CoreUtilityToolkit
