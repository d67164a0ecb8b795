/*
 * Tests the conversion of enumeration values to text and back. A value reads as its name where one
 * is found and otherwise as its number. Text is tried as an exact name, then without regard to
 * case, then as a whole number that fits the underlying type; anything else gives no value.
 */
#include "vantelle/Runtime/Utils/EnumText.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace EnumTextTests {
enum class Window { Home, Shop = 7, Settings = 255 };
enum class Declared { Low, High };
enum class Small : std::uint8_t { Zero, Top = 200 };
// Near at -3 is found by name, while Far at 1000000 lies too far out and reads as its number.
enum class Wide : std::int64_t { Far = 1'000'000, Near = -3 };
enum Unscoped { UnscopedA, UnscopedB };
} // namespace EnumTextTests

template <> struct Platform::Json::EnumNames<EnumTextTests::Declared> {
    // High is not listed and still reads as its own name, so a partial table affects only the
    // members it names.
    static constexpr std::pair<EnumTextTests::Declared, std::string_view> values[] = {
        {EnumTextTests::Declared::Low, "low-water"}};
};

namespace EnumTextTests {
namespace {

using Marrowfen::Vantelle::Utils::EnumFromText;
using Marrowfen::Vantelle::Utils::EnumText;

TEST(EnumTextTest, MembersReadAsTheirNamesAndOtherValuesAsNumbers) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {EnumText(Window::Home), "Home"},
        {EnumText(Window::Shop), "Shop"},
        {EnumText(Window::Settings), "Settings"},
        {EnumText(static_cast<Window>(3)), "3"},
        {EnumText(static_cast<Window>(-1)), "-1"},
        {EnumText(static_cast<Window>(4000)), "4000"},
        {EnumText(Declared::Low), "low-water"},
        {EnumText(Declared::High), "High"},
        {EnumText(Small::Top), "Top"},
        {EnumText(Wide::Near), "Near"},
        {EnumText(Wide::Far), "1000000"},
        {EnumText(UnscopedB), "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(EnumTextTest, TextReadsByExactNameThenIgnoringCaseThenAsANumber) {
    EXPECT_EQ(EnumFromText<Window>("Shop"), Window::Shop);
    EXPECT_EQ(EnumFromText<Window>("settings"), Window::Settings);
    EXPECT_EQ(EnumFromText<Window>("7"), Window::Shop);
    EXPECT_EQ(EnumFromText<Window>("-12"), static_cast<Window>(-12));
    EXPECT_EQ(EnumFromText<Declared>("low-water"), Declared::Low);
    EXPECT_EQ(EnumFromText<Declared>("HIGH"), Declared::High);
    EXPECT_EQ(EnumFromText<Small>("Top"), Small::Top);
    // 3000000000 is a number but exceeds the int behind Window, as 256 below exceeds the 255 that
    // a std::uint8_t can hold.
    for (const char* bad : {"", "Shopping", "7x", " 7", "3000000000"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(EnumFromText<Window>(bad), std::nullopt);
    }
    EXPECT_EQ(EnumFromText<Small>("256"), std::nullopt);
}

} // namespace
} // namespace EnumTextTests
