/*
 * Checks that records and free-form values survive the trip to JSON text and back, and that bad
 * text yields a reason instead of a record. A record lists its members in a Fields template, and
 * the same list serves Json::Write and Json::Read, so the key names and their order are stated
 * once. Read, Parse and ParseUnordered return a result that is tested first and then asked for its
 * value or its Reason. The sample records here are shared by the write, read, depth and number
 * tests that follow.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Json/Json.h"

namespace Json = Platform::Json;

namespace {

// Written by name and read by name or number through the EnumNames specialization below. The
// numbers follow the declaration order, so 2 in a file means MOVE, and reordering the members
// would change what such files mean.
enum class GameMode { REMOVE, ADD, MOVE };
enum class Plain { A, B }; // no names: numbers only

// Equality is defaulted so that Puzzle, which holds moves, can be compared as a whole after a
// round trip.
struct Move {
    int x = 0;
    int y = 0;
    bool isRemove = false;
    bool operator==(const Move&) const = default;
    // The visitor gets each key with a reference to the member, so one template can both read a
    // value out for writing and store a parsed one. It is not const for that reason.
    template <class V> void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("isRemove", isRemove);
    }
};

// The initial values are part of what is tested: a key that is absent or null leaves its member as
// set here, so an empty object reads back equal to Puzzle{}. A member left out of Fields would be
// lost in the round trip.
struct Puzzle {
    std::string name;
    GameMode gameMode = GameMode::REMOVE;
    int hexagon = -1;
    float scale = 1;
    std::optional<std::vector<Move>> shapeV2;
    std::vector<std::vector<std::string>> solutions;
    Plain plain = Plain::A;
    bool operator==(const Puzzle&) const = default;
    template <class V> void Fields(V& v) {
        v("name", name);
        v("gameMode", gameMode);
        v("hexagon", hexagon);
        v("scale", scale);
        v("shapeV2", shapeV2);
        v("solutions", solutions);
        v("plain", plain);
    }
};

// Fields declared in the order the file wants, not alphabetical.
struct Save {
    std::map<std::string, int> resources;
    int ShapesLevel = 0;
    int NumbersLevel = 0;
    std::set<std::string> unlocked;
    template <class V> void Fields(V& v) {
        v("resources", resources);
        v("ShapesLevel", ShapesLevel);
        v("NumbersLevel", NumbersLevel);
        v("unlocked", unlocked);
    }
};

} // namespace

// The specialization sits outside the unnamed namespace because it must be declared in a namespace
// enclosing Platform::Json, so that namespace is closed before it and reopened after. It also has
// to come before the first read or write of a GameMode, which would otherwise instantiate the
// primary template.
template <> struct Platform::Json::EnumNames<GameMode> {
    static constexpr std::pair<GameMode, std::string_view> values[] = {
        {GameMode::REMOVE, "REMOVE"}, {GameMode::ADD, "ADD"}, {GameMode::MOVE, "MOVE"}};
};

namespace {

// An empty map is still written as {} and a zero as 0, so defaults are not dropped. The set
// becomes an array.
TEST(JsonWrite, KeysComeInDeclaredOrderCompactly) {
    Save save;
    save.ShapesLevel = 12;
    save.unlocked.insert("Shapes_00013");
    EXPECT_EQ(Json::Write(save),
              R"({"resources":{},"ShapesLevel":12,"NumbersLevel":0,"unlocked":["Shapes_00013"]})");
}

// The keys are deliberately not alphabetical: a value that sorted them would put "alpha" first and
// "a" before "b", and the dumped text would differ.
TEST(JsonWrite, FreeFormValueKeepsFileOrderThroughARoundTrip) {
    const std::string text = R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[true,null]})";
    auto parsed = Json::Parse(text);
    ASSERT_TRUE(parsed) << parsed.Reason();
    EXPECT_EQ(Json::Dump(parsed.Value()), text);
}

// The members get values other than their defaults, so one that is skipped on either side shows up
// as a difference. The scale 0.5 is exact in binary and compares equal after passing through text.
TEST(JsonRoundTrip, RecordReadsBackEqual) {
    Puzzle p;
    p.name = "seven";
    p.gameMode = GameMode::MOVE;
    p.hexagon = 3;
    p.scale = 0.5f;
    p.shapeV2 = std::vector<Move>{{1, 2, false}, {0, 0, true}};
    p.solutions = {{"ab", "c"}};
    p.plain = Plain::B;
    std::string text = Json::Write(p);
    EXPECT_NE(text.find(R"("gameMode":"MOVE")"), std::string::npos);
    EXPECT_NE(text.find(R"("plain":1)"), std::string::npos);
    auto back = Json::Read<Puzzle>(text);
    ASSERT_TRUE(back) << back.Reason();
    EXPECT_EQ(back.Value(), p);
}

TEST(JsonRead, EnumByNameOrNumber) {
    struct Case {
        const char* text;
        GameMode expected;
    };
    // Names match without regard to case. A number written as 1.0 counts as the integer 1, while
    // the next test but one refuses 1.5 for an integer field.
    std::vector<Case> cases = {
        {R"({"gameMode":"ADD"})", GameMode::ADD},
        {R"({"gameMode":"move"})", GameMode::MOVE},
        {R"({"gameMode":2})", GameMode::MOVE},
        {R"({"gameMode":1.0})", GameMode::ADD},
        {R"({})", GameMode::REMOVE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = Json::Read<Puzzle>(c.text);
        ASSERT_TRUE(r) << r.Reason();
        EXPECT_EQ(r->gameMode, c.expected);
    }
}

TEST(JsonRead, AbsentAndNullKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    auto r = Json::Read<Puzzle>(R"({"name":null,"shapeV2":null,"extra":{"deep":[1]}})");
    ASSERT_TRUE(r) << r.Reason();
    EXPECT_EQ(r.Value(), Puzzle{});
}

TEST(JsonRead, BadInputGivesNoRecordWithAReason) {
    struct Case {
        const char* text;
        const char* reason; // a part of the reason
    };
    // The reason starts with the path to the bad value, with indexes counted from 0: in shapeV2
    // the second move holds the text, hence shapeV2[1].x. The value 3000000000 is a valid integer
    // but more than the 2147483647 an int can hold, so it is reported as a range error and not as
    // a wrong type.
    std::vector<Case> cases = {
        {"", "empty text"},
        {"{\"name\":", "parse error"},
        {"{\"name\": \"a\"} trailing", "parse error"},
        {"[1,2]", "expected an object, found array"},
        {R"({"hexagon":"3"})", "hexagon: expected an integer, found string"},
        {R"({"hexagon":1.5})", "hexagon: expected an integer, found 1.5"},
        {R"({"hexagon":3000000000})", "hexagon: 3000000000 is out of range"},
        {R"({"name":5})", "name: expected a string, found number"},
        {R"({"gameMode":"JUMP"})", "gameMode: no member named \"JUMP\""},
        {R"({"gameMode":true})", "gameMode: expected a member name or number, found boolean"},
        {R"({"plain":"B"})", "plain: no member named \"B\""},
        {R"({"shapeV2":[{"x":1},{"x":"no"}]})", "shapeV2[1].x: expected an integer, found string"},
        {R"({"solutions":[["a"],[3]]})", "solutions[1][0]: expected a string, found number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = Json::Read<Puzzle>(c.text);
        ASSERT_FALSE(r);
        EXPECT_NE(r.Reason().find(c.reason), std::string::npos) << r.Reason();
        // Asking a failed result for its value throws, so a caller that forgets the check cannot
        // go on with a half-filled record.
        EXPECT_THROW((void)r.Value(), Platform::InvalidOperationError);
    }
}

TEST(JsonRead, MapValueMismatchNamesTheKey) {
    auto r = Json::Read<Save>(R"({"resources":{"gems":2,"coins":"x"}})");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.Reason(), "resources.coins: expected an integer, found string");
}

TEST(JsonRead, ByteOrderMarkIsSkipped) {
    auto r = Json::Read<Move>("\xEF\xBB\xBF{\"x\":4}");
    ASSERT_TRUE(r) << r.Reason();
    EXPECT_EQ(r->x, 4);
}

// The byte FF cannot occur in UTF-8. Writing replaces it, and the text that results can be read
// again, though the name no longer equals the one that was set.
TEST(JsonWrite, InvalidUtf8IsReplacedNotThrown) {
    Puzzle p;
    p.name = "bad\xFF";
    std::string text;
    EXPECT_NO_THROW(text = Json::Write(p));
    EXPECT_TRUE(Json::Read<Puzzle>(text));
}

} // namespace

namespace {

TEST(JsonDepth, NestingPastTheLimitIsNoRecordBeforeParsing) {
    struct Case {
        std::string text;
        bool accepted;
    };
    // Depth 64 is the last one accepted. Only brackets outside strings count, and an escaped quote
    // does not end a string: after \" the three brackets are still text.
    const Case cases[] = {
        {std::string(64, '[') + std::string(64, ']'), true},
        {std::string(65, '[') + std::string(65, ']'), false},
        {"{\"a\":" + std::string(100000, '[') + "}", false}, // malformed too, but refused for the depth
        {R"({"s":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})",
         true},
        {R"({"s":"\"[[[["})", true},
    };
    for (const auto& c : cases) {
        // The trace is cut to 40 characters because one case is over 100000 long.
        SCOPED_TRACE(c.text.substr(0, 40));
        auto parsed = Json::Parse(c.text);
        EXPECT_EQ(parsed.HasValue(), c.accepted) << parsed.Reason();
        EXPECT_EQ(Json::ParseUnordered(c.text).HasValue(), c.accepted);
        if (!c.accepted) {
            EXPECT_NE(parsed.Reason().find("nested deeper than 64"), std::string::npos) << parsed.Reason();
        }
    }
    // This text is well formed, and the key "a" is unknown to Move and would be ignored, so
    // nesting is the ground for refusal. It shows that objects count towards the depth like arrays
    // and that Read applies the limit too.
    std::string object;
    for (int i = 0; i < 5000; ++i)
        object += "{\"a\":";
    object += "1" + std::string(5000, '}');
    EXPECT_FALSE(Json::Read<Move>(object));
}

// The literals are split because a hex escape takes in all the hex digits that follow, and "b" is
// one. EF BF BD is the UTF-8 form of U+FFFD, the replacement character. The second value is a
// plain nlohmann::json, dumped with an indent of 1.
TEST(JsonDump, InvalidUtf8IsReplacedInBothKindsOfValue) {
    EXPECT_EQ(Json::Dump(Json::Value("a\xFF"
                                     "b")),
              "\"a\xEF\xBF\xBD"
              "b\"");
    EXPECT_EQ(Json::Dump(nlohmann::json{{"k", "\xC3"}}, 1), "{\n \"k\": \"\xEF\xBF\xBD\"\n}");
}

struct F {
    float f = 0;
    template <class V> void Fields(V& v) { v("f", f); }
};

// Both refused numbers fit a double but not a float, whose largest value is about 3.4e38. Reading
// them must fail rather than store an infinity.
TEST(JsonNumbers, FloatsPastTheFieldTypeAreOutOfRange) {
    EXPECT_FALSE(Json::Read<F>(R"({"f":1e300})"));
    EXPECT_FALSE(Json::Read<F>(R"({"f":-3.5e38})"));
    EXPECT_FLOAT_EQ(Json::Read<F>(R"({"f":2.5})")->f, 2.5f);
}

} // namespace
