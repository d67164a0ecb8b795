/*
 * Checks helpers for weighted random choice, collections, sprites, supply events and the stripping
 * of scripts from a copied object. The random tests use either a scripted source, which fixes each
 * draw and records its bound, or a seeded generator whose results repeat. The scene tests run on
 * the toolkit fixture because they create and destroy scene objects. CachedList is the one case
 * where call order is the point, since its dictionary is built once and then kept.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/CachedList.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/CollectionHelper.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/Components.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/RandomImpl.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/RandomUtils.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SpriteUtils.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SuppliesEventData.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/UI/Text.h"
#include "tests/foundation/appkit/Runtime/ToolkitFixture.h"

namespace UtilitiesProbe {
// An empty component that stands for a game script, the kind that stripping removes.
class Behaviour : public Platform::Engine::Component {};
} // namespace UtilitiesProbe

namespace {

using namespace App::CoreUtilityToolkit;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector3;

// Hands out a fixed list of draws.
struct ScriptedRandom : IRandomSource {
    std::vector<int> ints;
    std::vector<double> doubles;
    std::size_t nextInt = 0;
    std::size_t nextDouble = 0;
    std::vector<int> bounds;
    double NextDouble() override { return doubles.at(nextDouble++); }
    int Next() override { return Next(0, 0x7fffffff); }
    int Next(int max) override { return Next(0, max); }
    int Next(int, int max) override {
        bounds.push_back(max);
        return ints.at(nextInt++);
    }
    void NextBytes(std::span<std::uint8_t>) override {}
};

TEST(RandomUtilsTest, WeightedChoiceDrawsAgainstTheRunningTotal) {
    const std::vector<std::string> items{"a", "b", "c"};
    auto weight = [](const std::string& s) { return s == "a" ? 1 : (s == "b" ? 0 : 3); };
    struct Case {
        std::vector<int> draws;
        const char* expected;
    };
    // Draw i is below the total i + 1 runs to: below the old total keeps the choice.
    const Case cases[] = {{{0, 0, 0}, "a"}, {{0, 0, 1}, "c"}, {{0, 0, 3}, "c"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ScriptedRandom random;
        random.ints = c.draws;
        EXPECT_EQ(RandomUtils::Random(items, weight, random), c.expected);
        EXPECT_EQ(random.bounds, (std::vector<int>{1, 1, 4}));
    }
    // With no items there is nothing to draw for, and the result is an empty string.
    EXPECT_EQ(RandomUtils::Random(std::vector<std::string>{}, weight), "");
}

TEST(RandomUtilsTest, WeightedChoiceFollowsTheWeights) {
    // A fixed seed gives the same draws on each run, so the tolerance below can't fail now and
    // then.
    RandomImpl random(1234);
    const std::vector<int> items{0, 1, 2};
    std::array<int, 3> intPicks{};
    std::array<int, 3> floatPicks{};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        // The items equal their own indices, so a result can be used to count itself. Integer and
        // float weights are counted apart.
        ++intPicks[static_cast<std::size_t>(RandomUtils::Random(
            items, [](const int& v) { return v == 0 ? 1 : (v == 1 ? 0 : 3); }, random))];
        ++floatPicks[static_cast<std::size_t>(RandomUtils::Random(
            items, [](const int& v) { return v == 0 ? 1.0f : (v == 1 ? 0.0f : 3.0f); }, random))];
    }
    for (const auto& picks : {intPicks, floatPicks}) {
        EXPECT_EQ(picks[1], 0);
        // About 10000 to 30000 picks are expected, a ratio of 3.
        EXPECT_NEAR(static_cast<double>(picks[2]) / picks[0], 3.0, 0.15);
    }
}

TEST(RandomImplTest, RangesHoldAndSeedsRepeat) {
    // Two generators with one seed stay equal only while they make the same calls in the same
    // order.
    RandomImpl a(7);
    RandomImpl b(7);
    for (int i = 0; i < 200; ++i) {
        int v = a.Next(-3, 4);
        EXPECT_EQ(v, b.Next(-3, 4));
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        double d = a.NextDouble();
        // The result is not needed, but without the call b would fall behind a and the next
        // comparison would fail.
        b.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        auto p = a.RandomOnSphere(2.5f);
        b.RandomOnSphere(2.5f);
        EXPECT_NEAR(p.Magnitude(), 2.5f, 1e-4);
    }
    // An empty range gives its lower bound, while a reversed range or a negative upper bound
    // throws.
    EXPECT_EQ(a.Next(5, 5), 5);
    EXPECT_THROW(a.Next(5, 4), Platform::ArgumentOutOfRangeError);
    EXPECT_THROW(a.Next(-1), Platform::ArgumentOutOfRangeError);
}

TEST(CollectionHelperTest, AddRangeNewOnlyKeepsExistingValues) {
    std::map<std::string, int> target{{"gold", 5}};
    CollectionHelper::AddRangeNewOnly(target, std::map<std::string, int>{{"gold", 99}, {"gems", 2}});
    // "gold" keeps its 5 and the incoming 99 is dropped; only the missing "gems" is added.
    EXPECT_EQ(target, (std::map<std::string, int>{{"gold", 5}, {"gems", 2}}));
    int sum = 0;
    CollectionHelper::ForEach(target, [&](const auto& pair) { sum += pair.second; });
    EXPECT_EQ(sum, 7);
}

TEST(SpriteUtilsTest, IconTagAndFlatContainment) {
    EXPECT_EQ(SpriteUtils::GetResIcon(5), "<sprite name=Coins_5>");
    // A centre and a full size, so the box reaches from -1 to 1 on x and y and is flat on z.
    Bounds box{{0, 0, 0}, {2, 2, 0}};
    // A point on the edge counts as inside, and its z of 40 is ignored.
    EXPECT_TRUE(SpriteUtils::ContainsIn2D(box, {1, -1, 40}));
    EXPECT_FALSE(SpriteUtils::ContainsIn2D(box, {1.01f, 0, 0}));
    // The plain Contains does look at z, which is why the flat check exists beside it.
    EXPECT_FALSE(box.Contains({0, 0, 40}));
}

TEST(SuppliesEventDataTest, DeltaIsTheChange) {
    // The change is handed in as -30 and is not worked out from the current value.
    SuppliesEventData data("coins", 120, -30, "hint");
    EXPECT_EQ(data.delta(), -30);
    EXPECT_EQ(data.currentValue, 120);
}

class UtilitiesSceneTest : public ToolkitTests::ToolkitFixture {};

TEST_F(UtilitiesSceneTest, CachedListLooksUpByNameAndKeepsItsFirstDictionary) {
    CachedList<SceneObject> cached;
    auto& red = SceneObject::Create("red");
    auto& gone = SceneObject::Create("gone");
    auto& blue = SceneObject::Create("blue");
    cached.list = {Ref<SceneObject>(red), Ref<SceneObject>(gone), Ref<SceneObject>(blue)};
    // The destroyed object keeps its place in the list, so the lookups have to skip it.
    Platform::Engine::Destroy(gone);
    EXPECT_EQ(cached.Variants(), (std::vector<std::string>{"red", "blue"}));
    // Counts live entries only: "blue" is third in the list but has key 1.
    EXPECT_EQ(cached.GetIntKey("blue"), 1);
    EXPECT_EQ(cached.GetIntKey("green"), -1);
    // This first call builds the dictionary, and the later ones return it as it was then.
    EXPECT_EQ(cached.Dictionary().size(), 2u);
    EXPECT_EQ(cached.Dictionary().at("red").Get(), &red);

    // Names and integer keys are read from the list each time, so "green" gets key 2 although the
    // dictionary does not know it.
    cached.list.push_back(Ref<SceneObject>(SceneObject::Create("green")));
    EXPECT_EQ(cached.Dictionary().count("green"), 0u);
    EXPECT_EQ(cached.GetIntKey("green"), 2);
}

TEST_F(UtilitiesSceneTest, StripKeepsWhatDrawsOnActiveObjects) {
    auto& root = SceneObject::Create("copy");
    root.AddComponent<UtilitiesProbe::Behaviour>();
    auto& sprite = root.AddComponent<Platform::Render::SpriteRenderer>();
    auto& child = SceneObject::CreateUI("label", &root);
    auto& text = child.AddComponent<Platform::UI::Text>();
    child.AddComponent<UtilitiesProbe::Behaviour>();
    auto& inactive = SceneObject::Create("off", &root);
    inactive.AddComponent<UtilitiesProbe::Behaviour>();
    // Stripping goes through active objects only, so the script on this child must survive.
    inactive.SetActive(false);

    // The removal shows at once through GetComponent, with no Step in between.
    Components::StripAllGameScripts(root);
    EXPECT_EQ(root.GetComponent<UtilitiesProbe::Behaviour>(), nullptr);
    EXPECT_EQ(child.GetComponent<UtilitiesProbe::Behaviour>(), nullptr);
    EXPECT_NE(inactive.GetComponent<UtilitiesProbe::Behaviour>(), nullptr);
    EXPECT_EQ(root.GetComponent<Platform::Render::SpriteRenderer>(), &sprite);
    EXPECT_EQ(child.GetComponent<Platform::UI::Text>(), &text);
}

} // namespace
