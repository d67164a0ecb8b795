/*
 * Checks which component becomes the instance for several singleton bases, what happens to
 * duplicates, and when the lifecycle hooks run. The probe classes report their hooks through one
 * shared set of counters, so a test can tell a reused instance from a newly set up one. SetUp
 * resets the engine before it registers and loads scenes, and zeroes the counters so that each
 * test counts from nothing. Duplicates are expected to be gone as soon as they are added, without
 * a frame step.
 */
#include <gtest/gtest.h>

#include "foundation/appkit/Runtime/XSceneSingleton/AbstractAppUnit.h"
#include "foundation/appkit/Runtime/XSceneSingleton/AbstractLazySingleton.h"
#include "foundation/appkit/Runtime/XSceneSingleton/CameraXSingleton.h"
#include "foundation/appkit/Runtime/XSceneSingleton/DontDestroyOnLoadSingleton.h"
#include "foundation/appkit/Runtime/XSceneSingleton/SimpleSingleton.h"
#include "foundation/appkit/Runtime/XSceneSingleton/XScenesSingleton.h"
#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/SceneManager.h"

namespace Probe {

// Hook tallies shared by the probes below. Assigning an empty value in SetUp brings them all back
// to zero.
struct Counts {
    int setup = 0;
    int created = 0;
    int loaded = 0;
    int init = 0;
};
inline Counts counts;

// The class name is part of what is tested: it appears in the name of the object made on demand,
// "[LazyProbe]*lazy".
class LazyProbe : public App::AbstractLazySingleton<LazyProbe> {
public:
    void Setup() override { ++counts.setup; }
    void OnCreated() override { ++counts.created; }
};

// The class name doubles as the key under which the tests register the template, so renaming the
// class means changing those strings too.
class UnitProbe : public App::AbstractAppUnit<UnitProbe> {
public:
    void OnMechanicLoaded() override { ++counts.loaded; }
};

// The template is found by the short class name, while the error text uses the qualified one,
// "Probe.MarkerXSingleton".
class MarkerXSingleton : public App::XScenesSingleton<MarkerXSingleton> {
public:
    void Init() override { ++counts.init; }
};

struct Plain {
    int value = 0;
};

} // namespace Probe

namespace {

using namespace Platform::Engine;
using Probe::counts;

class SingletonBasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetForTests();
        counts = {};
        SceneManager::RegisterScene("Title", [](Scene&) {});
        SceneManager::RegisterScene("Board", [](Scene&) {});
        SceneManager::LoadScene("Title");
    }
    void TearDown() override { ResetForTests(); }
    // Only root objects are compared, so a match deeper in a hierarchy is not counted. Each
    // comparison adds 0 or 1.
    static int ObjectsNamed(const std::string& name) {
        int n = 0;
        for (SceneObject* root : Detail::LoadedRootObjects())
            n += root->Name() == name;
        return n;
    }
    Platform::Log::Capture log;
};

TEST_F(SingletonBasesTest, LazyInstanceIsMadeOnceAndReportsEveryRead) {
    auto* first = &Probe::LazyProbe::Instance();
    auto* second = &Probe::LazyProbe::Instance();
    auto* third = &Probe::LazyProbe::Instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, third);
    EXPECT_EQ(ObjectsNamed("[LazyProbe]*lazy"), 1);
    EXPECT_EQ(counts.setup, 1);
    // OnCreated runs on every read of Instance, so three reads give 3, whereas Setup runs once for
    // the object.
    EXPECT_EQ(counts.created, 3);
}

TEST_F(SingletonBasesTest, LazyDuplicateDestroysItsObjectWithoutSetup) {
    auto& first = SceneObject::Create("first").AddComponent<Probe::LazyProbe>();
    auto& dupObject = SceneObject::Create("second");
    dupObject.AddComponent<Probe::LazyProbe>();
    // The duplicate is destroyed inside AddComponent, and the setup count of 1 belongs to the
    // first component alone.
    EXPECT_TRUE(dupObject.IsDestroyed());
    EXPECT_EQ(counts.setup, 1);
    EXPECT_EQ(&Probe::LazyProbe::Instance(), &first) << "the component that woke first is the instance";

    Destroy(first.Object());
    FrameLoop::Step(0.016);
    auto& fresh = Probe::LazyProbe::Instance();
    EXPECT_EQ(fresh.Name(), "[LazyProbe]*lazy") << "after destroy the next read makes a new one";
    // One setup for the first component and one for its replacement; the duplicate added none.
    EXPECT_EQ(counts.setup, 2);
}

TEST_F(SingletonBasesTest, AppUnitPrefersTheSceneAndLoadsOncePerResolution) {
    // The template is registered although a placed unit exists, so both sources are available and
    // the scene one has to win.
    Resources::RegisterTemplate(
        "UnitProbe", Template{"UnitProbe", [](SceneObject& root) { root.AddComponent<Probe::UnitProbe>(); }});
    auto& inScene = SceneObject::Create("placed").AddComponent<Probe::UnitProbe>();
    EXPECT_EQ(Probe::UnitProbe::Instance(), &inScene);
    EXPECT_EQ(Probe::UnitProbe::Instance(), &inScene);
    EXPECT_EQ(counts.loaded, 1);

    Destroy(inScene.Object());
    // The destroyed unit stops counting as instantiated at once, before any frame has run.
    EXPECT_FALSE(Probe::UnitProbe::IsInstantiated());
    auto* made = Probe::UnitProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "[UnitProbe]*mono");
    // The second resolution falls back to the template and reports loading again: 1 for the placed
    // unit plus 1 for the made one. The repeated read above added nothing.
    EXPECT_EQ(counts.loaded, 2);
}

TEST_F(SingletonBasesTest, AppUnitFailuresLogAndGiveNull) {
    struct Case {
        const char* name;
        bool registerTemplate;
        std::string error;
    };
    Case cases[] = {
        {"no template", false, "No such app unit in Resources directory: UnitProbe"},
        {"template without the component", true, "No behaviour component attached to the unit: UnitProbe"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Log and templates are cleared for each case so that the exact list of errors belongs to
        // this case only. The second case also shows that an earlier failure is not remembered,
        // since the lookup runs again and gives a different error.
        log.Clear();
        Resources::ClearTemplates();
        if (c.registerTemplate)
            Resources::RegisterTemplate("UnitProbe", Template{"UnitProbe", [](SceneObject&) {}});
        EXPECT_EQ(Probe::UnitProbe::Instance(), nullptr);
        EXPECT_EQ(log.Texts(Platform::Log::Level::Error), std::vector<std::string>{c.error});
        EXPECT_EQ(counts.loaded, 0);
    }
}

TEST_F(SingletonBasesTest, XSceneDuplicateIsDiscardedWithTheSceneAndShortName) {
    auto& first = SceneObject::Create("camera").AddComponent<App::CameraXSingleton>();
    auto& second = SceneObject::Create("camera 2");
    second.AddComponent<App::CameraXSingleton>();
    EXPECT_TRUE(second.IsDestroyed());
    // The message joins the current scene, "Title", with the class name cut before "XSingleton",
    // which leaves "Camera".
    EXPECT_TRUE(log.Contains("Discarding unnecessary Title/Camera instance."));
    EXPECT_EQ(App::CameraXSingleton::Instance(), &first);
}

TEST_F(SingletonBasesTest, XSceneInstanceIsTakenOverInTheNextScene) {
    SceneObject::Create("marker").AddComponent<Probe::MarkerXSingleton>();
    SceneManager::LoadScene("Board");
    auto& next = SceneObject::Create("marker").AddComponent<Probe::MarkerXSingleton>();
    // Init runs once for the marker in "Title" and once for the one in "Board". The second is
    // therefore accepted as the new instance instead of being discarded like a duplicate within
    // one scene.
    EXPECT_EQ(counts.init, 2);
    EXPECT_EQ(Probe::MarkerXSingleton::Instance(), &next);
}

TEST_F(SingletonBasesTest, XSceneInstanceComesFromTheTemplateElseAnError) {
    // With neither a scene object nor a template the read logs an error and gives null. That
    // result is not kept: the same call succeeds once a template is registered.
    EXPECT_EQ(Probe::MarkerXSingleton::Instance(), nullptr);
    EXPECT_EQ(log.Texts(Platform::Log::Level::Error),
              std::vector<std::string>{
                  "An instance of Probe.MarkerXSingleton is needed in the scene, but there is none."});

    Resources::RegisterTemplate("MarkerXSingleton", Template{"MarkerXSingleton", [](SceneObject& root) {
                                                                 root.AddComponent<Probe::MarkerXSingleton>();
                                                             }});
    auto* made = Probe::MarkerXSingleton::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(counts.init, 1);
}

TEST_F(SingletonBasesTest, DontDestroyOnLoadKeepsOnePerId) {
    auto& a = SceneObject::Create("a");
    // The id passed here decides what is a duplicate, not the object's name: "b" clashes with "a"
    // over "music", while "c" has an id of its own.
    a.AddComponent<App::DontDestroyOnLoadSingleton>("music");
    auto& b = SceneObject::Create("b");
    b.AddComponent<App::DontDestroyOnLoadSingleton>("music");
    auto& c = SceneObject::Create("c");
    c.AddComponent<App::DontDestroyOnLoadSingleton>("sfx");
    EXPECT_TRUE(b.IsDestroyed());
    EXPECT_TRUE(log.Contains("Destroying duplicate object: b"));

    Ref<SceneObject> keptA(a), keptC(c);
    SceneManager::LoadScene("Board");
    EXPECT_FALSE(keptA.IsMissing());
    EXPECT_FALSE(keptC.IsMissing());

    // The duplicate's destruction must not free the id of the holder.
    FrameLoop::Step(0.016);
    EXPECT_EQ(App::DontDestroyOnLoadSingleton::Holder("music"),
              keptA->GetComponent<App::DontDestroyOnLoadSingleton>());
    // Destroying the holder itself, unlike destroying a duplicate, does free the id, as checked
    // after one more frame.
    Destroy(*keptA);
    FrameLoop::Step(0.016);
    EXPECT_EQ(App::DontDestroyOnLoadSingleton::Holder("music"), nullptr);
}

TEST_F(SingletonBasesTest, SimpleSingletonDestroyGivesAFreshInstance) {
    // The 7 marks the object: reading it back shows the same instance, and the default 0 after
    // Destroy shows a new one.
    App::SimpleSingleton<Probe::Plain>::Instance().value = 7;
    EXPECT_EQ(App::SimpleSingleton<Probe::Plain>::Instance().value, 7);
    App::SimpleSingleton<Probe::Plain>::Destroy();
    EXPECT_EQ(App::SimpleSingleton<Probe::Plain>::Instance().value, 0);
}

} // namespace
