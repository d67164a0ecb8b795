// The order of component callbacks for each way an object comes to life or goes away.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Core/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/SceneObject.h"
#include "tests/platform/Engine/EngineFixture.h"

using namespace Platform::Engine;

namespace {

// Filled by Probe and by Mark, so engine callbacks and the test's own steps form one sequence. It
// outlives each test, so it has to be cleared before each run, or older entries would spoil the
// comparison.
std::vector<std::string> events;

class Probe : public Component {
public:
    explicit Probe(std::string label) : label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Runs after the note, so whatever the hook triggers is logged behind this "Update".
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

    // May stay empty. Update tests it first, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> onUpdate;

private:
    // Label "host" and callback "Update" give "host.Update"; without a label the bare callback
    // name is logged.
    void Note(const char* what) { events.push_back(label_.empty() ? what : label_ + "." + what); }
    std::string label_;
};

// The leading bar keeps the test's markers apart from callback names: "added" is logged as
// "|added".
void Mark(std::string marker) {
    events.push_back("|" + std::move(marker));
}
// The marker follows the step, so everything the step does, its end-of-frame destruction included,
// is logged ahead of "|frame".
void Frame() {
    FrameLoop::Step(1.0 / 60);
    Mark("frame");
}

class LifecycleTest : public EngineTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        events.clear();
    }
};

TEST_F(LifecycleTest, CallbackOrderForEachWayAnObjectComesAndGoes) {
    // The whole log is compared with expected, so an extra callback fails a row just as a missing
    // or misplaced one does.
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"created active: creation and enable inside the add, start before the first update",
         [] {
             // The second frame is there to show that Start isn't repeated.
             auto& obj = SceneObject::Create("A");
             obj.AddComponent<Probe>("");
             Mark("added");
             Frame();
             Frame();
         },
         {"Awake", "OnEnable", "|added", "Start", "Update", "LateUpdate", "|frame", "Update", "LateUpdate",
          "|frame"}},
        {"created inactive, then activated",
         [] {
             auto& obj = SceneObject::Create("A");
             // Has to precede the add, which would otherwise wake the component at once.
             // Activation later runs Awake and OnEnable inside SetActive, while Start still waits
             // for the next frame.
             obj.SetActive(false);
             obj.AddComponent<Probe>("");
             Mark("added");
             Frame();
             obj.SetActive(true);
             Mark("activated");
             Frame();
         },
         {"|added", "|frame", "Awake", "OnEnable", "|activated", "Start", "Update", "LateUpdate", "|frame"}},
        {"a child wakes when its inactive parent is activated",
         [] {
             auto& parent = SceneObject::Create("P");
             parent.SetActive(false);
             auto& child = SceneObject::Create("C", &parent);
             // The child gets its component first, yet the parent's is expected to wake first:
             // waking goes down the hierarchy, not by order of adding. The child is never
             // deactivated itself; the parent's state alone keeps it asleep.
             child.AddComponent<Probe>("child");
             parent.AddComponent<Probe>("parent");
             Mark("built");
             parent.SetActive(true);
         },
         {"|built", "parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}},
        {"a component added during another's update wakes inside the add and starts next frame",
         [] {
             auto& obj = SceneObject::Create("A");
             auto& host = obj.AddComponent<Probe>("host");
             host.onUpdate = [&obj, &host] {
                 host.onUpdate = nullptr;
                 obj.AddComponent<Probe>("late");
                 Mark("added");
             };
             // "late" wakes in the middle of this frame's updates but gets neither Update nor
             // LateUpdate in it. In the second frame its Start comes before host's Update.
             Frame();
             Frame();
         },
         {"host.Awake", "host.OnEnable", "host.Start", "host.Update", "late.Awake", "late.OnEnable", "|added",
          "host.LateUpdate", "|frame", "late.Start", "host.Update", "late.Update", "host.LateUpdate",
          "late.LateUpdate", "|frame"}},
        {"destroyed mid-frame: missing at once, destruction at the end of the frame",
         [] {
             auto& a = SceneObject::Create("A");
             auto& b = SceneObject::Create("B");
             auto& killer = a.AddComponent<Probe>("a");
             b.AddComponent<Probe>("b");
             // Captured by value in the hook below, which can then ask about b after destroying
             // it.
             Ref<SceneObject> bRef(b);
             // Gets Start and one ordinary update of both objects out of the way before the hook
             // is set.
             Frame();
             // Runs inside a's Update, before b's turn: b gets no Update or LateUpdate in this
             // frame, and its OnDisable and OnDestroy follow a's LateUpdate.
             killer.onUpdate = [bRef] {
                 Destroy(bRef.Get());
                 Mark(bRef.IsMissing() ? "b missing" : "b present");
             };
             // Stepped without a marker, so the expected list ends with b's destruction.
             FrameLoop::Step(1.0 / 60);
         },
         {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update",
          "a.LateUpdate", "b.LateUpdate", "|frame", "a.Update", "|b missing", "a.LateUpdate", "b.OnDisable",
          "b.OnDestroy"}},
        {"disabled component: no updates, enable and disable callbacks",
         [] {
             auto& obj = SceneObject::Create("A");
             auto& p = obj.AddComponent<Probe>("");
             // Logs OnDisable at once. Enabling again repeats OnEnable but not Awake, and Start,
             // which the disabled frame didn't run, comes in the frame after.
             p.SetEnabled(false);
             Frame();
             p.SetEnabled(true);
             Frame();
         },
         {"Awake", "OnEnable", "OnDisable", "|frame", "OnEnable", "Start", "Update", "LateUpdate", "|frame"}},
        {"edit mode: destruction is immediate",
         [] {
             // Outside play mode Destroy runs OnDisable and OnDestroy before it returns, so both
             // stand ahead of "|destroyed" and no frame is needed.
             Application::SetPlaying(false);
             auto& obj = SceneObject::Create("A");
             obj.AddComponent<Probe>("");
             Destroy(obj);
             Mark("destroyed");
         },
         {"Awake", "OnEnable", "OnDisable", "OnDestroy", "|destroyed"}},
        {"an object that never woke is destroyed without callbacks",
         [] {
             auto& obj = SceneObject::Create("A");
             obj.SetActive(false);
             obj.AddComponent<Probe>("");
             // The probe never had its Awake, so it gets no OnDisable or OnDestroy either.
             Destroy(obj);
             Frame();
         },
         {"|frame"}},
        {"destroying one component leaves the others running",
         [] {
             auto& obj = SceneObject::Create("A");
             obj.AddComponent<Probe>("x");
             auto& y = obj.AddComponent<Probe>("y");
             Frame();
             // y gets no further updates from here on, but its OnDisable and OnDestroy wait for
             // the end of the next frame, after x's LateUpdate.
             Destroy(y);
             Frame();
         },
         {"x.Awake", "x.OnEnable", "y.Awake", "y.OnEnable", "x.Start", "y.Start", "x.Update", "y.Update",
          "x.LateUpdate", "y.LateUpdate", "|frame", "x.Update", "x.LateUpdate", "y.OnDisable", "y.OnDestroy",
          "|frame"}},
        {"application quit reaches woken components once",
         [] {
             auto& obj = SceneObject::Create("A");
             obj.AddComponent<Probe>("");
             auto& asleep = SceneObject::Create("B");
             asleep.SetActive(false);
             asleep.AddComponent<Probe>("asleep");
             // Called twice to show that the second call doesn't repeat the callback. No frame
             // runs, so Start is not expected, and the sleeping component gets nothing.
             Application::Quit();
             Application::Quit();
             Mark(Application::QuitRequested() ? "quit" : "running");
         },
         {"Awake", "OnEnable", "OnApplicationQuit", "|quit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a reset engine, so objects of the row before can't add callbacks.
        // The log is cleared after the reset, which drops anything the reset itself may cause to
        // be logged.
        Platform::Engine::ResetForTests();
        Application::SetPersistentDataPath(dir_ / "data");
        events.clear();
        c.run();
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(LifecycleTest, DestroyTokenIsCancelledBeforeOnDestroy) {
    // Reports how the token stands while OnDestroy is running. The pointer is used unchecked, so
    // it must be set before the object is destroyed.
    struct Watcher : Component {
        bool* out = nullptr;
        void OnDestroy() override { *out = DestroyToken().IsCancellationRequested(); }
    };
    bool cancelled = false;
    auto& obj = SceneObject::Create("A");
    auto& w = obj.AddComponent<Watcher>();
    w.out = &cancelled;
    // Taken while the component is alive and held apart from it, so it can still be read once the
    // component is gone.
    auto token = w.DestroyToken();
    Destroy(obj);
    // In play mode Destroy only schedules the work, so the token stays uncancelled until the frame
    // ends.
    EXPECT_FALSE(token.IsCancellationRequested());
    FrameLoop::Step(0.1);
    EXPECT_TRUE(token.IsCancellationRequested());
    // Set from within OnDestroy, so it proves the order: had the token been cancelled afterwards,
    // it would be false.
    EXPECT_TRUE(cancelled);
}

TEST_F(LifecycleTest, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Has to exist before the step to catch the message logged during it.
    Platform::Log::Capture log;
    auto& obj = SceneObject::Create("Bad");
    obj.AddComponent<Thrower>();
    // Added behind the throwing component on the same object, so it shows whether the frame gets
    // past the exception.
    obj.AddComponent<Probe>("after");
    FrameLoop::Step(0.1);
    EXPECT_TRUE(log.Contains("Exception in Update of 'Bad': boom"));
    EXPECT_EQ(events.back(), "after.LateUpdate");
}

} // namespace
