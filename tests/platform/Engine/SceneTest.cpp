// Scene loading, objects kept across loads, the active-scene event, async progress and instance ids.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/SceneObject.h"
#include "tests/platform/Engine/EngineFixture.h"

using namespace Platform::Engine;

namespace {

// Reports its destruction through a counter owned by the test and remembers what its field held
// when it woke.
struct Counter : Component {
    // Optional: while it is null, OnDestroy counts nothing.
    int* destroyed = nullptr;
    std::string seenInAwake;
    std::string field;
    // A value assigned after Awake changes field but not this copy, which is how the tests tell
    // the two orders apart.
    void Awake() override { seenInAwake = field; }
    void OnDestroy() override {
        if (destroyed != nullptr)
            ++*destroyed;
    }
};

class SceneTest : public EngineTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Registering only stores the builder; the root object appears when the scene is loaded.
        // Loading "Title" creates "TitleRoot", and "Board" creates "BoardRoot".
        for (const char* name : {"Title", "Board"})
            SceneManager::RegisterScene(name,
                                        [name](Scene&) { SceneObject::Create(std::string(name) + "Root"); });
    }
};

TEST_F(SceneTest, ActiveSceneChangedNamesOldAndNewOnFirstAndSecondLoad) {
    std::vector<std::pair<std::string, std::string>> changes;
    // Subscribed before any load, so the first change is recorded too.
    SceneManager::ActiveSceneChanged().Subscribe(
        [&](const std::string& from, const std::string& to) { changes.emplace_back(from, to); });
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "");
    ASSERT_TRUE(SceneManager::LoadScene("Title"));
    ASSERT_TRUE(SceneManager::LoadScene("Board"));
    std::vector<std::pair<std::string, std::string>> expected = {{"", "Title"}, {"Title", "Board"}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Board");
}

TEST_F(SceneTest, ObjectsKeptAcrossALoadSurviveAndOthersAreDestroyed) {
    ASSERT_TRUE(SceneManager::LoadScene("Title"));
    int destroyed = 0;
    auto& kept = SceneObject::Create("Kept");
    auto& keptChild = SceneObject::Create("KeptChild", &kept);
    auto& lost = SceneObject::Create("Lost");
    // The parent and its child share one counter, so the total of 2 means one OnDestroy for each.
    lost.AddComponent<Counter>().destroyed = &destroyed;
    auto& lostChild = SceneObject::Create("LostChild", &lost);
    lostChild.AddComponent<Counter>().destroyed = &destroyed;
    // Given only the parent; the child is kept along with it.
    DontDestroyOnLoad(kept);
    // The plain references to lost objects can't be used after the load, so all later checks go
    // through these.
    Ref<SceneObject> keptRef(kept), keptChildRef(keptChild), lostRef(lost), lostChildRef(lostChild);
    Ref<SceneObject> titleRoot(SceneObject::Find("TitleRoot"));
    // Without this check a name that was never found could pass for a destroyed object below.
    ASSERT_TRUE(titleRoot);

    ASSERT_TRUE(SceneManager::LoadScene("Board"));

    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(keptChildRef);
    // Compares addresses: the kept object now belongs to the separate scene for kept objects, not
    // to "Board".
    EXPECT_EQ(&keptRef->GetScene(), &SceneManager::DontDestroyOnLoadScene());
    EXPECT_TRUE(lostRef.IsMissing());
    EXPECT_TRUE(lostChildRef.IsMissing());
    EXPECT_TRUE(titleRoot.IsMissing());
    EXPECT_EQ(destroyed, 2); // outside a frame the old scene goes before the new one is built
    EXPECT_NE(SceneObject::Find("BoardRoot"), nullptr);
    EXPECT_EQ(SceneObject::Find("Kept"), keptRef.Get());
}

TEST_F(SceneTest, ALoadInsideAFrameDestroysTheOldSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(SceneManager::LoadScene("Title"));
    int destroyed = 0;
    // The flag is set before the load, so a further Update would not ask for another one.
    struct Loader : Component {
        bool done = false;
        void Update() override {
            if (!done) {
                done = true;
                SceneManager::LoadScene("Board");
            }
        }
    };
    auto& obj = SceneObject::Create("Loader");
    obj.AddComponent<Counter>().destroyed = &destroyed;
    obj.AddComponent<Loader>();
    Ref<SceneObject> ref(obj);
    std::vector<std::string> unloaded;
    // Subscribed after "Title" was loaded, so the unloading of "Title" is the one event expected.
    SceneManager::SceneUnloaded().Subscribe([&](const std::string& n) { unloaded.push_back(n); });
    // One step covers both the load inside Update and the destruction at its end, so the old
    // object is gone when it returns.
    FrameLoop::Step(0.1);
    EXPECT_TRUE(ref.IsMissing());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(unloaded, std::vector<std::string>{"Title"});
}

TEST_F(SceneTest, SceneObjectsWakeAfterTheBuilderSetTheirFields) {
    SceneManager::RegisterScene("Fields", [](Scene&) {
        auto& c = SceneObject::Create("Holder").AddComponent<Counter>();
        // Set after AddComponent has returned. If the component woke inside the add, as it does on
        // an active object outside a builder, Awake would have seen the field unset.
        c.field = "set by builder";
    });
    ASSERT_TRUE(SceneManager::LoadScene("Fields"));
    auto* c = FindObjectOfType<Counter>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->seenInAwake, "set by builder");
}

TEST_F(SceneTest, AsyncLoadProgressReachesOneThenCompletes) {
    auto op = SceneManager::LoadSceneAsync("Board");
    ASSERT_NE(op, nullptr);
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    // The first sample is taken before any frame. The loop allows four frames but stops when the
    // operation is done, so three expected values mean two frames: 0.9 after the first, 1 after
    // the second.
    std::vector<float> progress{op->Progress()};
    for (int i = 0; i < 4 && !op->IsDone(); ++i) {
        FrameLoop::Step(1.0 / 60);
        progress.push_back(op->Progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.9f, 1.0f}));
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Board");
    bool late = false;
    // On a finished operation the callback runs inside this call, without waiting for a frame.
    op->OnCompleted([&] { late = true; });
    EXPECT_TRUE(late);
}

TEST_F(SceneTest, AsyncLoadWaitsWhileActivationIsHeldBack) {
    auto op = SceneManager::LoadSceneAsync("Board");
    // Progress stops at 0.9 however many frames pass, and the active scene stays as it was. Once
    // activation is allowed, a single frame completes the load.
    op->SetAllowSceneActivation(false);
    FrameLoop::StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "");
    op->SetAllowSceneActivation(true);
    FrameLoop::Step(0.1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Board");
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNotLoaded) {
    Platform::Log::Capture log;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // The async form reports failure with a null operation, so callers have to check it before
    // use.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded because it has not been registered."));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "");
}

TEST_F(SceneTest, InstanceIdsAreUniqueAcrossManyCreationsAndDestructions) {
    // A set drops duplicates, so its size equals the number made only if no id is repeated: 3
    // rounds of 300 objects with 3 ids each make 2700.
    std::set<std::int64_t> ids;
    std::size_t made = 0;
    for (int round = 0; round < 3; ++round) {
        std::vector<SceneObject*> batch;
        for (int i = 0; i < 300; ++i) {
            auto& obj = SceneObject::Create("o");
            auto& c = obj.AddComponent<Counter>();
            ids.insert(obj.InstanceId());
            ids.insert(c.InstanceId());
            // The transform has an id of its own, counted beside those of the object and the
            // component.
            ids.insert(obj.GetTransform().InstanceId());
            made += 3;
            batch.push_back(&obj);
        }
        for (SceneObject* o : batch)
            Destroy(o);
        // Completes the destruction before the next round, so that round would reveal ids taken
        // over from destroyed objects.
        FrameLoop::Step(0.1);
        SceneManager::LoadScene("Title");
    }
    EXPECT_EQ(ids.size(), made);
    // Zero is never given to an object or component.
    EXPECT_EQ(ids.count(0), 0u);
}

} // namespace
