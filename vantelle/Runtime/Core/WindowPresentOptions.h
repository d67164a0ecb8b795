/*
 * An immutable setting for presenting a window, compared by value, with a named constant for each
 * of its two states.
 */
#pragma once

namespace Marrowfen::Vantelle::Core {

class WindowPresentOptions {
public:
    constexpr WindowPresentOptions() = default;
    constexpr explicit WindowPresentOptions(bool autoDestroyOnHide) : autoDestroyOnHide_(autoDestroyOnHide) {}

    // Only declared here, since the class is still incomplete; the inline constexpr definitions
    // follow the class.
    static const WindowPresentOptions Default;
    static const WindowPresentOptions AutoDestroy;

    // The presented instance destroys itself on its first completed hide.
    constexpr bool AutoDestroyOnHide() const { return autoDestroyOnHide_; }

    constexpr bool operator==(const WindowPresentOptions&) const = default;

private:
    bool autoDestroyOnHide_ = false;
};

inline constexpr WindowPresentOptions WindowPresentOptions::Default{false};
inline constexpr WindowPresentOptions WindowPresentOptions::AutoDestroy{true};

} // namespace Marrowfen::Vantelle::Core
