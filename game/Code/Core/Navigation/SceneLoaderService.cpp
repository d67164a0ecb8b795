/*
 * Runs a scene load as a coroutine that polls the engine's operation once per frame.
 * LoadSceneAsync rejects an empty name with a failed task and passes other names to Load. Load
 * logs progress until the operation is done, then waits for its completion callback. Failures are
 * logged and passed on through the task.
 */
#include "game/Code/Core/Navigation/SceneLoaderService.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "platform/Async/Awaiters.h"
#include "platform/Async/FrameTaskSource.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"
#include "platform/Engine/SceneManager.h"

namespace Marrowfen::Stickwright::Core::Navigation {

using Platform::Async::FrameTask;

namespace {

// to_chars writes no terminating zero, so the end of the text is taken from result.ptr.
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

FrameTask<> SceneLoaderService::LoadSceneAsync(const std::string& sceneName) {
    if (sceneName.empty())
        return FrameTask<>::FromException(
            Platform::InvalidArgumentError("Scene name cannot be null or empty", "sceneName"));
    return Load(sceneName);
}

// The name is taken by value because the coroutine outlives the call, and a reference could dangle
// after the first co_await.
FrameTask<> SceneLoaderService::Load(std::string sceneName) {
    try {
        auto operation = Platform::Engine::SceneManager::LoadSceneAsync(sceneName);
        if (!operation)
            throw Platform::InvalidOperationError("Scene '" + sceneName + "' is not registered.");
        Platform::Async::FrameTaskSource<bool> completed;
        operation->OnCompleted([completed]() mutable { completed.TrySetResult(true); });
        while (!operation->IsDone()) {
            // The engine holds its progress at 0.9 until the scene activates.
            float progress = std::clamp(operation->Progress() / 0.9f, 0.0f, 1.0f) * 100.0f;
            // A raw progress of 0.45 is logged as about 50, and 0.9 or more as 100.
            Platform::Log::Info("Scene Loading Progress: " + FloatText(progress) + "%");
            co_await Platform::Async::Yield(Platform::Async::FramePhase::Update);
        }
        // IsDone ends the polling, but the task finishes only after the completion callback has
        // fired as well.
        co_await completed.Task();
    } catch (const std::exception& failure) {
        Platform::Log::Error("Error loading scene " + sceneName + ": " + failure.what());
        // Rethrown so that the task fails; logging alone would look like success to whoever awaits
        // it.
        throw;
    }
}

} // namespace Marrowfen::Stickwright::Core::Navigation
