// Designer assets authored as JSON: every field by its name, templates by their registered names,
// and a reason naming the asset, the path and the fault for a bad file.
#include "vantelle/Runtime/Config/ConfigAssetReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "platform/Engine/Resources.h"
#include "platform/Engine/Template.h"
#include "tests/platform/Engine/EngineFixture.h"

namespace {

using namespace Marrowfen::Vantelle;
using Config::ConfigAssetReader;
using Platform::Engine::Resources;
using Platform::Engine::SceneObject;
using Platform::Tweening::Ease;

// The set-up registers three templates, so an asset can name CoinIcon, Popover or OfferRow and
// find it, while any other name takes the reader's refusal path. WriteResource puts files under
// the resource root, where Load looks, and where Read looks for a part given by name.
class ConfigAssetReaderTest : public EngineTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : {"CoinIcon", "Popover", "OfferRow"})
            Resources::RegisterTemplate(
                Platform::Engine::Template{name,
                                           [](SceneObject& root) {
                                               // The height of 120 is a mark: the row test reads it
                                               // back from an instantiated copy, which shows that
                                               // the copy was built by this function.
                                               root.GetUIRect()->SetSizeDelta({0, 120});
                                           },
                                           true});
    }
    // The name may hold folders: "Vantelle/Projectiles" becomes Vantelle/Projectiles.json under
    // the resource root, and the reader is then given the name without the extension.
    void WriteResource(const std::string& name, const std::string& text) {
        const auto file = Resources::Root() / (name + ".json");
        // An output stream does not create missing folders, so they must exist before the file is
        // opened.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before a test reads it.
        std::ofstream(file) << text;
    }
};

// Covers both ways to give a part of a config: the claim part is written inline as an object, the
// projectile part is a string naming another resource.
TEST_F(ConfigAssetReaderTest, ThePresentationConfigsReadEveryFieldAndKeepTheDefaultsOfAbsentOnes) {
    // The file must be written before the config is read, because Read follows the name at once.
    // One ease is a name in lower case and the other a number; both must arrive as an Ease.
    WriteResource("Vantelle/Projectiles", R"({"maxProjectiles": 8, "riseEase": "outcubic", "flyEase": 3,
                                              "flyDuration": 0.8, "useUnscaledTime": false})");
    auto config = ConfigAssetReader::Read<Config::VantelleConfig>(R"({
        "defaultClaimConfig": {"viewPrefabKey": "coins", "initialScale": 0.5, "delayStepSeconds": 0.25},
        "defaultProjectileConfig": "Vantelle/Projectiles"})");
    ASSERT_TRUE(config) << config.Reason();
    const auto& claim = *config.Value()->DefaultClaimConfig();
    EXPECT_EQ(claim.ViewPrefabKey(), "coins");
    EXPECT_FLOAT_EQ(claim.InitialScale(), 0.5f);
    EXPECT_FLOAT_EQ(claim.DelayStepSeconds(), 0.25f);
    EXPECT_FLOAT_EQ(claim.FadeDurationSeconds(), 0.75f) << "absent: the default";
    const auto& projectiles = *config.Value()->DefaultProjectileConfig();
    EXPECT_EQ(projectiles.MaxProjectiles(), 8);
    EXPECT_EQ(projectiles.RiseEase(), Ease::OutCubic);
    EXPECT_EQ(projectiles.FlyEase(), static_cast<Ease>(3));
    EXPECT_FLOAT_EQ(projectiles.FlyDuration(), 0.8f);
    EXPECT_FALSE(projectiles.UseUnscaledTime());
    EXPECT_FLOAT_EQ(projectiles.SideJitter(), 50);

    // A part that is null and a part that is absent both leave a null pointer and still count as a
    // good read, so users of the config must check each part before using it.
    auto empty = ConfigAssetReader::Read<Config::VantelleConfig>(R"({"defaultClaimConfig": null})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.Value()->DefaultClaimConfig(), nullptr);
    EXPECT_EQ(empty.Value()->DefaultProjectileConfig(), nullptr);
}

// Templates are looked up by name while the asset is read, so the assets hold references to
// templates, not strings. The two registries treat odd entries differently, as the cases below
// show.
TEST_F(ConfigAssetReaderTest, TheResourceViewAssetsFindTheirTemplatesByName) {
    auto config = ConfigAssetReader::Read<Config::ResourceViewConfig>(
        R"({"chestIconKey": "", "rewardPreviewPopoverPrefab": "Popover", "rewardPreviewPopoverRoot": "OverlayRoot"})");
    ASSERT_TRUE(config) << config.Reason();
    EXPECT_EQ(config.Value()->ChestIconKey(), "chest");
    ASSERT_TRUE(config.Value()->RewardPreviewPopoverPrefab());
    EXPECT_EQ(config.Value()->RewardPreviewPopoverPrefab()->name, "Popover");
    EXPECT_EQ(config.Value()->RewardPreviewPopoverRoot(), Config::ResourceViewPopoverRoot::OverlayRoot);

    // Reading keeps duplicates and entries without a template; the lookup settles them. "coins"
    // stands first with CoinIcon and third with Popover, and GetPrefab gives CoinIcon; "gems" is
    // accepted but yields an empty reference.
    auto views = ConfigAssetReader::Read<Config::ResourceViewsRegistry>(
        R"({"Entries": [{"Key": "coins", "Prefab": "CoinIcon"}, {"Key": "gems"}, {"Key": "coins", "Prefab": "Popover"}]})");
    ASSERT_TRUE(views) << views.Reason();
    ASSERT_TRUE(views.Value()->GetPrefab("coins"));
    EXPECT_EQ(views.Value()->GetPrefab("coins")->name, "CoinIcon") << "the first entry of a key";
    EXPECT_FALSE(views.Value()->GetPrefab("gems")) << "an entry without a template";

    // The key is written with spaces around it and found as "offer", so blanks at the ends of a
    // key do not count. This asset's list is named entries, the views registry's Entries.
    WriteResource("Shop/Rows", R"({"entries": [{"Key": " offer ", "Prefab": "OfferRow"}]})");
    auto rows = ConfigAssetReader::Load<ScrollView::ScrollViewPrefabsRegistry>("Shop/Rows");
    ASSERT_TRUE(rows) << rows.Reason();
    auto row = rows.Value()->GetPrefab("offer");
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->ActiveInHierarchy()) << "a template, not a row";
    SceneObject& copy = Platform::Engine::Instantiate(*row);
    EXPECT_FLOAT_EQ(copy.GetUIRect()->SizeDelta().y, 120) << "rows are copies of the template";

    // A good read does not mean a valid registry: the null entry passes the reader and is refused
    // only when ValidateOrThrow is called.
    auto blank = ConfigAssetReader::Read<ScrollView::ScrollViewPrefabsRegistry>(R"({"entries": [null]})");
    ASSERT_TRUE(blank);
    EXPECT_THROW(blank.Value()->ValidateOrThrow(), Platform::InvalidOperationError)
        << "a blank entry is the registry's to refuse";
}

// Follows lists nested in lists, intervals holding rewards and signals, then the flat bundle,
// which uses the same reward entries.
TEST_F(ConfigAssetReaderTest, AnAccumulationEventAndABundleReadTheirRewardsAndSignals) {
    auto data = ConfigAssetReader::Read<Rewards::ResourceAccumulationEventData>(R"({
        "EventName": "stars-event", "ResourceKey": "stars",
        "Intervals": [
            {"AccumulationAmount": 10, "Rewards": [{"Key": "coins", "Amount": 5}],
             "Signals": [{"Key": "badge", "Payload": "gold"}]},
            {"AccumulationAmount": 20, "Rewards": [{"Key": "boost", "Amount": 0, "DurationSeconds": 3600}]}]})");
    ASSERT_TRUE(data) << data.Reason();
    const auto& event = *data.Value();
    EXPECT_EQ(event.EventName, "stars-event");
    EXPECT_EQ(event.ResourceKey, "stars");
    ASSERT_EQ(event.Intervals.size(), 2u);
    // The maximum belongs to the interval at that index and is not a running sum: amounts of 10
    // and 20 give 20 for index 1, not 30.
    EXPECT_EQ(event.GetMaxValue(1), 20);
    EXPECT_EQ(event.Intervals[0].Rewards, (std::vector<Rewards::RewardEntry>{{"coins", 5}}));
    ASSERT_EQ(event.Intervals[0].Signals.size(), 1u);
    // The signal in the file has no Amount, so this 1 comes from the signal's default.
    EXPECT_EQ(event.Intervals[0].Signals[0].Amount, 1) << "the default amount";
    EXPECT_EQ(event.Intervals[0].Signals[0].Payload, "gold");
    // This reward has an amount of 0 and 3600 seconds; the zero amount is no fault, and the
    // duration alone makes HasDuration true.
    EXPECT_TRUE(event.Intervals[1].Rewards[0].HasDuration());

    auto bundle = ConfigAssetReader::Read<Config::RewardBundle>(
        R"({"title": "Daily chest", "entries": [{"Key": "gems", "Amount": 3}]})");
    ASSERT_TRUE(bundle) << bundle.Reason();
    EXPECT_EQ(bundle.Value()->title, "Daily chest");
    EXPECT_EQ(bundle.Value()->entries, (std::vector<Rewards::RewardEntry>{{"gems", 3}}));
}

// A reason is built as asset type, path to the field, then the fault, joined by colons. The table
// compares whole texts, so a change of wording in the reader must be made here too.
TEST_F(ConfigAssetReaderTest, ABadFileGivesNoAssetAndSaysWhereAndWhy) {
    std::string tooMany = R"({"Entries": [)";
    // The loop runs up to and including the limit, which gives one entry too many: 10001 for a
    // limit of 10000. The first entry gets no comma, so the text stays well-formed JSON and only
    // its length is at fault.
    for (std::size_t i = 0; i <= ConfigAssetReader::MaxListLength; ++i)
        tooMany += std::string(i == 0 ? "" : ",") + "{}";
    tooMany += "]}";
    struct Case {
        const char* name;
        // A function instead of a finished text, so that each read runs inside the loop below,
        // under the trace that names its case.
        std::function<std::string()> reason;
        std::string expected;
    };
    // Works for the result of any asset type. A file that is wrongly accepted gives "read", which
    // matches no expected text, so Reason is not asked of a good result.
    auto reason = [](auto result) { return result ? std::string("read") : result.Reason(); };
    const std::vector<Case> cases = {
        {"not an object", [&] { return reason(ConfigAssetReader::Read<Rewards::RewardPopupConfig>("[1]")); },
         "RewardPopupConfig: expected an object, found array"},
        {"a wrong type",
         [&] {
             return reason(ConfigAssetReader::Read<Rewards::RewardPopupConfig>(R"({"initialScale": "big"})"));
         },
         "RewardPopupConfig: initialScale: expected a number, found string"},
        {"a nested wrong type",
         [&] {
             // Indexes in the path count from zero. The empty first interval is accepted, so the
             // fault lies in the second one and is reported as Intervals[1].Rewards[0].Amount.
             return reason(ConfigAssetReader::Read<Rewards::ResourceAccumulationEventData>(
                 R"({"Intervals": [{}, {"Rewards": [{"Key": "coins", "Amount": "five"}]}]})"));
         },
         "ResourceAccumulationEventData: Intervals[1].Rewards[0].Amount: expected an integer, found string"},
        {"an unknown template",
         [&] {
             // CoinIcon is registered but Coin is not: a template name must match as a whole, and
             // the start of one is not enough.
             return reason(ConfigAssetReader::Read<Config::ResourceViewsRegistry>(
                 R"({"Entries": [{"Key": "coins", "Prefab": "Coin"}]})"));
         },
         "ResourceViewsRegistry: Entries[0].Prefab: no template named 'Coin'"},
        {"an unknown row template",
         [&] {
             // The template is given as a number here, so the fault is the type of the value, and
             // no lookup by name is reported.
             return reason(ConfigAssetReader::Read<ScrollView::ScrollViewPrefabsRegistry>(
                 R"({"entries": [{"Key": "offer", "Prefab": 7}]})"));
         },
         "ScrollViewPrefabsRegistry: entries[0].Prefab: expected a template name, found number"},
        {"an unknown ease",
         [&] {
             return reason(ConfigAssetReader::Read<Rewards::RewardEmitterConfig>(R"({"flyEase": "Wobbly"})"));
         },
         "RewardEmitterConfig: flyEase: no member \"Wobbly\""},
        {"an ease number that names none",
         [&] {
             // A number is checked against the enum's members as a name is. The reason shows it
             // bare, while an unknown name stands in quotes.
             return reason(ConfigAssetReader::Read<Rewards::RewardEmitterConfig>(R"({"riseEase": 200})"));
         },
         "RewardEmitterConfig: riseEase: no member 200"},
        {"too many projectiles",
         [&] {
             // A whole number of the right type can still be refused for its range; the reason
             // gives both bounds.
             return reason(
                 ConfigAssetReader::Read<Rewards::RewardEmitterConfig>(R"({"maxProjectiles": 1000000})"));
         },
         "RewardEmitterConfig: maxProjectiles: 1000000 is outside 0 to 1000"},
        {"an unknown layer",
         [&] {
             return reason(ConfigAssetReader::Read<Config::ResourceViewConfig>(
                 R"({"rewardPreviewPopoverRoot": "Top"})"));
         },
         "ResourceViewConfig: rewardPreviewPopoverRoot: no member \"Top\""},
        {"a list too long",
         [&] { return reason(ConfigAssetReader::Read<Config::ResourceViewsRegistry>(tooMany)); },
         "ResourceViewsRegistry: Entries: 10001 entries, more than 10000"},
        {"a named part that is missing",
         [&] {
             // Two reasons are chained: the path in the outer config, then the reason for the
             // named resource itself, in the same form that the last case gets from Load.
             return reason(
                 ConfigAssetReader::Read<Config::VantelleConfig>(R"({"defaultClaimConfig": "Nowhere"})"));
         },
         "VantelleConfig: defaultClaimConfig: RewardPopupConfig 'Nowhere': no such resource"},
        {"a part of the wrong shape",
         [&] {
             // A part may be an object, a resource name or null; a number is none of these.
             return reason(
                 ConfigAssetReader::Read<Config::VantelleConfig>(R"({"defaultProjectileConfig": 4})"));
         },
         "VantelleConfig: defaultProjectileConfig: expected an object, found number"},
        {"a missing resource",
         [&] { return reason(ConfigAssetReader::Load<Config::RewardBundle>("Bundles/None")); },
         "RewardBundle 'Bundles/None': no such resource"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reason(), c.expected);
    }
    // Text that is no JSON at all: empty, cut off, and with a comma after the last member. Only
    // the start of the reason is checked, since what follows is not fixed by this test.
    for (const char* malformed : {"", "{", R"({"title": "x",})"}) {
        SCOPED_TRACE(malformed);
        auto result = ConfigAssetReader::Read<Config::RewardBundle>(malformed);
        ASSERT_FALSE(result);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the reason begins with the asset type.
        EXPECT_EQ(result.Reason().rfind("RewardBundle: ", 0), 0u) << result.Reason();
    }
}

// Damaged files: bytes flipped, dropped and repeated at random (with a fixed seed) in good ones.
// Each is read or refused with a reason; none throws or crashes.
TEST_F(ConfigAssetReaderTest, DamagedFilesAreReadOrRefusedButNeverThrow) {
    // Each sample joins fields of several asset types, because every damaged text is read as all
    // seven types. The third one, for example, serves both the accumulation event and the reward
    // bundle.
    const std::string samples[] = {
        R"({"defaultClaimConfig": {"viewPrefabKey": "coins", "initialScale": 0.5},
            "defaultProjectileConfig": {"maxProjectiles": 8, "riseEase": "OutCubic"}})",
        R"({"Entries": [{"Key": "coins", "Prefab": "CoinIcon"}], "entries": [{"Key": "offer", "Prefab": "OfferRow"}],
            "chestIconKey": "box", "rewardPreviewPopoverRoot": 2})",
        R"({"EventName": "e", "ResourceKey": "r", "Intervals": [{"AccumulationAmount": 10,
            "Rewards": [{"Key": "coins", "Amount": 5, "DurationSeconds": 60}], "Signals": [{"Key": "s"}]}],
            "title": "t", "entries": [{"Key": "gems", "Amount": 1}]})",
    };
    // The generator's sequence is fixed by the C++ standard, and its numbers are reduced with
    // plain remainders instead of library distributions, so a failing round can be repeated
    // elsewhere.
    std::mt19937 random(20261101);
    int read = 0, refused = 0;
    for (int round = 0; round < 400; ++round) {
        // A fresh copy each round, so damage does not pile up in the samples. The remainder takes
        // them in turn: 400 rounds use the first 134 times and the others 133 times each.
        std::string text = samples[round % 3];
        const int edits = 1 + static_cast<int>(random() % 4);
        // Erasing can use up the text before all of the one to four edits are made. The check on
        // emptiness must stay, since the next line takes a remainder by the text's size.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
            case 0:
                // The new byte is from 0 to 127, so it may be a control character or a zero byte,
                // but not one above ASCII.
                text[at] = static_cast<char>(random() % 128);
                break;
            case 1:
                // Drops one to eight bytes; erase stops at the end of the text, so a count that
                // reaches past it is fine.
                text.erase(at, 1 + random() % 8);
                break;
            default:
                // Repeats up to 16 bytes in front of themselves: "abcd" at position 1 with two
                // bytes becomes "abcbcd". The substring is a separate copy, so growing the text
                // does not disturb it.
                text.insert(at, text.substr(at, 1 + random() % 16));
            }
        }
        // The conditional yields one of the two counters itself, not its value, so the increment
        // changes that counter.
        auto count = [&](const auto& result) { ++(result ? read : refused); };
        // Good and refused reads are both fine here; only an exception fails the round. One would
        // skip the remaining reads of that round, and the damaged text is then printed so that the
        // case can be rebuilt.
        EXPECT_NO_THROW({
            count(ConfigAssetReader::Read<Config::VantelleConfig>(text));
            count(ConfigAssetReader::Read<Rewards::RewardEmitterConfig>(text));
            count(ConfigAssetReader::Read<Config::ResourceViewConfig>(text));
            count(ConfigAssetReader::Read<Config::ResourceViewsRegistry>(text));
            count(ConfigAssetReader::Read<ScrollView::ScrollViewPrefabsRegistry>(text));
            count(ConfigAssetReader::Read<Rewards::ResourceAccumulationEventData>(text));
            count(ConfigAssetReader::Read<Config::RewardBundle>(text));
        }) << text;
    }
    // Both counters must move, or the test would prove little: with no good read the damage would
    // be too heavy, and with no refusal too light.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
