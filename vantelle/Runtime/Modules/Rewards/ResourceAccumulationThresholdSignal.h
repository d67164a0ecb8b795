/*
 * Bundles the event, the interval and one configured signal into a value that has no setters. The
 * presenter builds one for each signal with a non-blank key, after the spend and any reward grant
 * but before the interval advances. The amount is passed as configured, so 0 arrives as 0 even
 * though the preview shows 1.
 */
#pragma once
#include <string>

namespace Marrowfen::Vantelle::Rewards {

// What the host receives when an interval's threshold was reached, one per signal.
class ResourceAccumulationThresholdSignal {
public:
    ResourceAccumulationThresholdSignal(std::string eventName, std::string resourceKey, int intervalIndex,
                                        std::string signalKey, int amount, std::string payload)
        : eventName_(std::move(eventName)), resourceKey_(std::move(resourceKey)),
          intervalIndex_(intervalIndex), signalKey_(std::move(signalKey)), amount_(amount),
          payload_(std::move(payload)) {}

    // The string getters return references into this object; copy a string to keep it longer than
    // the signal.
    const std::string& EventName() const { return eventName_; }
    const std::string& ResourceKey() const { return resourceKey_; }
    int IntervalIndex() const { return intervalIndex_; }
    const std::string& SignalKey() const { return signalKey_; }
    int Amount() const { return amount_; }
    const std::string& Payload() const { return payload_; }

private:
    std::string eventName_;
    std::string resourceKey_;
    int intervalIndex_;
    std::string signalKey_;
    int amount_;
    std::string payload_;
};

} // namespace Marrowfen::Vantelle::Rewards
