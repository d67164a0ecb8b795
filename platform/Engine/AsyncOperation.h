#pragma once
// The progress of an asynchronous scene load, advanced by the frame loop. Progress runs from 0 to
// 0.9 while loading, stays at 0.9 while activation is held back, and is 1 once the scene is active.
#include <functional>
#include <string>
#include <vector>

namespace Platform::Engine {

class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Runs when the operation completes, or at once when it already has.
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete();

    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    int framesLoading_ = 0;
    std::vector<std::function<void()>> completed_;
};

} // namespace Platform::Engine
