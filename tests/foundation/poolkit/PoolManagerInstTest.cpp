/*
 * Checks the pool managers by what a caller can observe: which copy comes out, how many stay free,
 * what is logged and which objects get destroyed. The tests build on a fixture that resets the
 * engine, loads an empty scene and offers helpers for templates, bins and managers. Time moves
 * only when a test steps the frame loop, so trims, delays and clean-up after Destroy are driven by
 * hand. Unless a test sets its own number, a bin starts with five copies, and the expected free
 * counts follow from that.
 */
#include <gtest/gtest.h>

#include "foundation/poolkit/PoolManager.h"
#include "foundation/poolkit/PoolManagerInst.h"
#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/Template.h"
#include "platform/Engine/Time.h"

namespace {

using namespace Platform::Engine;
using PoolKit::PoolManagerInst;
using PoolKit::PoolRecycleBin;

// GoogleTest builds a fresh fixture object for each test, so the log capture and the scene state
// are not shared between tests. The objects handed out by reference belong to the engine, not to
// the fixture.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetForTests();
        // Both scenes are empty. Title is where a test starts, and Board exists so that a test can
        // change to another scene.
        SceneManager::RegisterScene("Title", [](Scene&) {});
        SceneManager::RegisterScene("Board", [](Scene&) {});
        SceneManager::LoadScene("Title");
    }
    void TearDown() override { ResetForTests(); }

    // A template object in the scene, kept inactive as a prototype.
    SceneObject& MakeTemplate(const std::string& name) {
        // The template's own setup does nothing; name and inactive state are set on the instance.
        // Because the prototype is inactive, an active copy proves that spawn switched it on.
        Template source{name, [](SceneObject&) {}};
        auto& prototype = Instantiate(source);
        prototype.SetName(name);
        prototype.SetActive(false);
        return prototype;
    }
    // The component takes the interval before the persist flag, the reverse of this helper. Bool
    // and float convert to each other silently, so swapping them here would still compile.
    PoolManagerInst& MakeManager(std::vector<std::shared_ptr<PoolRecycleBin>> bins = {}, bool persist = false,
                                 float cullInterval = 10) {
        return SceneObject::Create("pool").AddComponent<PoolManagerInst>(std::move(bins), cullInterval,
                                                                         persist);
    }
    std::shared_ptr<PoolRecycleBin> Bin(PoolManagerInst& manager, SceneObject& prefab) {
        // Giving the bin the manager's transform as root puts its free copies under the manager's
        // object. Bins built without this call have no root, and their free copies lie at the
        // scene's root.
        auto bin = std::make_shared<PoolRecycleBin>(Ref<Transform>(manager.GetTransform()));
        bin->prefab = Ref<SceneObject>(prefab);
        return bin;
    }
    // Eight copies made, five kept by trims at least 5 s apart, in a manager trimming every 10 s.
    std::shared_ptr<PoolRecycleBin> TrimmedBinOfEight(SceneObject& prefab) {
        auto bin = std::make_shared<PoolRecycleBin>();
        bin->prefab = Ref<SceneObject>(prefab);
        // The manager trims as it wakes. Eight copies are 3 above the kept 5, so two go at once
        // and callers start with 6 free.
        bin->instancesToPreallocate = 8;
        bin->cullExcessPrefabs = true;
        bin->cullInterval = 5;
        MakeManager({bin}, false, 10);
        return bin;
    }
    // Runs whole frames of half a second, so 11 s is 22 frames and a time between two steps rounds
    // up: 0.7 s runs two. The small tolerance keeps a rounding error in the sum from adding a
    // frame.
    void StepSeconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.5)
            FrameLoop::Step(0.5);
    }

    Platform::Log::Capture log;
};

TEST_F(PoolTest, FirstSpawnMakesFiveAndHandsOutOne) {
    auto& stick = MakeTemplate("Stick");
    auto& pool = MakeManager();
    SceneObject* copy = pool.spawn(stick, {1, 2, 0});
    ASSERT_NE(copy, nullptr);
    auto bin = pool.recycleBinForTemplate(stick);
    ASSERT_TRUE(bin);
    // Five copies were made and one is out, which leaves 4.
    EXPECT_EQ(bin->FreeCount(), 4u);
    EXPECT_EQ(copy->Name(), "Stick");
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_FLOAT_EQ(copy->GetTransform().Position().x, 1);
    EXPECT_EQ(pool.recycleBinForTemplateName("Stick"), bin);

    pool.despawn(copy);
    EXPECT_EQ(bin->FreeCount(), 5u);
    EXPECT_FALSE(copy->ActiveSelf());
    // The bin the manager made for itself uses the manager's object as root: a copy has no parent
    // while out and returns under that object.
    EXPECT_EQ(copy->Parent(), &pool.Object());
    EXPECT_EQ(pool.spawn("Stick"), copy) << "the last returned comes out first";
}

TEST_F(PoolTest, HardLimitCapsTheCopiesOut) {
    auto& stick = MakeTemplate("Stick");
    auto& pool = MakeManager();
    auto bin = Bin(pool, stick);
    bin->imposeHardLimit = true;
    bin->hardLimit = 5;
    // Starting with 2 below the limit of 5 makes the bin grow on the way, so the test covers
    // growth up to the limit as well as the refusal of the sixth copy.
    bin->instancesToPreallocate = 2;
    pool.manageRecycleBin(bin);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(pool.spawn(stick), nullptr) << i;
    EXPECT_EQ(pool.spawn(stick), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "a refusal is silent";
}

TEST_F(PoolTest, BinThatCannotGrowRefusesInsteadOfLooping) {
    struct Case {
        const char* name;
        int allocateIfEmpty;
        bool hardLimit;
        int limit;
    };
    // Each case blocks growth in its own way: the first allows copies but adds 0 at a time, the
    // second would add 1 but may have none. With nothing preallocated, spawn has to return null at
    // once in both.
    Case cases[] = {{"allocate none", 0, false, 5}, {"hard limit zero", 1, true, 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& prefab = MakeTemplate(std::string("Empty ") + c.name);
        auto& pool = MakeManager();
        auto bin = Bin(pool, prefab);
        bin->instancesToPreallocate = 0;
        bin->instancesToAllocateIfEmpty = c.allocateIfEmpty;
        bin->imposeHardLimit = c.hardLimit;
        bin->hardLimit = c.limit;
        pool.manageRecycleBin(bin);
        EXPECT_EQ(pool.spawn(prefab), nullptr);
    }
}

TEST_F(PoolTest, TrimmingTakesAboutHalfTheExcessPerInterval) {
    auto& stick = MakeTemplate("Stick");
    auto bin = TrimmedBinOfEight(stick);
    // The manager trims once as it wakes.
    EXPECT_EQ(bin->FreeCount(), 6u);
    StepSeconds(5);
    EXPECT_EQ(bin->FreeCount(), 6u) << "not before the manager's interval";
    // This brings the total to 11 s, past the manager's 10 s. The bin's own 5 s had already run
    // out at the check before, which shows that the manager's interval decides when a trim is
    // tried. The one copy left above 5 goes now.
    StepSeconds(6);
    EXPECT_EQ(bin->FreeCount(), 5u);
    StepSeconds(20);
    EXPECT_EQ(bin->FreeCount(), 5u) << "never below the kept count";
}

TEST_F(PoolTest, TrimmingAndTheFreeCountSkipCopiesDestroyedFromOutside) {
    auto& stick = MakeTemplate("Stick");
    auto bin = TrimmedBinOfEight(stick);
    ASSERT_EQ(bin->FreeCount(), 6u);
    // Two free copies go with their parent's clean-up, not through the bin.
    int destroyed = 0;
    // The bin has no root, so its free copies are found among the scene's root objects. The
    // template has the same name and is inactive too, so it is told apart by address.
    for (SceneObject* copy : SceneManager::GetActiveScene().GetRootObjects())
        if (destroyed < 2 && copy != &stick && copy->Name() == "Stick" && !copy->ActiveSelf()) {
            Destroy(*copy);
            ++destroyed;
        }
    ASSERT_EQ(destroyed, 2);
    FrameLoop::Step(0.1);
    EXPECT_EQ(bin->FreeCount(), 4u);
    // Eleven more seconds pass the manager's interval, so a trim is due, but 4 free copies are
    // already under the 5 to keep.
    StepSeconds(11);
    EXPECT_EQ(bin->FreeCount(), 4u) << "below the kept count, nothing more is trimmed";
}

TEST_F(PoolTest, DoubleDespawnWarnsOnceAndChangesNothing) {
    auto& stick = MakeTemplate("Stick");
    auto& pool = MakeManager();
    SceneObject* copy = pool.spawn(stick);
    pool.despawn(copy);
    pool.despawn(copy);
    auto bin = pool.recycleBinForTemplate(stick);
    // Had the second despawn counted, there would be 6 free copies and a spawned count of -1.
    EXPECT_EQ(bin->FreeCount(), 5u);
    EXPECT_EQ(bin->SpawnedCount(), 0);
    EXPECT_EQ(
        log.Texts(Platform::Log::Level::Warning),
        std::vector<std::string>{"[PoolRecycleBin] Попытка повторного despawn объекта 'Stick' (instanceID=" +
                                 std::to_string(copy->InstanceId()) + ")"});
}

TEST_F(PoolTest, TemplateOfTheSameNameReplacesTheBin) {
    auto& oldStick = MakeTemplate("Stick");
    auto& newStick = MakeTemplate("Stick");
    auto& pool = MakeManager();
    SceneObject* out = pool.spawn(oldStick);
    auto oldBin = pool.recycleBinForTemplate(oldStick);
    // References are taken while the copies are alive, because a plain pointer could not tell
    // later whether its object is gone. The one copy that is out is not among these 4.
    std::vector<Ref<SceneObject>> oldFree;
    for (SceneObject* child : pool.Object().Children())
        oldFree.emplace_back(child);
    ASSERT_EQ(oldFree.size(), 4u);

    // Bins are also found by name, so a second template called Stick cannot sit beside the first.
    // Spawning it removes the old bin and its free copies, while the copy already out stays alive.
    SceneObject* fresh = pool.spawn(newStick);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(log.Contains("remove bin from other bundle: Stick"));
    for (auto& ref : oldFree)
        EXPECT_TRUE(ref.IsMissing());
    EXPECT_EQ(pool.recycleBinForTemplate(oldStick), nullptr);
    EXPECT_EQ(pool.recycleBinForTemplateName("Stick"), pool.recycleBinForTemplate(newStick));
    EXPECT_EQ(pool.recycleBinCollection.size(), 1u);

    // A copy of the removed bin comes back: warned about and destroyed.
    log.Clear();
    Ref<SceneObject> stray(out);
    pool.despawn(out);
    EXPECT_TRUE(stray.IsMissing());
    EXPECT_EQ(log.Texts(Platform::Log::Level::Warning),
              std::vector<std::string>{"attempted to despawn go (Stick) but there is no recycle bin setup "
                                       "for it. Falling back to Destroy"});
    (void)oldBin;
}

TEST_F(PoolTest, UnknownNamesAndObjectsAreReported) {
    auto& pool = MakeManager();
    EXPECT_EQ(pool.spawn("Ghost"), nullptr);
    EXPECT_TRUE(log.Contains("attempted to spawn a SceneObject from recycle bin (Ghost) but there is no "
                             "recycle bin setup for it"));
    auto& loose = SceneObject::Create("loose");
    pool.despawn(&loose);
    EXPECT_TRUE(loose.IsDestroyed());
    // Nothing is checked afterwards; passing null just has to return.
    pool.despawn(nullptr);
}

TEST_F(PoolTest, DestroyedCopiesAreForgotten) {
    auto& stick = MakeTemplate("Stick");
    auto& pool = MakeManager();
    SceneObject* a = pool.spawn(stick);
    pool.spawn(stick);
    // Five copies exist but two have been handed out, so free copies that were never out are not
    // tracked.
    EXPECT_EQ(pool.TrackedCopyCount(), 2u);
    Destroy(*a);
    FrameLoop::Step(0.1);
    EXPECT_EQ(pool.TrackedCopyCount(), 1u);
}

TEST_F(PoolTest, SceneChangeDropsBinsThatDoNotPersist) {
    struct Case {
        const char* name;
        bool managerPersists;
        bool binPersists;
        bool binKept;
    };
    Case cases[] = {
        {"persistent manager, plain bin", true, false, false},
        {"persistent manager, persistent bin", true, true, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an engine without the manager and scene of the case before, so the
        // fixture's reset is run by hand inside the loop.
        TearDown();
        SetUp();
        auto& stick = MakeTemplate("Stick");
        // The template has to outlive the scene change, or a missing prefab could be mistaken for
        // a bin dropped by its persist setting.
        DontDestroyOnLoad(stick);
        auto bin = std::make_shared<PoolRecycleBin>();
        bin->prefab = Ref<SceneObject>(stick);
        bin->persistBetweenScenes = c.binPersists;
        auto& pool = MakeManager({bin}, c.managerPersists);
        Ref<PoolManagerInst> kept(pool);
        ASSERT_EQ(bin->FreeCount(), 5u);
        SceneManager::LoadScene("Board");
        // Stops the test before the reference is followed if the manager went with the old scene.
        ASSERT_FALSE(kept.IsMissing());
        EXPECT_EQ(kept->recycleBinForTemplateName("Stick") != nullptr, c.binKept);
        // Without a root the free copies lay at the old scene's root and went with it: a kept bin
        // counts only the copies that still exist.
        EXPECT_EQ(bin->FreeCount(), 0u);
    }
}

TEST_F(PoolTest, ManagerOfTheNewSceneKeepsItsBins) {
    SceneManager::LoadScene("Board");
    auto& stick = MakeTemplate("Stick");
    auto bin = std::make_shared<PoolRecycleBin>();
    bin->prefab = Ref<SceneObject>(stick);
    auto& pool = MakeManager({bin}, false);
    // The change from Title to Board reaches a manager that already lives in Board.
    SceneManager::ActiveSceneChanged().Raise("Title", "Board");
    EXPECT_EQ(pool.recycleBinForTemplateName("Stick"), bin);
    EXPECT_EQ(bin->FreeCount(), 5u);
}

TEST_F(PoolTest, DelayedDespawnWaitsForGameTime) {
    auto& stick = MakeTemplate("Stick");
    auto& pool = MakeManager();
    SceneObject* copy = pool.spawn(stick);
    // With a delay of 2 s, the 5 s at time scale 0 add nothing. After that the copy is still out
    // at 1.5 s and back at 2.5 s.
    pool.despawnAfterDelay(copy, 2.0f);
    Time::SetTimeScale(0);
    StepSeconds(5);
    EXPECT_TRUE(copy->ActiveSelf()) << "paused game time does not count";
    Time::SetTimeScale(1);
    StepSeconds(1.5);
    EXPECT_TRUE(copy->ActiveSelf());
    StepSeconds(1);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(pool.recycleBinForTemplate(stick)->FreeCount(), 5u);
}

TEST_F(PoolTest, StaticPoolServesBinsWithoutARoot) {
    auto& stick = MakeTemplate("Stick");
    auto& first = SceneObject::Create("static pool");
    first.AddComponent<PoolKit::PoolManager>();
    auto& second = SceneObject::Create("second pool");
    second.AddComponent<PoolKit::PoolManager>();
    // The first manager keeps its place as the shared instance; adding another one destroys the
    // object it was added to.
    EXPECT_TRUE(second.IsDestroyed());
    ASSERT_EQ(PoolKit::PoolManager::Instance(), first.GetComponent<PoolKit::PoolManager>());

    // A bin with no root of its own takes the shared manager's transform as parent, which is why
    // the first pool has to exist before this check.
    PoolRecycleBin rootless;
    EXPECT_EQ(rootless.Parent(), &first.GetTransform());
    SceneObject* copy = PoolKit::PoolManager::spawn(stick);
    ASSERT_NE(copy, nullptr);
    PoolKit::PoolManager::despawnAfterDelay(copy, 1);
    StepSeconds(1.5);
    EXPECT_FALSE(copy->ActiveSelf());
    Destroy(first);
    // The instance is checked one frame after Destroy, and must then be null instead of pointing
    // at the dead manager.
    FrameLoop::Step(0.1);
    EXPECT_EQ(PoolKit::PoolManager::Instance(), nullptr);
}

} // namespace
