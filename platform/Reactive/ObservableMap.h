#pragma once
// A key-ordered map (std::map underneath; iteration runs in key order) that notifies its
// changes after they are made:
// - ObserveAdd: a new key (Add, or Set / operator[] on an absent key);
// - ObserveRemove: a removed key, with the value it had;
// - ObserveReplace: Set / operator[] on a present key, with the old and new values (also when
//   they are equal);
// - ObserveReset: Clear.
//
//     ObservableMap<Slot, std::shared_ptr<Match>> matches;
//     matches.ObserveAdd().Subscribe([&](const auto& e) { SpawnStick(e.Key, e.Value); }).AddTo(bag);
//     matches[slot] = match;        // add, or replace
//     matches.Remove(slot);
#include <cstddef>
#include <functional>
#include <map>
#include <utility>

#include "platform/Core/Errors.h"
#include "platform/Reactive/EventStream.h"

namespace Platform::Reactive {

template <class K, class V> struct MapAddEvent {
    K Key;
    V Value;
};

template <class K, class V> struct MapRemoveEvent {
    K Key;
    V Value;
};

template <class K, class V> struct MapReplaceEvent {
    K Key;
    V OldValue;
    V NewValue;
};

template <class K, class V, class Compare = std::less<K>> class ObservableMap {
public:
    using Storage = std::map<K, V, Compare>;
    using const_iterator = typename Storage::const_iterator;

    // The write side of operator[]: assigning sets the key, reading requires it.
    class Slot {
    public:
        Slot& operator=(V value) {
            map_.Set(key_, std::move(value));
            return *this;
        }
        operator const V&() const { return map_.At(key_); }

    private:
        friend class ObservableMap;
        Slot(ObservableMap& map, K key) : map_(map), key_(std::move(key)) {}
        ObservableMap& map_;
        K key_;
    };

    ObservableMap() = default;
    ObservableMap(const ObservableMap&) = delete;
    ObservableMap& operator=(const ObservableMap&) = delete;

    // Fails with an invalid-argument failure when the key is present.
    void Add(K key, V value) {
        auto [it, inserted] = items_.try_emplace(key, std::move(value));
        if (!inserted)
            throw InvalidArgumentError("An item with the same key has already been added.", "key");
        added_.Raise({std::move(key), it->second});
    }

    // Adds the key, or replaces its value.
    void Set(K key, V value) {
        auto it = items_.find(key);
        if (it == items_.end()) {
            Add(std::move(key), std::move(value));
            return;
        }
        V old = std::exchange(it->second, std::move(value));
        replaced_.Raise({std::move(key), std::move(old), it->second});
    }

    Slot operator[](K key) { return Slot(*this, std::move(key)); }

    bool Remove(const K& key) {
        auto it = items_.find(key);
        if (it == items_.end())
            return false;
        MapRemoveEvent<K, V> event{it->first, std::move(it->second)};
        items_.erase(it);
        removed_.Raise(event);
        return true;
    }

    void Clear() {
        items_.clear();
        reset_.Raise();
    }

    // Fails with a key-not-found failure when the key is absent.
    const V& At(const K& key) const {
        auto it = items_.find(key);
        if (it == items_.end())
            throw KeyNotFoundError("The given key was not present in the map.");
        return it->second;
    }
    bool TryGetValue(const K& key, V& value) const {
        auto it = items_.find(key);
        if (it == items_.end())
            return false;
        value = it->second;
        return true;
    }
    // The value of the key, or null; valid until the map next changes.
    const V* Find(const K& key) const {
        auto it = items_.find(key);
        return it == items_.end() ? nullptr : &it->second;
    }
    bool ContainsKey(const K& key) const { return items_.contains(key); }

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    const EventStream<MapAddEvent<K, V>>& ObserveAdd() const { return added_; }
    const EventStream<MapRemoveEvent<K, V>>& ObserveRemove() const { return removed_; }
    const EventStream<MapReplaceEvent<K, V>>& ObserveReplace() const { return replaced_; }
    const EventStream<>& ObserveReset() const { return reset_; }

private:
    Storage items_;
    EventStream<MapAddEvent<K, V>> added_;
    EventStream<MapRemoveEvent<K, V>> removed_;
    EventStream<MapReplaceEvent<K, V>> replaced_;
    EventStream<> reset_;
};

} // namespace Platform::Reactive
