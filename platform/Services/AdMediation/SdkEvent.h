#pragma once
// A multicast event of the SDK. Handlers attach with Add and detach with the id it gave.
// Raise walks a snapshot, so a handler may attach or detach others while the event is raised;
// a handler detached during a raise is not called after its removal.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Services::AdMediation {

using HandlerId = std::uint64_t;

template <class... Args> class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    HandlerId Add(Handler handler) {
        HandlerId id = next_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return id;
    }

    bool Remove(HandlerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->live = false;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    std::size_t Count() const { return entries_.size(); }
    void Clear() {
        for (auto& e : entries_)
            e->live = false;
        entries_.clear();
    }

    void Raise(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->live)
                e->handler(args...);
    }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    HandlerId next_ = 1;
};

} // namespace Platform::Services::AdMediation
