#pragma once
// A plain list of callbacks. Raising works on a copy of the list, so a handler may subscribe or
// unsubscribe any handler (itself included) while it runs; one removed during a raise is not called.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Engine {

template <class... Args> class Signal {
public:
    using Id = std::uint64_t;

    Id Subscribe(std::function<void(Args...)> handler) {
        Id id = next_++;
        handlers_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return id;
    }

    void Unsubscribe(Id id) {
        auto it =
            std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& e) { return e->id == id; });
        if (it == handlers_.end())
            return;
        (*it)->live = false;
        handlers_.erase(it);
    }

    void Raise(Args... args) const {
        auto snapshot = handlers_;
        for (const auto& e : snapshot)
            if (e->live)
                e->handler(args...);
    }

    void Clear() {
        for (auto& e : handlers_)
            e->live = false;
        handlers_.clear();
    }

    std::size_t Count() const { return handlers_.size(); }

private:
    struct Entry {
        Id id;
        std::function<void(Args...)> handler;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> handlers_;
    Id next_ = 1;
};

} // namespace Platform::Engine
