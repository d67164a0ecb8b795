#pragma once
// AssetLoadHandle: one load of an addressed template asset. The handle completes with the loaded
// template object (or none), reports whether it is still valid and how the load ended, and
// releasing it lets the loader unload the asset. Copies share one load.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Async/FrameTask.h"
#include "platform/Async/FrameTaskSource.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::Integration {

enum class AssetLoadStatus : std::int32_t { None = 0, Succeeded = 1, Failed = 2 };

std::string AssetLoadStatusName(AssetLoadStatus status);

class AssetLoadHandle {
public:
    AssetLoadHandle() = default; // invalid

    // For loaders: a pending load; release runs once, when the first copy is released.
    static AssetLoadHandle Start(std::function<void()> release = {});
    void Succeed(Platform::Engine::Ref<Platform::Engine::SceneObject> result);
    void Fail();

    // Started and not released.
    bool IsValid() const { return state_ && !state_->released; }
    AssetLoadStatus Status() const { return state_ ? state_->status : AssetLoadStatus::None; }
    bool IsDone() const { return state_ && state_->source.IsCompleted(); }
    Platform::Engine::Ref<Platform::Engine::SceneObject> Result() const {
        return state_ ? state_->result : nullptr;
    }
    // Completes with the result when the load ends, however it ends (none on failure).
    Platform::Async::FrameTask<Platform::Engine::Ref<Platform::Engine::SceneObject>> Task() const;
    void Release();

    bool operator==(const AssetLoadHandle& other) const { return state_ == other.state_; }

private:
    struct State {
        Platform::Async::FrameTaskSource<Platform::Engine::Ref<Platform::Engine::SceneObject>> source;
        Platform::Engine::Ref<Platform::Engine::SceneObject> result;
        AssetLoadStatus status = AssetLoadStatus::None;
        bool released = false;
        std::function<void()> release;
    };
    std::shared_ptr<State> state_;
};

} // namespace Marrowfen::Vantelle::Integration
