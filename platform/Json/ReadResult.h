#pragma once
// The outcome of reading a record: the record, or "no record" with the reason, for the caller to
// log. Reading never throws at the caller for bad input.
#include <optional>
#include <string>
#include <utility>

#include "platform/Core/Errors.h"

namespace Platform::Json {

template <class T> class [[nodiscard]] ReadResult {
public:
    static ReadResult Ok(T value) {
        ReadResult r;
        r.value_.emplace(std::move(value));
        return r;
    }
    static ReadResult Fail(std::string reason) {
        ReadResult r;
        r.reason_ = std::move(reason);
        return r;
    }

    bool HasValue() const { return value_.has_value(); }
    explicit operator bool() const { return HasValue(); }

    // The record; asking a failed result for it is a programming error.
    T& Value() & { return Checked(); }
    const T& Value() const& { return const_cast<ReadResult*>(this)->Checked(); }
    T&& Value() && { return std::move(Checked()); }
    T* operator->() { return &Checked(); }
    const T* operator->() const { return &const_cast<ReadResult*>(this)->Checked(); }
    T& operator*() & { return Checked(); }
    const T& operator*() const& { return const_cast<ReadResult*>(this)->Checked(); }

    T ValueOr(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }
    std::optional<T> ToOptional() && { return std::move(value_); }

    // Empty when there is a record.
    const std::string& Reason() const { return reason_; }

private:
    ReadResult() = default;
    T& Checked() {
        if (!value_)
            throw InvalidOperationError("No record was read: " + reason_);
        return *value_;
    }
    std::optional<T> value_;
    std::string reason_;
};

} // namespace Platform::Json
