#pragma once
// The subscribers of one observable. Raising calls the handlers that were subscribed when the
// raise began, in subscription order. A handler may unsubscribe itself or others (they are not
// called if their turn has not come), subscribe new ones (first called by the next raise), raise
// again, or destroy the observable that owns the list.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Core/Errors.h"
#include "platform/Reactive/IObservable.h"
#include "platform/Reactive/Subscription.h"

namespace Platform::Reactive::Detail {

template <class T>
class HandlerList final : public Unsubscriber, public std::enable_shared_from_this<HandlerList<T>> {
public:
    using Handler = Reactive::Handler<T>;

    static std::shared_ptr<HandlerList> Make() { return std::make_shared<HandlerList>(); }

    Subscription Add(Handler handler) {
        if (!handler)
            throw ArgumentNullError("handler");
        std::uint64_t id = nextId_++;
        entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(handler)}));
        ++live_;
        return Subscription(this->weak_from_this(), id);
    }

    void Unsubscribe(std::uint64_t id) override {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i]->id != id)
                continue;
            entries_[i]->id = 0;
            --live_;
            if (depth_ == 0)
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            else
                dirty_ = true; // a raise may be running this very handler: drop it afterwards
            return;
        }
    }

    template <class... A> void Raise(const A&... args) {
        auto keep = this->shared_from_this();
        struct Depth {
            HandlerList& list;
            ~Depth() {
                if (--list.depth_ == 0 && list.dirty_) {
                    list.dirty_ = false;
                    std::erase_if(list.entries_, [](const std::unique_ptr<Entry>& e) { return e->id == 0; });
                }
            }
        };
        ++depth_;
        Depth depth{*this};
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = entries_[i].get();
            if (entry->id != 0)
                entry->handler(args...);
        }
    }

    std::size_t Count() const { return live_; }

private:
    struct Entry {
        std::uint64_t id; // 0 once unsubscribed
        Handler handler;
    };
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    std::size_t live_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

} // namespace Platform::Reactive::Detail
