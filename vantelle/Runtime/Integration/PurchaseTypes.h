/*
 * Carries the values of the purchase contract: product texts for display and the outcome of one
 * purchase. PurchaseResult has three factories, each pairing a status with the error code and
 * optional fields that belong to it. It offers no setters, so callers read an outcome through its
 * accessors and branch on the status first.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Marrowfen::Vantelle::Integration {

struct PurchaseProductInfo {
    PurchaseProductInfo(std::string productId, std::string title, std::string description,
                        std::string priceString)
        : ProductId(std::move(productId)), Title(std::move(title)), Description(std::move(description)),
          PriceString(std::move(priceString)) {}
    std::string ProductId;
    std::string Title;
    std::string Description;
    std::string PriceString; // formatted for display
};

enum class PurchaseStatus : std::int32_t { None = 0, Succeeded = 1, Failed = 2, Canceled = 3 };

enum class PurchaseErrorCode : std::int32_t {
    None = 0,
    Unknown = 1,
    NotAvailable = 2,
    NotInitialized = 3,
    NetworkError = 4,
    AlreadyOwned = 5,
    InvalidProductId = 6,
    InsufficientFunds = 7,
};

class PurchaseResult {
public:
    // Stores the arguments as given; the factories are what keep status and error code in step.
    // Being explicit, it stops a bare PurchaseStatus from turning into a result.
    explicit PurchaseResult(PurchaseStatus status, PurchaseErrorCode errorCode = PurchaseErrorCode::None,
                            std::optional<std::string> errorMessage = std::nullopt,
                            std::optional<std::string> transactionId = std::nullopt,
                            std::optional<std::string> receipt = std::nullopt)
        : status_(status), errorCode_(errorCode), errorMessage_(std::move(errorMessage)),
          transactionId_(std::move(transactionId)), receipt_(std::move(receipt)) {}

    static PurchaseResult Success(std::optional<std::string> transactionId = std::nullopt,
                                  std::optional<std::string> receipt = std::nullopt) {
        return PurchaseResult(PurchaseStatus::Succeeded, PurchaseErrorCode::None, std::nullopt,
                              std::move(transactionId), std::move(receipt));
    }
    // The error code stays None here as it does for Success, so a None code alone does not prove
    // that the purchase went through.
    static PurchaseResult Canceled(std::optional<std::string> message = std::nullopt) {
        return PurchaseResult(PurchaseStatus::Canceled, PurchaseErrorCode::None, std::move(message));
    }
    // Fail("offline") gives Failed with code Unknown, the message "offline", and neither
    // transaction id nor receipt.
    static PurchaseResult Fail(std::optional<std::string> message,
                               PurchaseErrorCode errorCode = PurchaseErrorCode::Unknown) {
        return PurchaseResult(PurchaseStatus::Failed, errorCode, std::move(message));
    }

    PurchaseStatus Status() const { return status_; }
    PurchaseErrorCode ErrorCode() const { return errorCode_; }
    // This accessor and the two below return references into the result, so they must not outlive
    // it.
    const std::optional<std::string>& ErrorMessage() const { return errorMessage_; }
    const std::optional<std::string>& TransactionId() const { return transactionId_; }
    const std::optional<std::string>& Receipt() const { return receipt_; }
    bool IsSuccess() const { return status_ == PurchaseStatus::Succeeded; }

private:
    PurchaseStatus status_;
    PurchaseErrorCode errorCode_;
    std::optional<std::string> errorMessage_;
    std::optional<std::string> transactionId_;
    std::optional<std::string> receipt_;
};

} // namespace Marrowfen::Vantelle::Integration
