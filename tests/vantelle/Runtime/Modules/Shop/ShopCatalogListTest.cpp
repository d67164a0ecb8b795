/*
 * Tests the shop list as a whole, from catalog rows through the adapter and the binder to the row
 * views, and back from a row's button to the action controller. SetUp builds the parts but leaves
 * the shop inactive, so a test can still edit the rows before Start activates the shop and the
 * binder. From then on, signals of the controller and the catalog reach the list as
 * ScrollViewChange values, which the fixture also collects. Some tests skip Start and question the
 * adapter directly.
 */
#include "platform/Async/FrameTaskSource.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"
#include "tests/vantelle/Runtime/Modules/ScrollView/ListFixture.h"
#include "vantelle/Runtime/Modules/ScrollView/VirtualizedScrollViewBinder.h"
#include "vantelle/Runtime/Modules/Shop/IShopCatalogSource.h"
#include "vantelle/Runtime/Modules/Shop/ShopActionController.h"
#include "vantelle/Runtime/Modules/Shop/ShopOfferRowView.h"
#include "vantelle/Runtime/Modules/Shop/ShopScrollViewAdapter.h"

namespace ListTests {
namespace {

using namespace Marrowfen::Vantelle::Modules::Shop;
using Marrowfen::Vantelle::ScrollView::ScrollViewChange;
using Marrowfen::Vantelle::ScrollView::ScrollViewPrefabsRegistry;
using Marrowfen::Vantelle::ScrollView::VirtualizedScrollAlignment;
using Marrowfen::Vantelle::ScrollView::VirtualizedScrollViewBinder;

// Leaves attempts open until a test settles them through sources, indexed by order of arrival. The
// stop token is ignored, so a cancellation does not settle a source.
class HeldExecutor : public IShopActionExecutor {
public:
    Async::FrameTask<ShopActionOutcome> ExecuteAsync(ShopActionAttempt, Async::StopToken) override {
        sources.emplace_back();
        return sources.back().Task();
    }
    std::vector<Async::FrameTaskSource<ShopActionOutcome>> sources;
};

// Editing rows notifies no one: a test raises the changed signal itself when a running list should
// follow, while edits made before Start need no signal. Being a component lets it sit on the same
// scene object as the adapter.
class Catalog : public Engine::Component, public IShopCatalogSource {
public:
    Engine::Signal<const ShopCatalogChange&>& Changed() override { return changed; }
    int Count() const override { return static_cast<int>(rows.size()); }
    ShopRowSnapshotPtr GetRow(int index) const override { return rows.at(index); }

    std::vector<ShopRowSnapshotPtr> rows;
    Engine::Signal<const ShopCatalogChange&> changed;
};

// Makes a state that shows "ready" while idle and "buying" while its action runs. The action gets
// the state's own offer id, because the state refuses a mismatch; without an action the pointer is
// null.
std::shared_ptr<const ShopOfferViewState> OfferState(const std::string& offerId, bool withAction = true,
                                                     bool interactable = true, bool loading = false) {
    auto action = withAction ? std::make_shared<ShopActionRequest>(offerId, "buy") : nullptr;
    return std::make_shared<ShopOfferViewState>(offerId, "Title " + offerId, "$1", interactable, action,
                                                nullptr, "", "ready", "buying", "", "", loading);
}

// The members are public because table cases reach them through a reference to this class, which
// protected access would not allow from a derived test.
class ShopCatalogListTest : public ListFixture {
public:
    void SetUp() override {
        ListFixture::SetUp();
        // Built anew although the members have initial values, because the validation test runs
        // SetUp repeatedly: a kept registry would collect repeated entries, and a controller
        // cleared by one case would stay null.
        registry = std::make_shared<ScrollViewPrefabsRegistry>();
        controller = std::make_shared<ShopActionController>(executor);
        registry->entries.push_back(ScrollViewPrefabsRegistry::Entry{"offer", MakeOfferTemplate(120)});
        shop = &SceneObject::Create("Shop");
        // Stays inactive while it is put together, so the adapter does not start work before its
        // registry and controller are set.
        shop->SetActive(false);
        // Neither SetUp nor Start hands the catalog to the adapter; what links the two is the
        // shared scene object.
        catalog = &shop->AddComponent<Catalog>();
        adapter = &shop->AddComponent<ShopScrollViewAdapter>();
        adapter->prefabsRegistry = registry;
        for (int i = 0; i < 20; ++i)
            catalog->rows.push_back(ShopRowSnapshot::Offer("row" + std::to_string(i), "offer",
                                                           OfferState("o" + std::to_string(i))));
    }

    void Start() {
        // The controller goes in before the shop is activated, and the binder too stays inactive
        // until its references are set. The adapter serves as data source, type provider and
        // height provider at once.
        adapter->Construct(controller);
        shop->SetActive(true);
        SceneObject& binderObject = SceneObject::Create("Binder");
        binderObject.SetActive(false);
        auto& binder = binderObject.AddComponent<VirtualizedScrollViewBinder>();
        binder.scrollView = list;
        binder.dataSource = adapter;
        binder.typeProvider = adapter;
        binder.heightProvider = adapter;
        binder.prefabsRegistry = registry;
        binderObject.SetActive(true);
        // Subscribed last, so the vector holds just what happens after start-up.
        adapter->Changed().Subscribe([this](const ScrollViewChange& change) { changes.push_back(change); });
    }

    Ref<SceneObject> MakeOfferTemplate(float height) {
        Engine::Template source{"Offer",
                                [height](SceneObject& root) {
                                    // The adapter falls back on this height for a row without a
                                    // preferred one. The tests use 120 for a normal template and 0
                                    // for one that gives no valid height.
                                    root.GetUIRect()->SetSizeDelta({0, height});
                                    auto& view = root.AddComponent<ShopOfferRowView>();
                                    // Status() reads the first Text found below the row, so the
                                    // status child has to be created before the name.
                                    view.statusText =
                                        &SceneObject::CreateUI("Status", &root).AddComponent<UI::Text>();
                                    view.entryName =
                                        &SceneObject::CreateUI("Name", &root).AddComponent<UI::Text>();
                                    SceneObject::CreateUI("Buy", &root).AddComponent<UI::Button>();
                                },
                                true};
        return Engine::Instantiate(source, stash);
    }

    // Returns null for a row that is not realized. Status() and Buy() use the result unchecked, so
    // they need an index among the realized rows, such as 0 to 3 right after Start.
    SceneObject* Row(int index) {
        SceneObject* item = nullptr;
        return list->TryGetActiveItem(index, item) ? item : nullptr;
    }
    std::string Status(int index) { return Row(index)->GetComponentInChildren<UI::Text>()->text(); }
    UI::Button& Buy(int index) { return *Row(index)->GetComponentInChildren<UI::Button>(); }

    Async::UnobservedFailureRecorder failures;
    std::shared_ptr<ScrollViewPrefabsRegistry> registry = std::make_shared<ScrollViewPrefabsRegistry>();
    std::shared_ptr<HeldExecutor> executor = std::make_shared<HeldExecutor>();
    std::shared_ptr<ShopActionController> controller = std::make_shared<ShopActionController>(executor);
    SceneObject* shop = nullptr;
    Catalog* catalog = nullptr;
    ShopScrollViewAdapter* adapter = nullptr;
    std::vector<ScrollViewChange> changes;
};

TEST_F(ShopCatalogListTest, ShowsTheCatalogueThroughTheBinder) {
    Start();
    EXPECT_EQ(list->ItemCount(), 20);
    // Twenty rows of 120 from the template, as these snapshots name no height of their own.
    EXPECT_FLOAT_EQ(list->ContentHeight(), 2400);
    EXPECT_EQ(Row(0)->GetComponent<ShopOfferRowView>()->entryName->text(), "Title o0");
    EXPECT_EQ(Status(0), "ready");
    EXPECT_TRUE(Buy(0).interactable);
}

TEST_F(ShopCatalogListTest, ActionStateRebindsEveryRowFromTheOffersFirstToItsLast) {
    // Rows 1 and 3 show the same offer under different row ids: a row id has to be unique, but an
    // offer may appear more than once.
    catalog->rows[1] = ShopRowSnapshot::Offer("dup-a", "offer", OfferState("x"));
    catalog->rows[3] = ShopRowSnapshot::Offer("dup-b", "offer", OfferState("x"));
    Start();
    log->Clear();
    Buy(1).onClick.Raise();
    ASSERT_EQ(changes.size(), 1u);
    // One change spans from the offer's first row to its last: start 1, count 3. Row 2 lies in
    // between but belongs to another offer, so it keeps its "ready" text.
    EXPECT_EQ(changes[0], ScrollViewChange::Items(1, 3));
    EXPECT_EQ(Status(1), "buying");
    EXPECT_EQ(Status(2), "ready");
    EXPECT_EQ(Status(3), "buying");
    EXPECT_FALSE(Buy(1).interactable);
    EXPECT_FALSE(Buy(3).interactable);

    // Ending the attempt raises just one more change, although the controller signals both a state
    // and a completion.
    executor->sources[0].TrySetResult(ShopActionOutcome::Success());
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(Status(1), "ready");
    EXPECT_TRUE(Buy(3).interactable);
}

TEST_F(ShopCatalogListTest, CatalogueChangesReloadWithTheirAnchorChoice) {
    Start();
    struct Case {
        ShopCatalogChange change;
        float expectedOffset;
    };
    // Row 10 starts at 1200 and is placed 30 above the top edge, so a kept anchor gives 1230. The
    // extra rows go to the end and do not shift it. Passing true keeps the anchor, while false and
    // Reset return to the start.
    const Case cases[] = {
        {ShopCatalogChange::Structure(true), 1230},
        {ShopCatalogChange::Structure(false), 0},
        {ShopCatalogChange::Layout(true), 1230},
        {ShopCatalogChange::Reset(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.change.Kind()));
        list->ScrollToIndex(10, VirtualizedScrollAlignment::Start, -30);
        // The size goes into the row id, giving extra20, extra21 and so on, because duplicate row
        // ids are refused.
        catalog->rows.push_back(ShopRowSnapshot::Offer("extra" + std::to_string(catalog->rows.size()),
                                                       "offer", OfferState("extra")));
        catalog->changed.Raise(c.change);
        EXPECT_EQ(list->ItemCount(), catalog->Count());
        EXPECT_FLOAT_EQ(Offset(), c.expectedOffset);
    }
}

TEST_F(ShopCatalogListTest, NewControllerMovesTheSubscriptionQuietly) {
    Start();
    auto otherExecutor = std::make_shared<HeldExecutor>();
    auto other = std::make_shared<ShopActionController>(otherExecutor);
    // Swapping controllers raises no change by itself. The same offer o0 is then requested from
    // both, so silence after the first request shows that the old subscription is gone, not that
    // the offer is unknown.
    adapter->Construct(other);
    EXPECT_TRUE(changes.empty());
    controller->TryRequest(std::make_shared<ShopActionRequest>("o0", "buy"));
    EXPECT_TRUE(changes.empty());
    other->TryRequest(std::make_shared<ShopActionRequest>("o0", "buy"));
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ShopCatalogListTest, OfferButtonIsInteractableOnlyForAReadyAction) {
    // Rows 0 to 2 each fail one condition: no action, still loading, not interactable. Row 3 keeps
    // its default state and shows that the button can be usable.
    catalog->rows[0] = ShopRowSnapshot::Offer("a", "offer", OfferState("a", false));
    catalog->rows[1] = ShopRowSnapshot::Offer("b", "offer", OfferState("b", true, true, true));
    catalog->rows[2] = ShopRowSnapshot::Offer("c", "offer", OfferState("c", true, false));
    Start();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Buy(i).interactable);
    }
    EXPECT_TRUE(Buy(3).interactable);

    // A recycled row's button is unhooked.
    UI::Button& button = Buy(3);
    // Raising the click after the recycle would start an attempt, and so add a source, if a
    // handler were left behind. On a pooled row reused for another offer, such a handler would act
    // for the wrong one.
    Row(3)->GetComponent<ShopOfferRowView>()->OnRecycle();
    button.onClick.Raise();
    EXPECT_TRUE(executor->sources.empty());
}

TEST_F(ShopCatalogListTest, HeightComesFromTheSnapshotElseTheTemplate) {
    // The preferred height of 300 wins over the template, "plain" falls back to the template's
    // 120, and "flat" has neither, because its template is 0 high.
    catalog->rows = {ShopRowSnapshot::Offer("tall", "offer", OfferState("a"), 300),
                     ShopRowSnapshot::Offer("plain", "offer", OfferState("b")),
                     ShopRowSnapshot::Offer("flat", "flat", OfferState("c"))};
    registry->entries.push_back(ScrollViewPrefabsRegistry::Entry{"flat", MakeOfferTemplate(0)});
    // Passes the catalog, controller and registry in directly, so the adapter answers without an
    // active shop or a bound list.
    adapter->Configure(catalog, controller, registry);
    EXPECT_FLOAT_EQ(adapter->GetHeight(0), 300);
    EXPECT_FLOAT_EQ(adapter->GetHeight(1), 120);
    try {
        adapter->GetHeight(2);
        ADD_FAILURE() << "no failure";
    } catch (const InvalidOperationError& e) {
        EXPECT_EQ(std::string(e.what()), "Shop row 'flat' has no valid preferred or prefab height.");
    }
    // Index 3 is one past the end. The std::out_of_range that Catalog::GetRow would throw does not
    // satisfy this check.
    EXPECT_THROW(adapter->GetHeight(3), ArgumentOutOfRangeError);
}

TEST_F(ShopCatalogListTest, ValidationNamesTheFirstProblem) {
    struct Case {
        const char* name;
        std::function<void(ShopCatalogListTest&)> arrange;
        std::string message;
    };
    const Case cases[] = {
        {"duplicate row id",
         [](ShopCatalogListTest& t) {
             t.catalog->rows[5] = ShopRowSnapshot::Offer("row2", "offer", OfferState("z"));
         },
         "Duplicate shop row id 'row2'."},
        {"unknown type",
         [](ShopCatalogListTest& t) {
             t.catalog->rows[4] = ShopRowSnapshot::Offer("r", "banner", OfferState("z"));
         },
         "No shop row prefab is registered for type 'banner'."},
        {"null row", [](ShopCatalogListTest& t) { t.catalog->rows[7] = nullptr; },
         "Shop catalog returned a null row at index 7."},
        {"no controller", [](ShopCatalogListTest& t) { t.controller.reset(); },
         "Shop action controller is not configured."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the catalog and adapter, so the broken row of one case does not reach the next.
        // The framework has already run SetUp once before the first round.
        SetUp();
        c.arrange(*this);
        // Comes after arrange because the last case clears the controller. Construct accepts the
        // null pointer, and ValidateOrThrow is what reports it.
        adapter->Construct(controller);
        try {
            adapter->ValidateOrThrow();
            ADD_FAILURE() << "no failure";
        } catch (const InvalidOperationError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        TearDown();
    }
}

TEST(ShopRecordsTest, SnapshotsAndOfferStatesCheckTheirIdentity) {
    auto failure = [](auto&& make) -> std::string {
        try {
            make();
        } catch (const InvalidArgumentError& e) {
            return e.Parameter() + ": " + e.Message();
        } catch (const ArgumentOutOfRangeError& e) {
            return e.Parameter();
        } catch (const ArgumentNullError& e) {
            return e.Parameter();
        }
        return "no failure";
    };
    EXPECT_EQ(failure([] { ShopRowSnapshot(" ", "offer", "", {}); }),
              "rowId: Shop row identity is required.");
    EXPECT_EQ(failure([] { ShopRowSnapshot("r", "", "", {}); }), "typeKey: Shop row type key is required.");
    // NaN compares false with every number, so a plain test for a negative height would let it
    // through.
    EXPECT_EQ(failure([] { ShopRowSnapshot("r", "t", "", {}, std::nanf("")); }), "preferredHeight");
    EXPECT_EQ(failure([] { ShopRowSnapshot::Offer("r", "t", nullptr); }), "offer");
    EXPECT_EQ(failure([] {
                  ShopOfferViewState("a", "", "", true, std::make_shared<ShopActionRequest>("b", "buy"));
              }),
              "action: Shop action and view state must use the same offer identity.");
    // The row id and type key are trimmed, a blank offer id is allowed and becomes empty, and a
    // negative height turns into 0 instead of being refused.
    ShopRowSnapshot row(" r ", " t ", "  ", {}, -5);
    EXPECT_EQ(row.RowId(), "r");
    EXPECT_EQ(row.TypeKey(), "t");
    EXPECT_EQ(row.OfferId(), "");
    EXPECT_EQ(row.PreferredHeight(), 0);
    EXPECT_THROW(ShopCatalogChange::Items(0, -2), ArgumentOutOfRangeError);
}

} // namespace
} // namespace ListTests
