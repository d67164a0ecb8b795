#pragma once
// The achievement ids of the games-service project, under the names its console exports.
namespace Marrowfen::Stickwright::Core {

struct GPGSIds {
    static constexpr const char* achievement_shapes_20 = "CgkIq7Xc2d4bEAIQAQ";
    static constexpr const char* achievement_shapes_50 = "CgkIq7Xc2d4bEAIQAg";
    static constexpr const char* achievement_shapes_100 = "CgkIq7Xc2d4bEAIQAw";
    static constexpr const char* achievement_numbers_100 = "CgkIq7Xc2d4bEAIQBA";
    static constexpr const char* achievement_numbers_300 = "CgkIq7Xc2d4bEAIQBQ";
};

} // namespace Marrowfen::Stickwright::Core
