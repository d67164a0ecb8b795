/*
 * Implements the host's read and command interfaces over public maps that tests fill directly. Set
 * on the resources stores a value and raises a change event, while writing to a map is silent, so
 * a test can tell an update caused by an event from one caused by polling. Commands are also
 * written to a journal, which other fakes can share to record one common order of calls. Spending
 * finishes at once, and two flags make it refuse or fail. Time does not pass in the entitlements
 * and timers: a remaining time stays as stored until the test changes it.
 */
#pragma once
// A scriptable host: resource values with their change stream, spending, capacities,
// entitlements and timers.
#include "platform/Core/Errors.h"
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Reactive/EventStream.h"
#include "vantelle/Runtime/Integration/IResourceCapacityReadModel.h"
#include "vantelle/Runtime/Integration/IResourceCommands.h"
#include "vantelle/Runtime/Integration/IResourceEntitlementsReadModel.h"
#include "vantelle/Runtime/Integration/IResourceReadModel.h"
#include "vantelle/Runtime/Integration/ITimerReadModel.h"

namespace Marrowfen::Vantelle::Tests {

class FakeResources final : public Integration::IResourceReadModel, public Integration::IResourceCommands {
public:
    std::int32_t Get(std::string_view key) const override {
        auto it = values.find(std::string(key));
        // An unknown key reads as 0 and is not inserted, so reading leaves the map unchanged.
        return it == values.end() ? 0 : it->second;
    }
    const Platform::Reactive::EventStream<Integration::ResourceChanged>& Changed() const override {
        return changed;
    }
    // Stores before raising, so a handler that calls Get sees the new value. It raises for an
    // equal value too and writes nothing to the journal.
    void Set(const std::string& key, std::int32_t value) {
        values[key] = value;
        changed.Raise({key, value});
    }
    void Add(const std::string& key, std::int32_t delta) override {
        // Logged before Set, whose event handlers may add journal entries of their own; the
        // command then stands ahead of its effects.
        journal.push_back("add " + key + " " + std::to_string(delta));
        Set(key, Get(key) + delta);
    }
    Platform::Async::FrameTask<bool> TrySpendAsync(std::string key, std::int32_t amount,
                                                   Platform::Async::StopToken) override {
        // The attempt is logged before any check, so refused and failed spends show up in the
        // journal as well.
        journal.push_back("spend " + key + " " + std::to_string(amount));
        // The failure travels inside the returned task and is not thrown by the call itself. It is
        // checked first, so it wins when both flags are set.
        if (failSpending)
            return Platform::Async::FrameTask<bool>::FromException(
                Platform::InvalidOperationError("the host's spend failed"));
        // A balance equal to the amount is enough: 10 can pay 10, while 9 is refused and stays 9.
        if (refuseSpending || Get(key) < amount)
            return Platform::Async::FrameTask<bool>::FromResult(false);
        Set(key, Get(key) - amount);
        return Platform::Async::FrameTask<bool>::FromResult(true);
    }

    std::map<std::string, std::int32_t> values;
    Platform::Reactive::EventStream<Integration::ResourceChanged> changed;
    std::vector<std::string> journal;
    bool refuseSpending = false;
    bool failSpending = false;
};

class FakeCapacities final : public Integration::IResourceCapacityReadModel {
public:
    // False means that no maximum is known, which differs from a maximum of 0; the output is then
    // left untouched.
    bool TryGetMaxValue(std::string_view key, std::int32_t& max) const override {
        auto it = maxima.find(std::string(key));
        if (it == maxima.end())
            return false;
        max = it->second;
        return true;
    }
    std::map<std::string, std::int32_t> maxima;
};

// Effects by resource key: the remaining time of the active one.
class FakeEntitlements final : public Integration::IResourceEntitlementsReadModel {
public:
    bool HasActive(std::string_view key, std::string_view effect) const override {
        // Being in the map is what makes an effect active; a remaining time of zero or less still
        // counts.
        Integration::TimeSpan remaining;
        return TryGetRemaining(key, effect, remaining);
    }
    bool TryGetRemaining(std::string_view key, std::string_view effect,
                         Integration::TimeSpan& remaining) const override {
        // Key and effect are joined with a slash, so tests store entries such as
        // "lives/unlimited".
        auto it = active.find(std::string(key) + "/" + std::string(effect));
        if (it == active.end())
            return false;
        remaining = it->second;
        return true;
    }
    const Platform::Reactive::EventStream<Integration::ResourceEntitlementChanged>& Changed() const override {
        return changed;
    }
    std::map<std::string, Integration::TimeSpan> active;
    Platform::Reactive::EventStream<Integration::ResourceEntitlementChanged> changed;
};

class FakeTimers final : public Integration::ITimerReadModel {
public:
    // No target time is ever known here, so code under test has to work from GetRemaining.
    bool TryGetTargetUtc(std::string_view, Integration::UtcTime&) const override { return false; }
    std::optional<Integration::TimeSpan> GetRemaining(std::string_view key) const override {
        auto it = remaining.find(std::string(key));
        // An absent timer gives no value at all, so callers can tell it from one that has run down
        // to zero or below.
        if (it == remaining.end())
            return std::nullopt;
        return it->second;
    }
    const Platform::Reactive::EventStream<Integration::TimerChanged>& Changed() const override {
        return changed;
    }
    std::map<std::string, Integration::TimeSpan> remaining;
    Platform::Reactive::EventStream<Integration::TimerChanged> changed;
};

} // namespace Marrowfen::Vantelle::Tests
