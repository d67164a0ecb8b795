#pragma once
// A seedable random source over a Mersenne Twister.
#include <cstdint>
#include <random>
#include <string>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/IRandomSource.h"
#include "platform/Engine/Math.h"

namespace App::CoreUtilityToolkit {

class RandomImpl : public IRandomSource {
public:
    RandomImpl();
    explicit RandomImpl(std::uint32_t seed);

    double NextDouble() override;
    int Next() override;
    // Throws ArgumentOutOfRangeError for a negative max, or a max below min.
    int Next(int max) override;
    int Next(int min, int max) override;
    void NextBytes(std::span<std::uint8_t> bytes) override;
    std::string ToString() const;

    // Uniform over the sphere's surface.
    Platform::Engine::Vector3 RandomOnSphere(float radius);

private:
    std::mt19937 random;
};

} // namespace App::CoreUtilityToolkit
