/*
 * Turns a known input into a damaged one for the fuzz loop. Each call copies its input and applies
 * one to four random edits in a row, so later edits work on the result of earlier ones. The edits
 * range from single bits to whole-structure changes such as deep nesting, splicing and
 * re-encoding, and draw on tables of special bytes and numbers, the reader's dictionary and the
 * other corpus entries. The choices come from one seeded generator, so the order and number of
 * draws are part of what makes a run repeatable.
 */
#include "tests/fuzz/Mutator.h"

#include <algorithm>

namespace Fuzz {

namespace {

// Entries may be longer than one byte, so putting one in place of a byte can lengthen the text.
// The zero byte is built with a length because a plain literal would end at it and give an empty
// string.
const std::vector<std::string> kSpecialBytes = {"{",
                                                "}",
                                                "[",
                                                "]",
                                                "\"",
                                                "\\",
                                                ":",
                                                ",",
                                                "-",
                                                ".",
                                                "e",
                                                "0",
                                                "9",
                                                " ",
                                                "\n",
                                                std::string(1, '\0'),
                                                "\xFF",
                                                "\xC3",
                                                "\xED\xA0\x80",
                                                "\\u0000",
                                                "\\ud800",
                                                "#",
                                                "/",
                                                "|",
                                                "*"};

// Writes a byte order mark and then two bytes for each input byte, so n bytes become 2n + 2. The
// letter A, 0x41, becomes 00 41 in big-endian order and 41 00 in little-endian order.
std::string Utf16(const std::string& text, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : text) { // bytes as code units: enough to exercise the decoder
        const auto u = static_cast<unsigned char>(c);
        out += static_cast<char>(bigEndian ? 0 : u);
        out += static_cast<char>(bigEndian ? u : 0);
    }
    return out;
}

} // namespace

// Mixes each byte in by xor and then multiplies, so the order of bytes matters; overflow wraps, as
// unsigned arithmetic does. The fuzz loop uses the result in its seed and in file names, so
// changing it changes both the inputs a given --seed produces and the names of kept failures.
std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : bytes) {
        // Without the cast, bytes above 0x7F would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Kept as text because some entries, such as 18446744073709551616 and 1e309, fit no 64-bit integer
// or double, and because the spelling matters: "1" and "1.0" can take different paths in a parser.
// Several come as neighbours around a limit, like 2147483646, 2147483647 and 2147483648. The list
// is built on first use and lives on, so the reference stays valid.
const std::vector<std::string>& Mutator::InterestingNumbers() {
    static const std::vector<std::string> numbers = {"0",
                                                     "1",
                                                     "-1",
                                                     "2",
                                                     "3",
                                                     "7",
                                                     "8",
                                                     "9",
                                                     "12",
                                                     "13",
                                                     "63",
                                                     "64",
                                                     "65",
                                                     "100",
                                                     "160",
                                                     "161",
                                                     "255",
                                                     "256",
                                                     "432",
                                                     "433",
                                                     "440",
                                                     "441",
                                                     "10000",
                                                     "65535",
                                                     "65536",
                                                     "2000000000",
                                                     "2147483646",
                                                     "2147483647",
                                                     "2147483648",
                                                     "-2147483648",
                                                     "-2147483649",
                                                     "4294967295",
                                                     "4294967296",
                                                     "4294967297",
                                                     "5000000000",
                                                     "9223372036854775807",
                                                     "9223372036854775808",
                                                     "-9223372036854775808",
                                                     "18446744073709551615",
                                                     "18446744073709551616",
                                                     "1e308",
                                                     "1e309",
                                                     "-1e309",
                                                     "1e-320",
                                                     "3.4e38",
                                                     "3.5e38",
                                                     "0.5",
                                                     "-0",
                                                     "1.0",
                                                     "2147483647.5",
                                                     "16777216",
                                                     "16777217",
                                                     "100000000000000000000000000000"};
    return numbers;
}

// The dictionary may be empty; the edits that use it check for that before drawing an index.
Mutator::Mutator(std::uint64_t seed, std::vector<std::string> dictionary)
    : random_(seed), dictionary_(std::move(dictionary)) {}

std::string Mutator::Mutate(const std::string& input, const std::vector<std::string>& corpus) {
    std::string text = input;
    // Gives 1 to 4 edits. The size is cut once after the last of them, so the text may be larger
    // than the bound in between.
    const std::size_t rounds = 1 + Below(4);
    for (std::size_t i = 0; i < rounds; ++i)
        MutateOnce(text, corpus);
    // Inputs stay small enough that a run of thousands is quick; the size bound of the readers
    // has its own reproducer.
    if (text.size() > 256 * 1024)
        text.resize(256 * 1024);
    return text;
}

// Edits the text in place with one of sixteen equally likely choices. Several need at least one
// byte, a quoted string or a dictionary, and leave the text unchanged when it is missing, so a
// call may do nothing.
void Mutator::MutateOnce(std::string& text, const std::vector<std::string>& corpus) {
    switch (Below(16)) {
    case 0: // flip a bit
        if (!text.empty())
            text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
        break;
    case 1: // a special byte in place of another
        if (!text.empty())
            text.replace(Below(text.size()), 1, kSpecialBytes[Below(kSpecialBytes.size())]);
        break;
    case 2: // insert a special byte or a dictionary word
        if (!dictionary_.empty() && OneIn(2))
            text.insert(Position(text), dictionary_[Below(dictionary_.size())]);
        else
            text.insert(Position(text), kSpecialBytes[Below(kSpecialBytes.size())]);
        break;
    case 3: { // delete a range
        if (text.empty())
            break;
        const std::size_t at = Below(text.size());
        // The length is held to what remains after the start: in 10 bytes with a start of 8, one
        // or two bytes go.
        text.erase(at, 1 + Below(std::min<std::size_t>(64, text.size() - at)));
        break;
    }
    case 4: { // duplicate a range
        if (text.empty())
            break;
        const std::size_t at = Below(text.size());
        const std::size_t n = 1 + Below(std::min<std::size_t>(256, text.size() - at));
        // substr makes its own copy first, so inserting into the same string is fine. The copy may
        // land anywhere, not just beside the original.
        text.insert(Position(text), text.substr(at, n));
        break;
    }
    case 5:
    case 6: { // a number at a limit in place of a number of the text
        // Collects the first digit of each run of digits, so "12.5" has two starts, at 0 and at 3.
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < text.size(); ++i)
            if ((text[i] >= '0' && text[i] <= '9') && (i == 0 || !(text[i - 1] >= '0' && text[i - 1] <= '9')))
                starts.push_back(i);
        const auto& numbers = InterestingNumbers();
        const std::string& number = numbers[Below(numbers.size())];
        if (starts.empty()) {
            text.insert(Position(text), number);
            break;
        }
        std::size_t at = starts[Below(starts.size())];
        std::size_t end = at;
        // Runs on over dots and the letter e to take a decimal as a whole. In "12.5" a start at 0
        // replaces all four characters, while a start at 3 replaces just the 5 and keeps "12." in
        // front.
        while (end < text.size() &&
               ((text[end] >= '0' && text[end] <= '9') || text[end] == '.' || text[end] == 'e'))
            ++end;
        // Takes the minus sign along, so replacing "-7" by "-1" gives "-1" and not "--1".
        if (at > 0 && text[at - 1] == '-')
            --at;
        text.replace(at, end - at, number);
        break;
    }
    case 7: { // a word of the format in place of a string of the text
        if (dictionary_.empty())
            break;
        // The search starts anywhere, so the quote found may close a string instead of opening it.
        // In "a":"b" a start at the second quote replaces the colon, which breaks the structure
        // instead of the word.
        const std::size_t open = text.find('"', Below(text.size() + 1));
        if (open == std::string::npos)
            break;
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string::npos)
            break;
        // Both quotes stay; only what lies between them changes.
        text.replace(open + 1, close - open - 1, dictionary_[Below(dictionary_.size())]);
        break;
    }
    case 8: { // deep nesting, at times past what any stack takes
        // One time in four the depth is 1000 to 9999, otherwise 1 to 80, so both moderate and
        // extreme nesting are tried.
        const std::size_t depth = OneIn(4) ? 1000 + Below(9000) : 1 + Below(80);
        std::string open, close;
        const bool objects = OneIn(2);
        for (std::size_t i = 0; i < depth; ++i) {
            open += objects ? "{\"a\":" : "[";
            close += objects ? "}" : "]";
        }
        const std::size_t at = Position(text);
        // Objects need a value in the innermost place: depth 2 gives {"a":{"a":1}}, while arrays
        // give [[]]. One time in three the closing part is left out, and the nesting stays open.
        text.insert(at, open + (objects ? "1" : "") + (OneIn(3) ? "" : close));
        break;
    }
    case 9: // splice with another seed
        if (!corpus.empty()) {
            const std::string& other = corpus[Below(corpus.size())];
            const std::size_t from = Below(other.size() + 1);
            const std::size_t at = Position(text);
            // Joins the start of the text, a random slice of the other entry and, half of the
            // time, the rest of the text. The slice may be empty, and the other entry may be the
            // one this text came from.
            text = text.substr(0, at) + other.substr(from, Below(other.size() - from + 1)) +
                   (OneIn(2) ? text.substr(at) : std::string());
        }
        break;
    case 10: // truncate
        // The new length runs from 0 to the present size, so the result may be empty or unchanged.
        text.resize(Below(text.size() + 1));
        break;
    case 11: { // invalid or unusual UTF-8 inside a string
        static const char* const bad[] = {
            "\xFF",         "\xC0\xAF", "\xE2\x82",     "\xF4\x90\x80\x80", "\xED\xB0\x80",
            "\xEF\xBB\xBF", "\xD0\x9A", "\xE2\x96\x84", "\xF0\x9D\x84\x9E"};
        const std::size_t quote = text.find('"', Below(text.size() + 1));
        // Placing the bytes right after a quote usually gets them inside a string, where a parser
        // has to handle them as content. A text without a quote after the search start gets them
        // at a random place.
        text.insert(quote == std::string::npos ? Position(text) : quote + 1, bad[Below(std::size(bad))]);
        break;
    }
    case 12: // another encoding, or a mark before the text
        // One time in three the whole text is converted. Otherwise only a mark is put in front and
        // the bytes behind it stay as they are, so the mark may announce an encoding that the text
        // does not have.
        if (OneIn(3))
            text = Utf16(text, OneIn(2));
        else
            text.insert(0, OneIn(2) ? "\xEF\xBB\xBF" : "\xFF\xFE");
        break;
    case 13: { // a long run of one character
        // One time in eight the run is 10000 to 59999 characters long, otherwise 1 to 200.
        const std::size_t n = OneIn(8) ? 10000 + Below(50000) : 1 + Below(200);
        text.insert(Position(text), std::string(n, kSpecialBytes[Below(kSpecialBytes.size())][0]));
        break;
    }
    case 14: // repeat a whole element: long arrays
        if (!text.empty()) {
            const std::size_t at = Below(text.size());
            const std::size_t n = 1 + Below(std::min<std::size_t>(40, text.size() - at));
            const std::string piece = text.substr(at, n);
            std::string repeated;
            // Puts 2 to 301 copies in front of the original piece. With the piece "1," and three
            // copies, "[1,2]" becomes "[1,1,1,1,2]". The piece is cut at random, so it often is
            // not a whole element.
            for (std::size_t k = 0, times = 2 + Below(300); k < times; ++k)
                repeated += piece;
            text.insert(at, repeated);
        }
        break;
    // Reached by the draw of 15 alone. Half of the time it inserts a line feed, otherwise a CR LF
    // pair or a tab with equal chance.
    default: // whitespace and line breaks where they matter to line-based formats
        text.insert(Position(text), OneIn(2) ? "\n" : (OneIn(2) ? "\r\n" : "\t"));
        break;
    }
}

} // namespace Fuzz
