/*
 * Checks that a text binding on a scene object pushes its term to a sink whenever the language
 * changes, but only while it is enabled and alive. The fixture supplies a manager with two
 * one-term tables and a list that records each text the sink receives. Tests build a binding,
 * clear the list, act, and then look at what was added. The last test covers the mechanism
 * underneath, a subscription tied to a component's lifetime.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Localization/LocalizationManager.h"
#include "platform/Localization/LocalizedTextBinding.h"
#include "platform/Reactive/EventStream.h"

using namespace Platform;
using Platform::Localization::LocalizationManager;
using Platform::Localization::LocalizedTextBinding;

namespace {

struct BindingFixture : ::testing::Test {
    LocalizationManager manager;
    std::vector<std::string> shown;

    void SetUp() override {
        Engine::ResetForTests();
        manager.SetTableLoader([](const std::string& language) -> std::optional<std::string> {
            if (language == "English")
                return R"({"level":"Level"})";
            if (language == "Russian")
                return R"({"level":"Уровень"})";
            return std::nullopt;
        });
        manager.SetEnvironmentReader([](const char*) -> const char* { return nullptr; });
    }
    // TearDown runs before the fixture's members are destroyed, so the engine is reset while the
    // manager and the list used by the bindings still exist.
    void TearDown() override { Engine::ResetForTests(); }

    // The object owns the binding, and the returned reference is good only while the object lives.
    // Manager and sink are in place before the term is set, so the text can be shown right away.
    LocalizedTextBinding& MakeBinding(Engine::SceneObject& object) {
        auto& binding = object.AddComponent<LocalizedTextBinding>();
        binding.SetManager(manager);
        binding.SetSink([this](const std::string& text) { shown.push_back(text); });
        binding.SetTerm("level");
        return binding;
    }
};

TEST_F(BindingFixture, EnabledBindingFollowsTheLanguage) {
    auto& object = Engine::SceneObject::Create("Label");
    MakeBinding(object);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Level");
    // Setting up may push more than one text, so only the last was checked. From here the count
    // matters: one language change must give exactly one push.
    shown.clear();
    manager.SetLanguage("Russian");
    EXPECT_EQ(shown, (std::vector<std::string>{"Уровень"}));
}

TEST_F(BindingFixture, DisabledBindingLeavesTheSinkAloneAndRefreshesWhenEnabled) {
    auto& object = Engine::SceneObject::Create("Label");
    auto& binding = MakeBinding(object);
    binding.SetEnabled(false);
    shown.clear();
    // The language and the term are both set while disabled, and neither may reach the sink.
    // Enabling then pushes once, in the language chosen meanwhile.
    manager.SetLanguage("Russian");
    binding.SetTerm("level");
    EXPECT_TRUE(shown.empty());
    binding.SetEnabled(true);
    EXPECT_EQ(shown, (std::vector<std::string>{"Уровень"}));
}

// The manager outlives the binding, so a subscription left behind would call into a destroyed
// component here.
TEST_F(BindingFixture, DestroyedBindingIsNotCalledAgain) {
    auto& object = Engine::SceneObject::Create("Label");
    MakeBinding(object);
    Engine::DestroyImmediate(object);
    shown.clear();
    EXPECT_NO_FATAL_FAILURE(manager.SetLanguage("Russian"));
    EXPECT_TRUE(shown.empty());
}

TEST_F(BindingFixture, SubscriptionAddedToAComponentEndsWhenItIsDestroyed) {
    struct Owner : Engine::Component {};
    Reactive::EventStream<int> stream;
    int calls = 0;
    auto& object = Engine::SceneObject::Create("Owner");
    auto& owner = object.AddComponent<Owner>();
    stream.Subscribe([&](const int&) { ++calls; }).AddTo(owner);
    stream.Raise(1);
    Engine::Destroy(object);
    // A frame is run after Destroy so that the destruction is complete before the next raise,
    // which must find no subscriber.
    Engine::FrameLoop::Step(0.02);
    stream.Raise(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stream.SubscriberCount(), 0u);
}

} // namespace
