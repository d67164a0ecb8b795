#include "platform/Engine/EngineObject.h"

#include <atomic>

namespace Platform::Engine {

namespace {
std::atomic<std::int64_t> nextInstanceId{1};
}

EngineObject::EngineObject()
    : instanceId_(nextInstanceId.fetch_add(1)), liveness_(std::make_shared<Detail::Liveness>()),
      livenessView_(liveness_) {}

EngineObject::~EngineObject() {
    liveness_->alive = false;
    liveness_->allocated = false;
}

} // namespace Platform::Engine
