/*
 * Starts the asynchronous dependency check and publishes the app when it succeeds; on failure the
 * pointer stays null and IsReady stays false.
 */
#include "game/Code/Core/Firebase/FirebaseLauncher.h"

#include "platform/Core/Log.h"

namespace Marrowfen::Stickwright::Core::Firebase {

namespace Analytics = Platform::Services::Analytics;

void FirebaseLauncher::Start() {
    // The stored check doubles as the mark that it was started, so a second Start does nothing.
    if (check_)
        return;
    check_ = Analytics::CheckAndFixDependenciesAsync([](Analytics::DependencyStatus status) {
        if (status == Analytics::DependencyStatus::Available) {
            _app.store(Analytics::App::DefaultInstance(), std::memory_order_release);
        } else {
            Platform::Log::Error("Could not resolve all Firebase dependencies: " +
                                 Analytics::DependencyStatusName(status));
        }
    });
}

void FirebaseLauncher::OnDestroy() {
    // Waits so that the continuation can't still be running once the component is gone.
    WaitForDependencyCheck();
}

void FirebaseLauncher::WaitForDependencyCheck() {
    // Returns at once when Start never ran.
    if (check_)
        check_->Wait();
}

} // namespace Marrowfen::Stickwright::Core::Firebase
