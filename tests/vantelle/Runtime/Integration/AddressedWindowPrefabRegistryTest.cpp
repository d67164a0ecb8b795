/*
 * Checks a registry that maps window ids to addresses, loads prefabs through an asset loader and
 * caches them. Most tests use a scripted loader whose handles stay open until the test settles
 * them, so requests, releases and cancellations can be placed in the middle of a load. The loader
 * also records the requested addresses and counts released handles; together these show when a
 * load was shared, repeated or let go. The last test uses the real template loader instead.
 */
#include <map>

#include "tests/vantelle/Runtime/Core/WindowFixture.h"
#include "vantelle/Runtime/Integration/AddressedWindowPrefabRegistry.h"
#include "vantelle/Runtime/Integration/TemplateAssetLoader.h"

namespace WindowTests {
namespace {

using Marrowfen::Vantelle::Integration::AddressedWindowPrefabRegistry;
using Marrowfen::Vantelle::Integration::AssetLoadHandle;
using Marrowfen::Vantelle::Integration::IAssetLoader;

// Unmapped gets no entry in the fixture, so it serves the missing address case. The names of these
// values appear in the expected error texts.
enum class WindowId { Shop, Settings, Unmapped };

// The class name is the prefix of the registry's error messages, so renaming it would break the
// expected strings.
class TestRegistry : public AddressedWindowPrefabRegistry<WindowId> {
public:
    explicit TestRegistry(std::shared_ptr<IAssetLoader> loader)
        : AddressedWindowPrefabRegistry(std::move(loader)) {}
};

// Loads complete when the test says so.
class ScriptedLoader : public IAssetLoader {
public:
    std::string Name() const override { return "FakeAssets"; }
    AssetLoadHandle LoadTemplateAsync(const std::string& address) override {
        addresses.push_back(address);
        // The callback counts releases and holds a plain pointer to this loader, so the loader
        // must outlive its handles.
        auto handle = AssetLoadHandle::Start([this] { ++released; });
        // Copies of a handle share one state: settling the copy kept here also completes the one
        // returned to the registry. Tests use the last element to reach the newest load.
        pending.push_back(handle);
        return handle;
    }
    std::vector<std::string> addresses;
    std::vector<AssetLoadHandle> pending;
    int released = 0;
};

// The registry shares ownership of the loader, which keeps the release counter alive while cached
// handles are let go.
class RegistryTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        loader = std::make_shared<ScriptedLoader>();
        registry = std::make_unique<TestRegistry>(loader);
        // Shop is listed twice on purpose, to show that the first address is used and the later
        // duplicate ignored.
        registry->Entries = {
            {WindowId::Shop, "ui/shop"}, {WindowId::Settings, "ui/settings"}, {WindowId::Shop, "ui/other"}};
        templateObject = &SceneObject::CreateUI("ShopWindow");
        templateObject->SetActive(false);
        templateObject->AddComponent<WindowBehaviour>();
    }
    std::shared_ptr<ScriptedLoader> loader;
    std::unique_ptr<TestRegistry> registry;
    SceneObject* templateObject = nullptr;
};

// Follows one id through its life: two requests during the load cause one loader call, a third
// after it is served from the cache, and a release drops the entry so that the next request calls
// the loader again, making two.
TEST_F(RegistryTest, ConcurrentRequestsShareOneLoadAndTheCacheServesLaterOnes) {
    auto first = registry->LoadWindowPrefabAsync(WindowId::Shop);
    auto second = registry->LoadWindowPrefabAsync(WindowId::Shop);
    ASSERT_EQ(loader->addresses, std::vector<std::string>{"ui/shop"}) << "the first entry of an id wins";
    loader->pending.back().Succeed(*templateObject);
    ASSERT_TRUE(first.IsSucceeded());
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_EQ(first.Result().Get(), templateObject->GetComponent<WindowBehaviour>());
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_TRUE(registry->LoadWindowPrefabAsync(WindowId::Shop).IsSucceeded());
    EXPECT_EQ(loader->addresses.size(), 1u);

    registry->Release(WindowId::Shop);
    EXPECT_EQ(loader->released, 1);
    registry->LoadWindowPrefabAsync(WindowId::Shop);
    EXPECT_EQ(loader->addresses.size(), 2u) << "loads again after a release";
}

// Releasing an id that is still loading must not pull the load from under its waiters: the release
// count stays 0 and both tasks get the prefab. That release is not remembered either, so the
// landed prefab stays cached until released again.
TEST_F(RegistryTest, AReleaseWhileTheIdLoadsLeavesTheLoadToItsWaiters) {
    struct Case {
        std::string name;
        std::function<void(TestRegistry&)> release;
    };
    const std::vector<Case> cases = {
        {"Release(id)", [](TestRegistry& r) { r.Release(WindowId::Shop); }},
        {"ReleaseAll()", [](TestRegistry& r) { r.ReleaseAll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset so that both cases expect the same count. The cache needs no reset, as the release
        // at the end of the first case has emptied it.
        loader->released = 0;
        auto first = registry->LoadWindowPrefabAsync(WindowId::Shop);
        auto second = registry->LoadWindowPrefabAsync(WindowId::Shop);
        c.release(*registry);
        EXPECT_EQ(loader->released, 0);
        loader->pending.back().Succeed(*templateObject);
        ASSERT_TRUE(first.IsSucceeded());
        ASSERT_TRUE(second.IsSucceeded());
        EXPECT_EQ(first.Result().Get(), templateObject->GetComponent<WindowBehaviour>());
        EXPECT_EQ(second.Result(), first.Result());

        // Landed, it is cached and held like any loaded template until the next release.
        const auto loads = loader->addresses.size();
        EXPECT_TRUE(registry->LoadWindowPrefabAsync(WindowId::Shop).IsSucceeded());
        EXPECT_EQ(loader->addresses.size(), loads);
        c.release(*registry);
        EXPECT_EQ(loader->released, 1);
    }
}

// Roles differ between callers of one load. The token of the request that started it controls the
// load itself, so cancelling that one also cancels those who joined; the token of a joiner ends
// only its own wait.
TEST_F(RegistryTest, AWaiterCancelsOnlyItsOwnWaitAndTheStarterCancelsTheLoad) {
    StopSource waiter;
    auto first = registry->LoadWindowPrefabAsync(WindowId::Shop);
    auto second = registry->LoadWindowPrefabAsync(WindowId::Shop, waiter.Token());
    waiter.Cancel();
    EXPECT_TRUE(second.IsCanceled());
    loader->pending.back().Succeed(*templateObject);
    EXPECT_TRUE(first.IsSucceeded());

    StopSource starter;
    auto started = registry->LoadWindowPrefabAsync(WindowId::Settings, starter.Token());
    auto joined = registry->LoadWindowPrefabAsync(WindowId::Settings);
    starter.Cancel();
    EXPECT_TRUE(started.IsCanceled());
    EXPECT_TRUE(joined.IsCanceled());
    // The one release belongs to Settings. The Shop load succeeded and its handle is still held by
    // the cache.
    EXPECT_EQ(loader->released, 1) << "the handle of the cancelled load is released";
    registry->LoadWindowPrefabAsync(WindowId::Settings);
    EXPECT_EQ(loader->addresses.back(), "ui/settings");
    // Shop once and Settings twice: a cancelled load leaves nothing behind that would keep the id
    // from being loaded anew.
    EXPECT_EQ(loader->addresses.size(), 3u);
}

// An id without an address fails before the loader is asked, so there is no handle to release. The
// cases after it fail once a load has started, and those must give their handle back.
TEST_F(RegistryTest, FailuresNameTheRegistryTheIdAndTheAddressAndReleaseTheHandle) {
    auto noAddress = registry->LoadWindowPrefabAsync(WindowId::Unmapped);
    ASSERT_TRUE(noAddress.IsFaulted());
    EXPECT_TRUE(loader->addresses.empty());
    try {
        std::rethrow_exception(noAddress.Exception());
    } catch (const KeyNotFoundError& e) {
        EXPECT_STREQ(e.what(), "TestRegistry: no FakeAssets address mapped for 'Unmapped'.");
    }

    struct Case {
        std::function<void(AssetLoadHandle&)> settle;
        std::string message;
    };
    // Has no window component, so the load itself succeeds and the failure comes from the
    // registry's check of the root.
    auto& bare = SceneObject::CreateUI("Bare");
    const Case cases[] = {
        {[](AssetLoadHandle& h) { h.Fail(); },
         "TestRegistry: FakeAssets failed to load 'Shop' ('ui/shop'), Status=Failed."},
        {[](AssetLoadHandle& h) { h.Succeed(nullptr); },
         "TestRegistry: FakeAssets returned null for 'Shop' ('ui/shop')."},
        {[&](AssetLoadHandle& h) { h.Succeed(bare); },
         "TestRegistry: prefab 'Bare' (ui/shop) does not have WindowBehaviour on root."},
        {[](AssetLoadHandle& h) { h.Release(); },
         "TestRegistry: FakeAssets handle is invalid for 'Shop' ('ui/shop')."},
    };
    int released = loader->released;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto task = registry->LoadWindowPrefabAsync(WindowId::Shop);
        // Relies on failures not being cached: because the request above starts a new load on each
        // pass, the last pending handle is one that has not been settled yet.
        c.settle(loader->pending.back());
        ASSERT_TRUE(task.IsFaulted());
        try {
            std::rethrow_exception(task.Exception());
        } catch (const InvalidOperationError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // Expects exactly one more release per case, so the count goes from 0 to 4. In the last
        // case the test has released the handle itself, and the registry's own clean-up must not
        // count it a second time.
        EXPECT_EQ(loader->released, ++released);
    }
}

// A cached prefab can be destroyed by others while its handle is still held. The registry has to
// check that it is alive before serving it, and otherwise release the old handle and load again.
TEST_F(RegistryTest, DestroyedCachedTemplateIsLoadedAgain) {
    auto first = registry->LoadWindowPrefabAsync(WindowId::Shop);
    loader->pending.back().Succeed(*templateObject);
    Engine::Destroy(*templateObject);
    auto again = registry->LoadWindowPrefabAsync(WindowId::Shop);
    EXPECT_EQ(loader->addresses.size(), 2u);
    EXPECT_EQ(loader->released, 1) << "the stale handle goes first";
    auto& fresh = SceneObject::CreateUI("ShopWindow");
    fresh.AddComponent<WindowBehaviour>();
    loader->pending.back().Succeed(fresh);
    ASSERT_TRUE(again.IsSucceeded());
    registry->ReleaseAll();
    // The second call finds nothing left to release. The total stays at 2, one for the stale
    // handle and one for the fresh one, and not 3.
    registry->ReleaseAll();
    EXPECT_EQ(loader->released, 2);
}

// Here the address is the name of a registered template, and the load is finished by the time the
// call returns, so nothing has to be settled by hand.
TEST_F(RegistryTest, TemplateLoaderBuildsAnInactiveTemplateNamedLikeItsTemplate) {
    Engine::Resources::RegisterTemplate(Engine::Template{
        "ShopWindow", [](SceneObject& root) { root.AddComponent<WindowBehaviour>().key = "shop"; }, true});
    TestRegistry real(std::make_shared<Marrowfen::Vantelle::Integration::TemplateAssetLoader>());
    real.Entries = {{WindowId::Shop, "ShopWindow"}, {WindowId::Settings, "Missing"}};
    auto loaded = real.LoadWindowPrefabAsync(WindowId::Shop);
    ASSERT_TRUE(loaded.IsSucceeded());
    const Ref<WindowBehaviour> prefab = loaded.Result();
    EXPECT_EQ(prefab->Object().Name(), "ShopWindow");
    // Checked on the hierarchy and not just the object's own flag, so an inactive parent is enough
    // to satisfy it.
    EXPECT_FALSE(prefab->Object().ActiveInHierarchy());
    EXPECT_NE(prefab->Object().SourceTemplate(), nullptr);
    // No template is registered under this name, so the lookup failure must surface as a failed
    // task.
    EXPECT_TRUE(real.LoadWindowPrefabAsync(WindowId::Settings).IsFaulted());
    // The loader built this object for the load, so releasing the id destroys it, and refs to the
    // prefab are no longer usable afterwards.
    real.Release(WindowId::Shop);
    EXPECT_TRUE(prefab.IsMissing());
}

} // namespace
} // namespace WindowTests
