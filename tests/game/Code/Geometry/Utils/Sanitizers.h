#pragma once
// Whether the tests run under AddressSanitizer, which makes the boards and the finder many times
// slower: the random tests then try fewer cases.
namespace FinderTest {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderSanitizer = true;
#else
inline constexpr bool kUnderSanitizer = false;
#endif
#else
inline constexpr bool kUnderSanitizer = false;
#endif

} // namespace FinderTest
