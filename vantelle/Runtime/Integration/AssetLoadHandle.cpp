/*
 * Runs one load's state through a block shared by each copy of a handle. Start creates it, then
 * Succeed or Fail completes the task source once, and Release ends the load early or frees what it
 * produced. Completion of the source is the guard: after it, Succeed and Fail return without
 * touching status or result.
 */
#include "vantelle/Runtime/Integration/AssetLoadHandle.h"

#include "platform/Core/Errors.h"

namespace Marrowfen::Vantelle::Integration {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;

// A value outside the enum falls through to its number, so 7 gives "7".
std::string AssetLoadStatusName(AssetLoadStatus status) {
    switch (status) {
    case AssetLoadStatus::None:
        return "None";
    case AssetLoadStatus::Succeeded:
        return "Succeeded";
    case AssetLoadStatus::Failed:
        return "Failed";
    }
    return std::to_string(static_cast<std::int32_t>(status));
}

AssetLoadHandle AssetLoadHandle::Start(std::function<void()> release) {
    AssetLoadHandle handle;
    handle.state_ = std::make_shared<State>();
    handle.state_->release = std::move(release);
    return handle;
}

void AssetLoadHandle::Succeed(Ref<SceneObject> result) {
    if (!state_ || state_->source.IsCompleted())
        return;
    // Status and result are set before the source completes, so code resumed by the task already
    // reads the final state.
    state_->status = AssetLoadStatus::Succeeded;
    state_->result = result;
    state_->source.TrySetResult(result);
}

void AssetLoadHandle::Fail() {
    if (!state_ || state_->source.IsCompleted())
        return;
    state_->status = AssetLoadStatus::Failed;
    // Waiters get an empty reference, not an exception; Status tells a failure apart.
    state_->source.TrySetResult(Ref<SceneObject>());
}

Platform::Async::FrameTask<Ref<SceneObject>> AssetLoadHandle::Task() const {
    if (!state_)
        return Platform::Async::FrameTask<Ref<SceneObject>>::FromResult(Ref<SceneObject>());
    return state_->source.Task();
}

void AssetLoadHandle::Release() {
    if (!state_ || state_->released)
        return;
    // Set before the callback runs, so a nested Release returns at once and the callback cannot
    // run twice.
    state_->released = true;
    state_->result.Reset();
    if (auto release = std::move(state_->release))
        release();
    // A load still running ends for its waiters, as an invalid handle.
    state_->source.TrySetResult(Ref<SceneObject>());
}

} // namespace Marrowfen::Vantelle::Integration
