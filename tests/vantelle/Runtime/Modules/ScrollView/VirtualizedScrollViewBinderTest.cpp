/*
 * Checks how a binder turns the providers assigned to it into a running list and keeps that list
 * in step with its source. The fixture leaves the binder's object inactive with a list and a
 * source of 40 rows; a test assigns more providers and then activates the object, which is the
 * moment the binder checks them and sets up the list. Later changes travel from the source's
 * signal through the binder to the list. The registry tests at the end use no list, so they reset
 * the engine themselves.
 */
#include "vantelle/Runtime/Modules/ScrollView/VirtualizedScrollViewBinder.h"
#include "tests/vantelle/Runtime/Modules/ScrollView/ListFixture.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewChangeNotifier.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewDataSource.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewPrefabProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewTypeProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/ScrollViewPrefabsRegistry.h"

namespace ListTests {
namespace {

using Marrowfen::Vantelle::ScrollView::IScrollViewChangeNotifier;
using Marrowfen::Vantelle::ScrollView::IScrollViewDataSource;
using Marrowfen::Vantelle::ScrollView::IScrollViewPrefabProvider;
using Marrowfen::Vantelle::ScrollView::IScrollViewTypeProvider;
using Marrowfen::Vantelle::ScrollView::ScrollViewChange;
using Marrowfen::Vantelle::ScrollView::ScrollViewPrefabsRegistry;
using Marrowfen::Vantelle::ScrollView::VirtualizedScrollAlignment;
using Marrowfen::Vantelle::ScrollView::VirtualizedScrollReloadMode;
using Marrowfen::Vantelle::ScrollView::VirtualizedScrollViewBinder;

// Data source and change notifier in one component. The binder is handed it as a data source and
// has to find the notifier side on its own.
class RowsSource : public Engine::Component, public IScrollViewDataSource, public IScrollViewChangeNotifier {
public:
    // Can be changed without raising a signal, which lets a test tell when the binder reads it.
    int count = 0;
    int Count() const override { return count; }
    void Bind(SceneObject& item, int index) override { item.GetComponent<RowProbe>()->Bound(index); }
    Engine::Signal<const ScrollViewChange&>& Changed() override { return changed; }
    Engine::Signal<const ScrollViewChange&> changed;
};

class EvenOddTypes : public Engine::Component, public IScrollViewTypeProvider {
public:
    // The spaces around "odd" are deliberate: the registry below stores the key without them, so
    // odd rows find their template just when keys are trimmed.
    std::string GetItemTypeKey(int index) override { return index % 2 == 0 ? "even" : " odd "; }
};

class FixedPrefab : public Engine::Component, public IScrollViewPrefabProvider {
public:
    Ref<SceneObject> prefab;
    // Ignores the key, so a list that used this provider would show the same template in each row.
    Ref<SceneObject> GetPrefab(const std::string&) override { return prefab; }
};

// Fits a provider field as a component but implements none of the provider interfaces.
class NotAProvider : public Engine::Component {};

class BinderTest : public ListFixture {
public:
    void SetUp() override {
        ListFixture::SetUp();
        // The template for single-template mode, used while no type and template providers are
        // assigned.
        list->itemPrefab = MakeRowTemplate("Single");
        holder = &SceneObject::Create("Providers");
        source = &holder->AddComponent<RowsSource>();
        source->count = 40;
        binderObject = &SceneObject::Create("Binder");
        // Switched off before the binder is added. On an active object the binder would be enabled
        // at once, before its list and source are assigned.
        binderObject->SetActive(false);
        binder = &binderObject->AddComponent<VirtualizedScrollViewBinder>();
        binder->scrollView = list;
        binder->dataSource = source;
    }

    // The two templates have different names, so RowName shows which entry a row was made from.
    std::shared_ptr<ScrollViewPrefabsRegistry> EvenOddRegistry() {
        auto registry = std::make_shared<ScrollViewPrefabsRegistry>();
        registry->entries.push_back(ScrollViewPrefabsRegistry::Entry{"even", MakeRowTemplate("Even")});
        registry->entries.push_back(ScrollViewPrefabsRegistry::Entry{"odd", MakeRowTemplate("Odd")});
        return registry;
    }

    std::string RowName(int index) const {
        SceneObject* item = nullptr;
        return list->TryGetActiveItem(index, item) ? item->Name() : "none";
    }

    SceneObject* holder = nullptr;
    RowsSource* source = nullptr;
    SceneObject* binderObject = nullptr;
    VirtualizedScrollViewBinder* binder = nullptr;
};

TEST_F(BinderTest, DataSourceAloneBindsSingleTemplateMode) {
    binderObject->SetActive(true);
    ASSERT_TRUE(list->IsInitialized());
    EXPECT_EQ(list->ItemCount(), 40);
    // One "(Clone)" comes from MakeRowTemplate, the other from the list making its row.
    EXPECT_EQ(RowName(0), "Single(Clone)(Clone)");
}

TEST_F(BinderTest, RegistryIsTheTemplateProviderEvenBesideAProviderComponent) {
    auto& types = holder->AddComponent<EvenOddTypes>();
    auto& fixed = holder->AddComponent<FixedPrefab>();
    fixed.prefab = MakeRowTemplate("Fixed");
    binder->typeProvider = &types;
    binder->prefabProvider = &fixed;
    binder->prefabsRegistry = EvenOddRegistry();
    binderObject->SetActive(true);
    // Had the provider component been asked, both rows would be named "Fixed(Clone)(Clone)". The
    // type provider is still in use, since it picks the registry entry for each index.
    EXPECT_EQ(RowName(0), "Even(Clone)(Clone)");
    EXPECT_EQ(RowName(1), "Odd(Clone)(Clone)");
}

TEST_F(BinderTest, InvalidCombinationsFailWithTheirMessage) {
    struct Case {
        const char* name;
        // Gets the fixture as an argument, because the objects it changes are made anew for each
        // case after the table is built.
        std::function<void(BinderTest&)> arrange;
        std::string message;
    };
    const Case cases[] = {
        {"no data source", [](BinderTest& t) { t.binder->dataSource.Reset(); },
         "VirtualizedScrollViewBinder: 'dataSource' must implement IScrollViewDataSource."},
        {"data source of the wrong kind",
         [](BinderTest& t) { t.binder->dataSource = &t.holder->AddComponent<NotAProvider>(); },
         "VirtualizedScrollViewBinder: 'dataSource' must implement IScrollViewDataSource."},
        {"height provider of the wrong kind",
         [](BinderTest& t) { t.binder->heightProvider = &t.holder->AddComponent<NotAProvider>(); },
         "VirtualizedScrollViewBinder: 'heightProvider' must implement IScrollViewHeightProvider."},
        {"type provider alone",
         [](BinderTest& t) { t.binder->typeProvider = &t.holder->AddComponent<EvenOddTypes>(); },
         "VirtualizedScrollViewBinder: assign both a type provider and a prefab provider, or neither for "
         "single-prefab mode."},
        {"template provider alone",
         [](BinderTest& t) { t.binder->prefabProvider = &t.holder->AddComponent<FixedPrefab>(); },
         "VirtualizedScrollViewBinder: assign both a type provider and a prefab provider, or neither for "
         "single-prefab mode."},
        {"type provider of the wrong kind",
         [](BinderTest& t) {
             t.binder->typeProvider = &t.holder->AddComponent<NotAProvider>();
             // The registry completes the pair, so the wrong kind of type provider is the one
             // thing left to fail.
             t.binder->prefabsRegistry = t.EvenOddRegistry();
         },
         "VirtualizedScrollViewBinder: 'typeProvider' must implement IScrollViewTypeProvider."},
        {"template provider of the wrong kind",
         [](BinderTest& t) {
             t.binder->typeProvider = &t.holder->AddComponent<EvenOddTypes>();
             // Both fields are filled, so the check for a lone provider passes and the failure is
             // about the kind.
             t.binder->prefabProvider = &t.holder->AddComponent<NotAProvider>();
         },
         "VirtualizedScrollViewBinder: set 'prefabsRegistry' or assign 'prefabProvider' implementing "
         "IScrollViewPrefabProvider."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs on top of the framework's own SetUp and rebuilds the scene, so components added by
        // one case do not reach the next.
        SetUp();
        c.arrange(*this);
        try {
            // Activation enables the binder, and its error comes back through this call. The
            // failure below does not end the test, so the remaining cases still run.
            binderObject->SetActive(true);
            ADD_FAILURE() << "no failure";
        } catch (const InvalidOperationError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_FALSE(list->IsInitialized()); // the list is left untouched
        TearDown();
    }
}

TEST_F(BinderTest, EnablingAgainWithTheSameProvidersReloadsInPlace) {
    binderObject->SetActive(true);
    // The offset of -30 moves the content 30 past the start of item 10, so its top lies above the
    // view: 10 * 100 + 30 = 1030.
    list->ScrollToIndex(10, VirtualizedScrollAlignment::Start, -30);
    binderObject->SetActive(false);
    source->count = 41;
    binderObject->SetActive(true);
    EXPECT_EQ(list->ItemCount(), 41);
    // The new count is taken over but the position stays; a list started afresh would be back at
    // 0.
    EXPECT_FLOAT_EQ(Offset(), 1030);

    // Notifications stopped while disabled.
    binderObject->SetActive(false);
    source->count = 5;
    // A binder that still listened would read the new count and shrink the list to 5.
    source->changed.Raise(ScrollViewChange::Reset());
    EXPECT_EQ(list->ItemCount(), 41);
}

TEST_F(BinderTest, ForwardsChangesWithTheCountOfTheMoment) {
    binderObject->SetActive(true);
    list->ScrollToIndex(10, VirtualizedScrollAlignment::Start);
    // Drops the binds made by activation and scrolling, so the log holds the coming change alone.
    log->Clear();

    source->changed.Raise(ScrollViewChange::Items(9, 2));
    // At offset 1000 row 9 ends exactly at the top edge of the view, yet it is kept realized and
    // so is bound again too. Each row is recycled and bound before the next one is touched.
    EXPECT_EQ(log->events, (std::vector<std::string>{"recycle 9", "bind 9", "recycle 10", "bind 10"}));

    source->count = 60;
    // The change carries a reload mode but no count, so the 60 can only come from asking the
    // source at this moment. The mode takes the offset from 1000 back to 0.
    source->changed.Raise(ScrollViewChange::Structure(VirtualizedScrollReloadMode::ResetToStart));
    EXPECT_EQ(list->ItemCount(), 60);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST(ScrollViewPrefabsRegistryTest, LooksUpTrimmedKeys) {
    Engine::ResetForTests();
    SceneObject& stash = SceneObject::Create("Templates");
    stash.SetActive(false);
    // The last argument asks for a UI root, which the registry demands of its prefabs.
    Ref<SceneObject> prefab = Engine::Instantiate(Engine::Template{"Row", [](SceneObject&) {}, true}, &stash);
    ScrollViewPrefabsRegistry registry;
    registry.entries.push_back(ScrollViewPrefabsRegistry::Entry{" offer ", prefab});
    EXPECT_EQ(registry.GetPrefab("offer"), prefab);
    // Keys are trimmed both when stored and when looked up, tabs included, but case counts:
    // "Offer" finds nothing.
    EXPECT_EQ(registry.GetPrefab("  offer\t"), prefab);
    EXPECT_TRUE(registry.GetPrefab("Offer").IsMissing());

    // A blank lookup builds nothing, so a broken entry does not fail it.
    registry.entries.push_back(std::nullopt);
    // The earlier lookups worked on good entries; after this call the next real lookup builds from
    // the changed list and meets the null entry.
    registry.OnValidate();
    EXPECT_TRUE(registry.GetPrefab("  ").IsMissing());
    EXPECT_THROW(registry.GetPrefab("offer"), InvalidOperationError);
    EXPECT_THROW(registry.GetPrefab("offer"), InvalidOperationError); // still unbuilt: fails again
    Engine::ResetForTests();
}

TEST(ScrollViewPrefabsRegistryTest, BadEntriesFailTheBuild) {
    Engine::ResetForTests();
    SceneObject& stash = SceneObject::Create("Templates");
    stash.SetActive(false);
    Ref<SceneObject> ui = Engine::Instantiate(Engine::Template{"Row", [](SceneObject&) {}, true}, &stash);
    // Made without a UI root, for the case that expects a complaint about the missing UIRect.
    Ref<SceneObject> plain =
        Engine::Instantiate(Engine::Template{"Plain", [](SceneObject&) {}, false}, &stash);
    using Entry = ScrollViewPrefabsRegistry::Entry;
    struct Case {
        std::vector<std::optional<Entry>> entries;
        std::string message;
    };
    // A null or empty-keyed entry is reported by its index, since it has no usable key. Prefab
    // errors quote the key as written, ' a' or 'a ', while duplicates are compared and named after
    // trimming, so "a" and " a " clash as 'a'.
    const Case cases[] = {
        {{Entry{"a", ui}, std::nullopt}, "ScrollViewPrefabsRegistry contains a null entry at index 1."},
        {{Entry{" ", ui}}, "ScrollViewPrefabsRegistry contains an empty key at index 0."},
        {{Entry{" a", {}}}, "ScrollViewPrefabsRegistry has no prefab for key ' a'."},
        {{Entry{"a ", plain}}, "Scroll view prefab for key 'a ' must have a UIRect."},
        {{Entry{"a", ui}, Entry{" a ", ui}}, "Duplicate scroll view prefab key 'a'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new registry for each case, so nothing built or rejected earlier carries over; the
        // prefabs are shared and live until the reset after the loop.
        ScrollViewPrefabsRegistry registry;
        registry.entries = c.entries;
        try {
            // Checks the entries directly, without a lookup to set off the build.
            registry.ValidateOrThrow();
            ADD_FAILURE() << "no failure";
        } catch (const InvalidOperationError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    Engine::ResetForTests();
}

} // namespace
} // namespace ListTests
