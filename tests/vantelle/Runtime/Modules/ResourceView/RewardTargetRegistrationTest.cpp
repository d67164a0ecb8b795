// A counter is a landing point under its trimmed key while enabled, available and asked to be.
#include <gtest/gtest.h>

#include "tests/vantelle/Runtime/Modules/Rewards/RewardSceneFixture.h"
#include "vantelle/Runtime/Modules/ResourceView/RewardTargetRegistration.h"
#include "vantelle/Runtime/Modules/Rewards/RewardTargetRegistry.h"

namespace Marrowfen::Vantelle::ResourceView {
namespace {

// Registers one counter with a real registry and asks the registry, not the component, whether it
// can be found. The constructor leaves it registered, so each test starts from that state.
class RegistrationFixture : public Tests::RewardSceneFixture {
protected:
    RegistrationFixture() {
        object = &Platform::Engine::SceneObject::CreateUI("counter", &uiRoot->screensRoot->Object());
        registration = &object->AddComponent<RewardTargetRegistration>();
        registration->Configure(targets, true, nullptr);
        registration->Refresh("  coins ");
    }
    // Finding some target under the key is not enough; it has to be this counter's own transform.
    bool Registered() {
        Rewards::RewardTargetPresentation found;
        return targets->TryGetTargetPresentation("coins", found) &&
               found.Target.Get() == &object->GetTransform();
    }
    std::shared_ptr<Rewards::RewardTargetRegistry> targets =
        std::make_shared<Rewards::RewardTargetRegistry>();
    Platform::Engine::SceneObject* object = nullptr;
    RewardTargetRegistration* registration = nullptr;
};

TEST_F(RegistrationFixture, DisablingWithdrawsAndEnablingRestores) {
    EXPECT_TRUE(Registered());
    object->SetActive(false);
    EXPECT_FALSE(Registered());
    // The failed lookup alone could mean that an entry was merely skipped; a count of zero shows
    // that it was removed.
    EXPECT_EQ(targets->EntryCount("coins"), 0u);
    // No Refresh follows, so the component has to remember its key while disabled.
    object->SetActive(true);
    EXPECT_TRUE(Registered()) << "under the trimmed key";
}

TEST_F(RegistrationFixture, AvailabilityAndTheSwitchDecide) {
    registration->SetAvailable(false);
    EXPECT_FALSE(Registered());
    registration->SetAvailable(true);
    EXPECT_TRUE(Registered());
    registration->Configure(targets, false, nullptr);
    registration->Refresh("coins");
    EXPECT_FALSE(Registered());
    // The switch is on again, so the blank key is the one thing left that can keep the counter
    // out.
    registration->Configure(targets, true, nullptr);
    registration->Refresh("   ");
    EXPECT_EQ(targets->EntryCount("coins"), 0u) << "a blank key registers nothing";
}

} // namespace
} // namespace Marrowfen::Vantelle::ResourceView
