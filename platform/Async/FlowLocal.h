#pragma once
// FlowLocal<T>: a value local to one asynchronous flow.
//
// The current flow context is an immutable map of flow-local values. Set() replaces the current
// context with a copy that carries the new value, so a context captured earlier never changes.
// - Every FrameTask coroutine captures the current context when it is created and restores it on
//   every resume; the caller gets its own context back at the coroutine's first suspension.
// - A Set inside a flow is therefore seen by that flow and by every coroutine it starts afterwards,
//   and never by its caller.
// - Frame-loop actions and tickers run from the empty root context.
// Everything here runs on the main thread.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::Async {

namespace Detail {
struct FlowMap {
    std::vector<std::pair<std::uint64_t, std::shared_ptr<const void>>> values;
};
std::uint64_t NextFlowKey();
} // namespace Detail

// A snapshot of the flow-local values; empty is the root context.
using FlowContext = std::shared_ptr<const Detail::FlowMap>;

FlowContext CurrentFlow();
void SetCurrentFlow(FlowContext context);

// Runs a scope under the given context and restores the previous one when it ends. This is the
// one way code switches flows; the coroutine resume helper uses it.
class FlowScope {
public:
    explicit FlowScope(FlowContext context) : previous_(CurrentFlow()) { SetCurrentFlow(std::move(context)); }
    ~FlowScope() { SetCurrentFlow(std::move(previous_)); }
    FlowScope(const FlowScope&) = delete;
    FlowScope& operator=(const FlowScope&) = delete;

private:
    FlowContext previous_;
};

template <class T> class FlowLocal {
public:
    explicit FlowLocal(T initial = T{}) : key_(Detail::NextFlowKey()), initial_(std::move(initial)) {}
    FlowLocal(const FlowLocal&) = delete;
    FlowLocal& operator=(const FlowLocal&) = delete;

    // The value in the current flow, or the initial value where the flow never set one.
    T Get() const {
        if (FlowContext context = CurrentFlow())
            for (const auto& [key, value] : context->values)
                if (key == key_)
                    return *static_cast<const T*>(value.get());
        return initial_;
    }

    void Set(T value) {
        auto next = std::make_shared<Detail::FlowMap>();
        if (FlowContext context = CurrentFlow())
            next->values = context->values;
        std::shared_ptr<const void> stored = std::make_shared<const T>(std::move(value));
        bool replaced = false;
        for (auto& entry : next->values)
            if (entry.first == key_) {
                entry.second = stored;
                replaced = true;
            }
        if (!replaced)
            next->values.emplace_back(key_, std::move(stored));
        SetCurrentFlow(std::move(next));
    }

private:
    std::uint64_t key_;
    T initial_;
};

} // namespace Platform::Async
