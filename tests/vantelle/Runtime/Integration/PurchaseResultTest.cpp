/*
 * Builds purchase results through the three factories and the bare constructor, compares status,
 * error code and success flag with a table, and then reads back the receipt and the error message.
 */
#include <gtest/gtest.h>

#include "vantelle/Runtime/Integration/PurchaseTypes.h"

namespace {

using namespace Marrowfen::Vantelle::Integration;

TEST(PurchaseResultTest, FactoriesAndSuccessFlag) {
    struct Case {
        PurchaseResult result;
        PurchaseStatus status;
        PurchaseErrorCode code;
        bool success;
    };
    // Fail without a code reports Unknown, while a Failed result built straight from the status
    // keeps None, so a code of None does not by itself mean success.
    const Case cases[] = {
        {PurchaseResult::Success("t1"), PurchaseStatus::Succeeded, PurchaseErrorCode::None, true},
        {PurchaseResult::Canceled("user"), PurchaseStatus::Canceled, PurchaseErrorCode::None, false},
        {PurchaseResult::Fail("boom"), PurchaseStatus::Failed, PurchaseErrorCode::Unknown, false},
        {PurchaseResult::Fail("net", PurchaseErrorCode::NetworkError), PurchaseStatus::Failed,
         PurchaseErrorCode::NetworkError, false},
        {PurchaseResult(PurchaseStatus::Failed), PurchaseStatus::Failed, PurchaseErrorCode::None, false},
        {PurchaseResult(PurchaseStatus::None), PurchaseStatus::None, PurchaseErrorCode::None, false},
    };
    for (const auto& c : cases) {
        // The trace holds only the numeric status, so the three Failed rows share one label.
        SCOPED_TRACE(static_cast<int>(c.status));
        EXPECT_EQ(c.result.Status(), c.status);
        EXPECT_EQ(c.result.ErrorCode(), c.code);
        EXPECT_EQ(c.result.IsSuccess(), c.success);
    }
    EXPECT_EQ(PurchaseResult::Success("t1", "r").Receipt(), "r");
    EXPECT_EQ(PurchaseResult::Fail("boom").ErrorMessage(), "boom");
}

} // namespace
