#pragma once

namespace Marrowfen::Vantelle::Modules::Shop {

// None and InProgress are the non-terminal statuses; the others end an attempt.
enum class ShopActionStatus {
    None = 0,
    InProgress = 1,
    Succeeded = 2,
    Failed = 3,
    Canceled = 4,
    Deferred = 5,
    HandedOff = 6
};

enum class ShopActionErrorCode {
    None = 0,
    Unknown = 1,
    NotAvailable = 2,
    NotInitialized = 3,
    Network = 4,
    AlreadyOwned = 5,
    InvalidProduct = 6,
    InsufficientFunds = 7,
    AlreadyInProgress = 8,
    InvalidOutcome = 9,
};

} // namespace Marrowfen::Vantelle::Modules::Shop
