// Reservations per trimmed key, released oldest first by arrivals or by disposal, each once;
// Arrived is raised for every landing, Released only for a reservation that was still open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantelle/Runtime/Modules/Rewards/RewardDeliveryCoordinator.h"

namespace Marrowfen::Vantelle::Rewards {
namespace {

// Records both streams in one list, so the tests can check the order between an arrival and a
// release as well as their number.
class DeliveryFixture : public ::testing::Test {
protected:
    DeliveryFixture() {
        released_ = coordinator.Released().Subscribe([this](const std::string& key) {
            // Asks the coordinator from inside the callback. The suffix appears when another
            // reservation of the same key is still open, so the released one must already be gone
            // from the count when Released is raised.
            events.push_back("released " + key + (coordinator.IsDeferred(key) ? " (still deferred)" : ""));
        });
        arrived_ = coordinator.Arrived().Subscribe([this](const std::string& key) { events.push_back("arrived " + key); });
    }

    RewardDeliveryCoordinator coordinator;
    std::vector<std::string> events;

private:
    // Declared after the coordinator and the event list, so these subscriptions are destroyed
    // before both.
    Platform::Reactive::Subscription released_;
    Platform::Reactive::Subscription arrived_;
};

TEST_F(DeliveryFixture, AnArrivalReleasesTheTrimmedKeysReservation) {
    auto reservation = coordinator.DeferUntilFirstArrival("  coins ");
    EXPECT_TRUE(events.empty()) << "opening raises nothing";
    EXPECT_TRUE(coordinator.IsDeferred("coins"));
    EXPECT_TRUE(coordinator.IsDeferred(" coins"));
    // Trimming is the only loosening of the key: case still matters.
    EXPECT_FALSE(coordinator.IsDeferred("Coins"));

    // The arriving key is trimmed too, so "coins " finds the reservation and both events carry
    // "coins". Arrived comes before Released.
    coordinator.NotifyProjectileArrived("coins ");
    EXPECT_EQ(events, (std::vector<std::string>{"arrived coins", "released coins"}));
    EXPECT_FALSE(coordinator.IsDeferred("coins"));

    events.clear();
    // The arrival has already released this reservation, so disposing it must raise nothing.
    reservation->Dispose();
    coordinator.NotifyProjectileArrived("coins");
    EXPECT_EQ(events, (std::vector<std::string>{"arrived coins"})) << "released once; later arrivals only arrive";
}

TEST_F(DeliveryFixture, TwoReservationsOfOneKeyReleaseOldestFirst) {
    auto first = coordinator.DeferUntilFirstArrival("gems");
    auto second = coordinator.DeferUntilFirstArrival("gems");
    // One arrival releases one reservation. The second is still open, hence the suffix in the
    // expected event.
    coordinator.NotifyProjectileArrived("gems");
    EXPECT_EQ(events, (std::vector<std::string>{"arrived gems", "released gems (still deferred)"}));

    events.clear();
    first->Dispose();
    EXPECT_TRUE(events.empty()) << "the older one was the one released";
    EXPECT_TRUE(coordinator.IsDeferred("gems"));

    // The first Dispose releases the remaining reservation and the repeat does nothing, so one
    // event is expected for the two calls.
    second->Dispose();
    second->Dispose();
    EXPECT_EQ(events, (std::vector<std::string>{"released gems"}));
    EXPECT_FALSE(coordinator.IsDeferred("gems"));
}

TEST_F(DeliveryFixture, BlankKeysReserveNothing) {
    for (const char* key : {"", "   ", "\t"}) {
        SCOPED_TRACE(key);
        auto reservation = coordinator.DeferUntilFirstArrival(key);
        // A blank key yields the shared empty reservation rather than null, so callers can dispose
        // the result without checking it.
        EXPECT_EQ(reservation, RewardDeliveryCoordinator::EmptyReservation::Instance());
        EXPECT_FALSE(coordinator.IsDeferred(key));
        reservation->Dispose();
        // A blank arrival is dropped as well: not even Arrived is raised.
        coordinator.NotifyProjectileArrived(key);
    }
    EXPECT_TRUE(events.empty());
}

TEST(RewardDeliveryCoordinatorTest, AReservationOutlivingItsCoordinatorDisposesHarmlessly) {
    std::shared_ptr<Platform::DI::IDisposable> reservation;
    {
        // The inner scope destroys the coordinator while the reservation, held by the outer
        // pointer, is still open. Disposing it afterwards must cope with the coordinator being
        // gone.
        RewardDeliveryCoordinator coordinator;
        reservation = coordinator.DeferUntilFirstArrival("coins");
    }
    reservation->Dispose();
}

} // namespace
} // namespace Marrowfen::Vantelle::Rewards
