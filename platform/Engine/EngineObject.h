#pragma once
// The base of everything that lives in a scene (objects, components, transforms): a unique
// instance id that is never reused, and a shared liveness flag that Ref<T> reads to tell a
// destroyed target from a live one without touching freed memory.
#include <cstdint>
#include <memory>

namespace Platform::Engine {

namespace Detail {
struct Liveness {
    bool alive = true;     // false once destroyed (the object is missing)
    bool allocated = true; // false once its memory is gone
};
} // namespace Detail

class EngineObject {
public:
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject();

    // Unique among every object made by this process; ids are never handed out twice.
    std::int64_t InstanceId() const { return instanceId_; }
    // True from the moment the object is destroyed (destruction callbacks may still be pending).
    bool IsDestroyed() const { return !liveness_->alive; }
    const std::shared_ptr<const Detail::Liveness>& Liveness() const { return livenessView_; }

protected:
    EngineObject();
    void MarkDestroyed() { liveness_->alive = false; }

private:
    std::int64_t instanceId_;
    std::shared_ptr<Detail::Liveness> liveness_;
    std::shared_ptr<const Detail::Liveness> livenessView_;
};

} // namespace Platform::Engine
