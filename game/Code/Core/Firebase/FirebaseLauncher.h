#pragma once
// Runs the analytics back end's dependency check once when its object starts, and records the
// back end's default app, which marks the back end as ready. The check's continuation runs on
// a worker thread, so the app is published through an atomic (release store, acquire load).
#include "platform/Engine/Component.h"
#include "platform/Services/Analytics/Analytics.h"

#include <atomic>
#include <memory>

namespace Marrowfen::Stickwright::Core::Firebase {

class FirebaseLauncher : public Platform::Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    static Platform::Services::Analytics::App* App() { return _app.load(std::memory_order_acquire); }
    static bool IsReady() { return App() != nullptr; }

    // Blocks until the started check's continuation has run (tests and shutdown).
    void WaitForDependencyCheck();
    static void ResetForTests() { _app.store(nullptr, std::memory_order_release); }

private:
    static inline std::atomic<Platform::Services::Analytics::App*> _app{nullptr};
    std::unique_ptr<Platform::Services::Analytics::DependencyCheck> check_;
};

} // namespace Marrowfen::Stickwright::Core::Firebase
