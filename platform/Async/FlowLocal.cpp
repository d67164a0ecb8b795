/*
 * Keeps the current flow context in a per-thread slot that starts out as the empty root.
 */
#include "platform/Async/FlowLocal.h"

namespace Platform::Async {

namespace {
FlowContext& Slot() {
    thread_local FlowContext current;
    return current;
}
} // namespace

std::uint64_t Detail::NextFlowKey() {
    // The first key is 1, the next 2.
    static std::uint64_t next = 1;
    return next++;
}

FlowContext CurrentFlow() {
    return Slot();
}

void SetCurrentFlow(FlowContext context) {
    Slot() = std::move(context);
}

} // namespace Platform::Async
