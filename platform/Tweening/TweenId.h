#pragma once
// The id of a tween: any value that names a group of tweens for Tweens::Kill and IsTweening.
// Integers and strings convert implicitly; an object's address must be named explicitly
// (TweenId(&owner)), so a bare pointer passed to Tweens::Kill always means a target. Unique()
// makes an id that no other call gives, for an owner's private group of tweens.
#include <cstdint>
#include <string>
#include <variant>

namespace Platform::Tweening {

class TweenId {
public:
    TweenId() = default;                                             // none
    TweenId(int value) : value_(static_cast<std::int64_t>(value)) {} // NOLINT
    TweenId(std::int64_t value) : value_(value) {}                   // NOLINT
    TweenId(std::string value) : value_(std::move(value)) {}         // NOLINT
    TweenId(const char* value) : value_(std::string(value)) {}       // NOLINT
    explicit TweenId(const void* address) : value_(address) {}

    static TweenId Unique() {
        static std::uint64_t next = 1;
        TweenId id;
        id.value_ = Generated{next++};
        return id;
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool operator==(const TweenId&) const = default;

private:
    struct Generated {
        std::uint64_t serial;
        bool operator==(const Generated&) const = default;
    };
    std::variant<std::monostate, std::int64_t, std::string, const void*, Generated> value_;
};

} // namespace Platform::Tweening
