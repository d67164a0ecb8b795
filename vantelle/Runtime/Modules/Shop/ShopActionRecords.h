/*
 * Three open structs and one closed class describe an action from its start to its end. The
 * structs hold a shared pointer to a const request, so copying a record copies the pointer and not
 * the request. The outcome has private fields and no setters, and can change only by assigning a
 * whole new value.
 */
#pragma once
// The values the action pipeline hands around: an attempt, its outcome, its result and the state
// changes announced on the way.
#include <cstdint>
#include <optional>
#include <string>

#include "vantelle/Runtime/Modules/Shop/ShopActionRequest.h"
#include "vantelle/Runtime/Modules/Shop/ShopActionStatus.h"

namespace Marrowfen::Vantelle::Modules::Shop {

// A default attempt has id 0 and a null request, a pair the other constructor refuses.
struct ShopActionAttempt {
    ShopActionAttempt() = default;
    ShopActionAttempt(std::int64_t attemptId, ShopActionRequestPtr request);

    std::int64_t AttemptId = 0;
    ShopActionRequestPtr Request;
};

class ShopActionOutcome {
public:
    // The uninitialized value: status None, which the pipeline treats as an invalid outcome.
    ShopActionOutcome() = default;
    // status must be terminal.
    explicit ShopActionOutcome(ShopActionStatus status,
                               ShopActionErrorCode errorCode = ShopActionErrorCode::None,
                               std::string errorMessage = {}, std::string transactionId = {},
                               std::string receipt = {});

    // The makers fix the status, so callers supply just the details that go with it.
    static ShopActionOutcome Success(std::string transactionId = {}, std::string receipt = {});
    static ShopActionOutcome Fail(ShopActionErrorCode errorCode, std::string errorMessage = {});
    static ShopActionOutcome Canceled(std::string message = {});
    static ShopActionOutcome Deferred(std::string message = {});
    static ShopActionOutcome HandedOff();

    ShopActionStatus Status() const { return status_; }
    ShopActionErrorCode ErrorCode() const { return errorCode_; }
    const std::string& ErrorMessage() const { return errorMessage_; }
    const std::string& TransactionId() const { return transactionId_; }
    const std::string& Receipt() const { return receipt_; }
    // True for Succeeded alone: Deferred and HandedOff also end an attempt but give false here.
    bool IsSuccess() const { return status_ == ShopActionStatus::Succeeded; }

    // Compares all five fields, so two failures with the same code but different messages are
    // unequal.
    bool operator==(const ShopActionOutcome&) const = default;

private:
    // Private tag that selects the constructor without the status check, which keeps the two
    // overloads apart.
    struct Unchecked {};
    ShopActionOutcome(Unchecked, ShopActionStatus status, ShopActionErrorCode errorCode,
                      std::string errorMessage, std::string transactionId, std::string receipt);

    ShopActionStatus status_ = ShopActionStatus::None;
    ShopActionErrorCode errorCode_ = ShopActionErrorCode::None;
    std::string errorMessage_;
    std::string transactionId_;
    std::string receipt_;
};

// A default result holds an outcome with status None and a null request.
struct ShopActionResult {
    ShopActionResult() = default;
    // attemptId is 0 for a request refused because its offer was busy.
    ShopActionResult(std::int64_t attemptId, ShopActionRequestPtr request, ShopActionOutcome outcome);

    std::int64_t AttemptId = 0;
    ShopActionRequestPtr Request;
    ShopActionOutcome Outcome;
};

// There is no default constructor, so a newly built state change has a non-null request.
struct ShopActionStateChange {
    ShopActionStateChange(std::int64_t attemptId, ShopActionRequestPtr request, ShopActionStatus status,
                          std::optional<ShopActionOutcome> outcome = std::nullopt);

    std::int64_t AttemptId = 0;
    ShopActionRequestPtr Request;
    ShopActionStatus Status = ShopActionStatus::None;
    std::optional<ShopActionOutcome> Outcome; // absent for InProgress
};

} // namespace Marrowfen::Vantelle::Modules::Shop
