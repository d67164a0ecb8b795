#pragma once
// CutoutMaterial: the overlay's material as the cutout shader reads it: named vector, integer and
// float properties. Property names map to ids once per run.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Marrowfen::Vantelle::TutorialTools {

class CutoutMaterial {
public:
    using Vector4 = std::array<float, 4>;

    // The ids of the cutout's properties: "_CutoutCenter", "_CutoutSize", "_CutoutShape",
    // "_CornerRadius" and "_Alpha" (see CutoutImage).
    struct Properties {
        int center;
        int size;
        int shape;
        int cornerRadius;
        int alpha;
    };
    static const Properties& CutoutProperties();

    static int PropertyToId(std::string_view name);

    void SetVector(int id, Vector4 value) { vectors_[id] = value; }
    void SetInt(int id, int value) { ints_[id] = value; }
    void SetFloat(int id, float value) { floats_[id] = value; }

    // Zero for a property never set.
    Vector4 GetVector(int id) const;
    int GetInt(int id) const;
    float GetFloat(int id) const;
    Vector4 GetVector(std::string_view name) const;
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;

private:
    std::unordered_map<int, Vector4> vectors_;
    std::unordered_map<int, int> ints_;
    std::unordered_map<int, float> floats_;
};

} // namespace Marrowfen::Vantelle::TutorialTools
