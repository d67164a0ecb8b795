#pragma once
#include <cstdint>

#include "vantelle/Runtime/Core/ModalBlockerPolicy.h"
#include "vantelle/Runtime/Core/WindowPresentOptions.h"

namespace Marrowfen::Vantelle::Navigation {

// What pushing a modal does to the modals already shown.
enum class ModalConflictPolicy : std::int32_t {
    AllowMultiple = 0,
    ReplaceTopModal = 1,
    CloseAllModals = 2,
    PreventNew = 3, // re-show the topmost modal instead of presenting a new one
};

// Whether a push joins a running push of the same window key.
enum class DuplicatePushPolicy : std::int32_t {
    Queue = 0,
    CoalesceByKey = 1,
};

// What pushing a screen does to the screens already shown.
enum class ScreenPushMode : std::int32_t {
    Stack = 0,
    Push = 0,
    Replace = 1,
    ClearAndPush = 2,
};

// The options of one push. The all-zero value (the default-constructed one) means "no choice" and
// is replaced by Default, so exactly that combination cannot be requested.
struct NavigationPushOptions {
    Core::WindowPresentOptions presentOptions;
    ModalConflictPolicy modalConflictPolicy = ModalConflictPolicy::AllowMultiple;
    DuplicatePushPolicy duplicatePushPolicy = DuplicatePushPolicy::Queue;
    ScreenPushMode screenPushMode = ScreenPushMode::Stack;
    bool closeModalsOnScreenChange = false;
    Core::ModalBlockerPolicy modalBlockerPolicy = Core::ModalBlockerPolicy::Default;

    constexpr NavigationPushOptions() = default;
    constexpr explicit NavigationPushOptions(
        Core::WindowPresentOptions presentOptions,
        ModalConflictPolicy modalConflictPolicy = ModalConflictPolicy::ReplaceTopModal,
        DuplicatePushPolicy duplicatePushPolicy = DuplicatePushPolicy::CoalesceByKey,
        ScreenPushMode screenPushMode = ScreenPushMode::Replace, bool closeModalsOnScreenChange = true,
        Core::ModalBlockerPolicy modalBlockerPolicy = Core::ModalBlockerPolicy::Default)
        : presentOptions(presentOptions), modalConflictPolicy(modalConflictPolicy),
          duplicatePushPolicy(duplicatePushPolicy), screenPushMode(screenPushMode),
          closeModalsOnScreenChange(closeModalsOnScreenChange), modalBlockerPolicy(modalBlockerPolicy) {}

    static const NavigationPushOptions Default;

    constexpr bool IsZero() const { return *this == NavigationPushOptions{}; }
    // The options a push uses: the given ones, or Default for the all-zero value.
    constexpr NavigationPushOptions Resolved() const { return IsZero() ? Default : *this; }

    constexpr bool operator==(const NavigationPushOptions&) const = default;
};

inline constexpr NavigationPushOptions NavigationPushOptions::Default{Core::WindowPresentOptions::Default};

} // namespace Marrowfen::Vantelle::Navigation
