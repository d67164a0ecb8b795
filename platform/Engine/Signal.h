#pragma once
// A plain list of callbacks. A handler may subscribe or unsubscribe any handler (itself included)
// while a raise runs: one removed during a raise is not called, one added is called from the next
// raise on. Raising allocates nothing, and a raise in progress survives the signal's destruction
// (a click handler that destroys its own button): the handlers still due are called.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Engine {

template <class... Args> class Signal {
public:
    using Id = std::uint64_t;

    Signal() = default;
    // A copy calls the same handlers and keeps its own list.
    Signal(const Signal& other) : next_(other.next_) {
        if (other.state_)
            EnsureState().handlers = other.state_->LiveHandlers();
    }
    Signal& operator=(const Signal& other) {
        if (this != &other) {
            Signal copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    Id Subscribe(std::function<void(Args...)> handler) {
        Id id = next_++;
        EnsureState().handlers.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return id;
    }

    void Unsubscribe(Id id) {
        if (!state_)
            return;
        auto& handlers = state_->handlers;
        auto it = std::find_if(handlers.begin(), handlers.end(),
                               [id](const auto& e) { return e->live && e->id == id; });
        if (it == handlers.end())
            return;
        (*it)->live = false;
        if (state_->raising > 0)
            state_->pendingErase = true; // the raise in progress walks the list by position
        else
            handlers.erase(it);
    }

    void Raise(Args... args) const {
        if (!state_)
            return;
        const std::shared_ptr<State> state = state_; // outlives this signal if a handler destroys it
        const std::size_t due = state->handlers.size();
        ++state->raising;
        try {
            for (std::size_t i = 0; i < due; ++i) {
                const std::shared_ptr<Entry> entry = state->handlers[i]; // the handler may unsubscribe itself
                if (entry->live)
                    entry->handler(args...);
            }
        } catch (...) {
            state->EndRaise();
            throw;
        }
        state->EndRaise();
    }

    void Clear() {
        if (!state_)
            return;
        for (auto& e : state_->handlers)
            e->live = false;
        if (state_->raising > 0)
            state_->pendingErase = true;
        else
            state_->handlers.clear();
    }

    std::size_t Count() const {
        if (!state_)
            return 0;
        return static_cast<std::size_t>(std::count_if(state_->handlers.begin(), state_->handlers.end(),
                                                      [](const auto& e) { return e->live; }));
    }

private:
    struct Entry {
        Id id;
        std::function<void(Args...)> handler;
        bool live;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> handlers;
        int raising = 0;
        bool pendingErase = false;

        void EndRaise() {
            if (--raising > 0 || !pendingErase)
                return;
            pendingErase = false;
            std::erase_if(handlers, [](const auto& e) { return !e->live; });
        }
        std::vector<std::shared_ptr<Entry>> LiveHandlers() const {
            std::vector<std::shared_ptr<Entry>> live;
            for (const auto& e : handlers)
                if (e->live)
                    live.push_back(e);
            return live;
        }
    };

    State& EnsureState() {
        if (!state_)
            state_ = std::make_shared<State>();
        return *state_;
    }

    // Made at the first subscription, so a signal nobody listens to costs nothing.
    std::shared_ptr<State> state_;
    Id next_ = 1;
};

} // namespace Platform::Engine
