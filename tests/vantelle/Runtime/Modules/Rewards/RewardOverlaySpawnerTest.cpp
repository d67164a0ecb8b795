// Copies go on the projectiles layer, else the overlay layer, else the scene root, at the given
// world position with a flat local z, and are injected by the container.
#include <gtest/gtest.h>

#include "platform/Core/Errors.h"
#include "platform/DI/IInjectable.h"
#include "tests/vantelle/Runtime/Modules/Rewards/RewardSceneFixture.h"
#include "vantelle/Runtime/Modules/Rewards/RewardOverlaySpawner.h"

namespace Marrowfen::Vantelle::Rewards {
namespace {

// A component that notes its own injection; the flag can turn true only through Inject, so it
// shows that the copy went through the container.
struct InjectedMark final : Platform::Engine::Component, Platform::DI::IInjectable {
    bool injected = false;
    void Inject(Platform::DI::ServiceResolver&) override { injected = true; }
};

class SpawnerFixture : public Tests::RewardSceneFixture {
protected:
    SpawnerFixture() { Build(); }
    // A member initializer, so the template is made before the constructor body calls Build.
    Platform::Engine::Template prefab =
        Template("coin", [](Platform::Engine::SceneObject& root) { root.AddComponent<InjectedMark>(); });
};

TEST_F(SpawnerFixture, TheProjectilesLayerWinsThenTheOverlay) {
    // One spawner serves all the cases while the layers change under it, so it must look them up
    // at each spawn rather than keep them from construction.
    RewardOverlaySpawner spawner(resolver, UIRoot());
    struct Case {
        const char* name;
        bool projectiles;
        bool overlay;
        const char* parent;
    };
    // A null parent name stands for a copy at the scene root.
    const Case cases[] = {{"both", true, true, "projectiles"},
                          {"overlay only", false, true, "overlay"},
                          {"neither", false, false, nullptr}};
    // Kept aside so every case can set both layers anew, whatever the case before cleared.
    auto projectiles = uiRoot->projectilesRoot;
    auto overlay = uiRoot->overlayRoot;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uiRoot->projectilesRoot = c.projectiles ? projectiles : nullptr;
        uiRoot->overlayRoot = c.overlay ? overlay : nullptr;
        // The z of 56 tells the two outcomes apart: on a layer it gives way to a local z of 0, at
        // the scene root it is kept. World x and y hold in every case.
        auto* copy = spawner.SpawnOnOverlay(prefab, {12, 34, 56});
        // A fatal check, because the lines after it dereference the copy.
        ASSERT_NE(copy, nullptr);
        if (c.parent) {
            ASSERT_NE(copy->Parent(), nullptr);
            EXPECT_EQ(copy->Parent()->Name(), c.parent);
            EXPECT_EQ(copy->GetTransform().LocalPosition().z, 0) << "flat on its layer";
        } else {
            EXPECT_EQ(copy->Parent(), nullptr);
            EXPECT_EQ(copy->GetTransform().Position().z, 56);
        }
        EXPECT_NEAR(copy->GetTransform().Position().x, 12, 1e-3);
        EXPECT_NEAR(copy->GetTransform().Position().y, 34, 1e-3);
        EXPECT_TRUE(copy->GetComponent<InjectedMark>()->injected);
    }
}

TEST_F(SpawnerFixture, AnEmptyTemplateSpawnsNothingAndPartsAreRequired) {
    RewardOverlaySpawner spawner(resolver, UIRoot());
    // An empty template is answered with null, not an exception, so callers have to check the
    // result.
    EXPECT_EQ(spawner.SpawnOnOverlay(Platform::Engine::Template{}, {}), nullptr);
    try {
        // The constructor, by contrast, throws when a part is missing, and names it.
        RewardOverlaySpawner(resolver, nullptr);
        FAIL();
    } catch (const Platform::ArgumentNullError& e) {
        EXPECT_EQ(e.Parameter(), "uiRoot");
    }
}

} // namespace
} // namespace Marrowfen::Vantelle::Rewards
