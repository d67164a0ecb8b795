/*
 * Keeps a three-dimensional grid in one flat vector and tells subscribers about changes. Get and
 * Set both find their element through GetIndex, which checks each coordinate, while Fill and Clear
 * walk the vector directly. Writes are stored before any event is raised, so a handler that reads
 * the grid sees the new contents. The sizes are checked on construction, and the index arithmetic
 * relies on that check.
 */
#pragma once
// A dense grid of stick slots addressed (column, row, position). x varies fastest, then y,
// then z, so all slots of position 0 come first.
#include "platform/Core/Errors.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace Marrowfen::Stickwright::Domain {

// Replace reports one slot written by Set; Reset reports a whole grid written by Fill or Clear.
enum class CollectionChangeAction { Replace, Reset };

struct PropertyChangedEventArgs {
    std::string PropertyName;
};

// For Replace, Index is the flat index from GetIndex and both items are filled in. For Reset no
// single slot applies, so the items are T{} and Index is -1.
template <class T> struct CollectionChangedEventArgs {
    CollectionChangeAction Action = CollectionChangeAction::Reset;
    T NewItem{};
    T OldItem{};
    std::int32_t Index = -1;
};

// A plain multicast event of the array. Handlers are kept for the array's lifetime; nothing in
// the game subscribes, so the arguments are built only when someone listens.
template <class Args> class Array3DEvent {
public:
    void Subscribe(std::function<void(const Args&)> handler) { handlers_.push_back(std::move(handler)); }
    bool HasHandlers() const { return !handlers_.empty(); }
    void Raise(const Args& args) const {
        // Iterates over a copy, because a handler may call Subscribe and so reallocate the vector
        // in mid-loop. A handler added this way is first called by the next Raise.
        auto handlers = handlers_;
        for (auto& h : handlers)
            h(args);
    }

private:
    std::vector<std::function<void(const Args&)>> handlers_;
};

template <class T> class Array3D {
public:
    // An empty grid: Count() is 0 and every coordinate is out of range.
    Array3D() : Array3D(0, 0, 0) {}
    Array3D(std::int32_t columns, std::int32_t rows, std::int32_t positions)
        : columns_(columns), rows_(rows), positions_(positions) {
        if (columns < 0 || rows < 0 || positions < 0)
            throw Platform::ArgumentOutOfRangeError(columns < 0 ? "columns"
                                                    : rows < 0  ? "rows"
                                                                : "positions",
                                                    "Array dimensions must not be negative");
        // Count() and every index are 32-bit.
        if (static_cast<std::int64_t>(columns) * rows * positions > std::numeric_limits<std::int32_t>::max())
            throw Platform::ArgumentOutOfRangeError("columns", "Array dimensions are too large");
        // Every slot starts as T{}: false for bool, null for a shared pointer.
        array_.assign(static_cast<std::size_t>(columns) * rows * positions, T{});
    }

    // Copies carry the elements and sizes, not the subscribers.
    Array3D(const Array3D& other)
        : array_(other.array_), columns_(other.columns_), rows_(other.rows_), positions_(other.positions_) {}
    // The target keeps its own subscribers and raises no event for its new contents.
    Array3D& operator=(const Array3D& other) {
        array_ = other.array_;
        columns_ = other.columns_;
        rows_ = other.rows_;
        positions_ = other.positions_;
        return *this;
    }
    // Moves, unlike copies, take the subscribers along with the elements.
    Array3D(Array3D&&) noexcept = default;
    Array3D& operator=(Array3D&&) noexcept = default;

    // Returns by value, which also works for bool, where std::vector packs its elements and has no
    // bool& to give.
    T Get(std::int32_t x, std::int32_t y, std::int32_t z) const {
        return array_[static_cast<std::size_t>(GetIndex(x, y, z))];
    }

    void Set(std::int32_t x, std::int32_t y, std::int32_t z, T value) {
        const auto index = GetIndex(x, y, z);
        // Copied before the write so that the Replace event can still report it.
        T old = array_[static_cast<std::size_t>(index)];
        array_[static_cast<std::size_t>(index)] = value;
        // There is no test for equality, so writing the same value again also raises both events,
        // this one first.
        if (PropertyChanged.HasHandlers())
            PropertyChanged.Raise(
                {"Item[" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + "]"});
        if (CollectionChanged.HasHandlers())
            CollectionChanged.Raise({CollectionChangeAction::Replace, value, old, index});
    }

    std::int32_t GetIndex(std::int32_t x, std::int32_t y, std::int32_t z) const {
        // Each axis is checked on its own, because a bad coordinate can still give an index inside
        // the vector: with 4 columns, (4, 0, 0) would land on 4, the slot of (0, 1, 0).
        if (x < 0 || x >= columns_)
            throw Platform::ArgumentOutOfRangeError("x", "X coordinate must be between 0 and " +
                                                             std::to_string(columns_ - 1));
        if (y < 0 || y >= rows_)
            throw Platform::ArgumentOutOfRangeError("y", "Y coordinate must be between 0 and " +
                                                             std::to_string(rows_ - 1));
        if (z < 0 || z >= positions_)
            throw Platform::ArgumentOutOfRangeError("z", "Z coordinate must be between 0 and " +
                                                             std::to_string(positions_ - 1));
        // With 4 columns and 3 rows, (1, 2, 1) gives 1 + 4 * (2 + 1 * 3) = 21.
        return x + columns_ * (y + z * rows_);
    }

    std::tuple<std::int32_t, std::int32_t, std::int32_t> Size() const {
        return {columns_, rows_, positions_};
    }
    // Cannot overflow for sizes the constructor accepted.
    std::int32_t Count() const { return columns_ * rows_ * positions_; }
    std::int32_t Width() const { return columns_; }
    std::int32_t Height() const { return rows_; }
    std::int32_t Depth() const { return positions_; }

    void Clear() { Fill(T{}); }

    void Fill(const T& value) {
        for (std::size_t i = 0; i < array_.size(); ++i)
            array_[i] = value;
        // One Reset stands for all slots; PropertyChanged is not raised here.
        if (CollectionChanged.HasHandlers())
            CollectionChanged.Raise({CollectionChangeAction::Reset, T{}, T{}, -1});
    }

    // Element-wise equality of sizes and contents.
    bool operator==(const Array3D& other) const {
        // Sizes are compared too, since a 2 x 3 x 1 and a 3 x 2 x 1 grid hold equally many
        // elements. Subscribers play no part.
        return columns_ == other.columns_ && rows_ == other.rows_ && positions_ == other.positions_ &&
               array_ == other.array_;
    }

    // Names the slot in text, such as "Item[1,2,1]", in the order x, y, z.
    Array3DEvent<PropertyChangedEventArgs> PropertyChanged;
    Array3DEvent<CollectionChangedEventArgs<T>> CollectionChanged;

private:
    std::vector<T> array_;
    std::int32_t columns_;
    std::int32_t rows_;
    std::int32_t positions_;
};

} // namespace Marrowfen::Stickwright::Domain
