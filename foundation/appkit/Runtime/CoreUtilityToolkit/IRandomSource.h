#pragma once
// A source of random numbers as the grid-geometry code draws them. Upper bounds are exclusive.
#include <cstdint>
#include <span>
#include <string>

namespace App::CoreUtilityToolkit {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual double NextDouble() = 0;        // [0, 1)
    virtual int Next() = 0;                 // [0, INT_MAX)
    virtual int Next(int max) = 0;          // [0, max)
    virtual int Next(int min, int max) = 0; // [min, max); min when they are equal
    virtual void NextBytes(std::span<std::uint8_t> bytes) = 0;
};

} // namespace App::CoreUtilityToolkit
