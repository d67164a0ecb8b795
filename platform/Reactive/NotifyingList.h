/*
 * Wraps a vector so that insertions, removals and clears change the storage first and raise one of
 * three streams last. Add goes through Insert and Remove through RemoveAt, so each kind of change
 * has one place that raises its event. Reading access is const, so an element can't be altered
 * without an event.
 */
#pragma once
// A list that notifies its changes after they are made:
// - ObserveAdd: Add or Insert, with the index and the value;
// - ObserveRemove: Remove or RemoveAt, with the index the value had and the value;
// - ObserveReset: Clear.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/Core/Errors.h"
#include "platform/Reactive/EventStream.h"

namespace Platform::Reactive {

template <class T> struct ListAddEvent {
    std::size_t Index;
    T Value;
};

template <class T> struct ListRemoveEvent {
    std::size_t Index;
    T Value;
};

template <class T> class NotifyingList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    NotifyingList() = default;
    NotifyingList(const NotifyingList&) = delete;
    NotifyingList& operator=(const NotifyingList&) = delete;

    void Add(T value) { Insert(items_.size(), std::move(value)); }

    void Insert(std::size_t index, T value) {
        // An index equal to the size is valid and appends, which is what Add relies on.
        if (index > items_.size())
            throw ArgumentOutOfRangeError("index", "Index must be within the bounds of the list.");
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
        // The event holds its own copy of the element, so a handler that changes the list doesn't
        // alter what later handlers receive.
        added_.Raise({index, items_[index]});
    }

    // Removes the first element equal to value.
    bool Remove(const T& value) {
        auto it = std::find(items_.begin(), items_.end(), value);
        if (it == items_.end())
            return false;
        // value may refer to an element of this list, as it isn't read after the search.
        RemoveAt(static_cast<std::size_t>(it - items_.begin()));
        return true;
    }

    void RemoveAt(std::size_t index) {
        if (index >= items_.size())
            throw ArgumentOutOfRangeError("index", "Index was out of range.");
        // The value is moved out before the erase destroys its slot. Removing index 1 of {a, b, c}
        // leaves {a, c} and reports 1 with b.
        ListRemoveEvent<T> event{index, std::move(items_[index])};
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        removed_.Raise(event);
    }

    void Clear() {
        // No remove events are raised for the dropped elements, and an already empty list still
        // raises the reset.
        items_.clear();
        reset_.Raise();
    }

    const T& operator[](std::size_t index) const {
        if (index >= items_.size())
            throw ArgumentOutOfRangeError("index", "Index was out of range.");
        return items_[index];
    }
    bool Contains(const T& value) const {
        return std::find(items_.begin(), items_.end(), value) != items_.end();
    }

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    const EventStream<ListAddEvent<T>>& ObserveAdd() const { return added_; }
    const EventStream<ListRemoveEvent<T>>& ObserveRemove() const { return removed_; }
    const EventStream<>& ObserveReset() const { return reset_; }

private:
    std::vector<T> items_;
    EventStream<ListAddEvent<T>> added_;
    EventStream<ListRemoveEvent<T>> removed_;
    EventStream<> reset_;
};

} // namespace Platform::Reactive
