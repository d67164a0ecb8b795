/*
 * Builds the records of a shop action and refuses invalid ones at construction. An attempt, a
 * result and a state change each share one immutable request, and their value constructors throw
 * when it is null. An outcome is made by a named maker or by the checked constructor, which
 * delegates to a private one that fills the fields.
 */
#include "vantelle/Runtime/Modules/Shop/ShopActionRecords.h"

#include "platform/Core/Errors.h"

namespace Marrowfen::Vantelle::Modules::Shop {

// The checks run after the members are set. The null check reads the member Request, because the
// parameter has been moved from by then. Ids start at 1, so 0 and negative values throw.
ShopActionAttempt::ShopActionAttempt(std::int64_t attemptId, ShopActionRequestPtr request)
    : AttemptId(attemptId), Request(std::move(request)) {
    if (attemptId <= 0)
        throw Platform::ArgumentOutOfRangeError("attemptId");
    if (!Request)
        throw Platform::ArgumentNullError("request");
}

// Delegates first and checks afterwards, so None and InProgress throw while the other four
// statuses pass.
ShopActionOutcome::ShopActionOutcome(ShopActionStatus status, ShopActionErrorCode errorCode,
                                     std::string errorMessage, std::string transactionId, std::string receipt)
    : ShopActionOutcome(Unchecked{}, status, errorCode, std::move(errorMessage), std::move(transactionId),
                        std::move(receipt)) {
    if (status == ShopActionStatus::None || status == ShopActionStatus::InProgress)
        throw Platform::ArgumentOutOfRangeError("status");
}

ShopActionOutcome::ShopActionOutcome(Unchecked, ShopActionStatus status, ShopActionErrorCode errorCode,
                                     std::string errorMessage, std::string transactionId, std::string receipt)
    : status_(status), errorCode_(errorCode), errorMessage_(std::move(errorMessage)),
      transactionId_(std::move(transactionId)), receipt_(std::move(receipt)) {}

// Both strings may be empty. The error code is None and the error message stays empty.
ShopActionOutcome ShopActionOutcome::Success(std::string transactionId, std::string receipt) {
    return ShopActionOutcome(ShopActionStatus::Succeeded, ShopActionErrorCode::None, {},
                             std::move(transactionId), std::move(receipt));
}

// The error code is stored as passed, and the transaction id and receipt stay empty through the
// constructor's defaults.
ShopActionOutcome ShopActionOutcome::Fail(ShopActionErrorCode errorCode, std::string errorMessage) {
    return ShopActionOutcome(ShopActionStatus::Failed, errorCode, std::move(errorMessage));
}

// The message lands in ErrorMessage() although the error code is None, so a non-empty message
// alone does not mean failure. Deferred stores its message the same way.
ShopActionOutcome ShopActionOutcome::Canceled(std::string message) {
    return ShopActionOutcome(ShopActionStatus::Canceled, ShopActionErrorCode::None, std::move(message));
}

ShopActionOutcome ShopActionOutcome::Deferred(std::string message) {
    return ShopActionOutcome(ShopActionStatus::Deferred, ShopActionErrorCode::None, std::move(message));
}

ShopActionOutcome ShopActionOutcome::HandedOff() {
    return ShopActionOutcome(ShopActionStatus::HandedOff);
}

// Unlike an attempt, a result accepts id 0, so only the request is checked.
ShopActionResult::ShopActionResult(std::int64_t attemptId, ShopActionRequestPtr request,
                                   ShopActionOutcome outcome)
    : AttemptId(attemptId), Request(std::move(request)), Outcome(std::move(outcome)) {
    if (!Request)
        throw Platform::ArgumentNullError("request");
}

// Status and outcome are stored as passed, and a caller that omits the outcome gets an empty
// optional.
ShopActionStateChange::ShopActionStateChange(std::int64_t attemptId, ShopActionRequestPtr request,
                                             ShopActionStatus status,
                                             std::optional<ShopActionOutcome> outcome)
    : AttemptId(attemptId), Request(std::move(request)), Status(status), Outcome(std::move(outcome)) {
    if (!Request)
        throw Platform::ArgumentNullError("request");
}

} // namespace Marrowfen::Vantelle::Modules::Shop
