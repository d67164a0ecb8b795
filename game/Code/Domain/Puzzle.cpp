/*
 * Builds a playable puzzle from its file record: it copies the settings, picks or composes the
 * task text, and decodes the stick drawings into three-dimensional boolean grids. The order
 * matters, since the text generators and the decoders read members that must already be copied.
 * Decoding may also write the puzzle's width and height, which later decodes and getSafeMatch then
 * use. Text comes from localization terms, either joined word by word with plural forms or filled
 * into whole message templates.
 */
#include "game/Code/Domain/Puzzle.h"

#include "game/Code/Domain/Array3DUtils.h"
#include "game/Code/Utils/Localization.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"

#include <charconv>

namespace Marrowfen::Stickwright::Domain {

using Utils::Localization;

namespace {

// The characters of a line, one per code point, so that block characters count as one.
std::u32string CodePoints(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // Number of continuation bytes the lead byte announces, or -1 for a byte that cannot start
        // a UTF-8 sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // Catches a bad lead byte or a sequence cut off by the end of the text, so the loop below
        // stays in bounds. One byte is consumed and yields one replacement character, so it still
        // takes up a column.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3
        // further bytes. For E2 96 88 the value goes 0x2, 0x96, 0x2588.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Steps over the lead byte alone, so the bytes after it are decoded afresh and a good
            // character there is not lost.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::int32_t Length(const std::string& line) {
    return static_cast<std::int32_t>(CodePoints(line).size());
}

std::string Format(const std::string& pattern, std::int32_t number) {
    const std::string value = std::to_string(number);
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        // Near the end compare sees fewer than three characters and simply differs. The inserted
        // number is not scanned again, and each {0} in the pattern is replaced.
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += value;
            i += 3;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

Array3D<bool> DecodeLines(const std::vector<std::string>& lines, const Puzzle& puzzle) {
    if (puzzle.ShapeMode == Puzzle::ShapeModeType::SQUARE) {
        Array3D<bool> grid(puzzle.shapeWidth, puzzle.shapeHeight, 2);
        for (std::int32_t j = 0; j < static_cast<std::int32_t>(lines.size()); ++j) {
            const auto line = CodePoints(lines[static_cast<std::size_t>(j)]);
            for (std::int32_t k = 0; k < static_cast<std::int32_t>(line.size()); ++k) {
                const char32_t c = line[static_cast<std::size_t>(k)];
                if (c != U' ' && c != U'*' && c != U'.')
                    grid.Set(k, j / 2, j % 2, true);
            }
        }
        return grid;
    }
    if (puzzle.ShapeMode == Puzzle::ShapeModeType::TRIANGLE) {
        Array3D<bool> grid(puzzle.shapeWidth, puzzle.shapeHeight, 3);
        for (std::int32_t j = 0; j < static_cast<std::int32_t>(lines.size()); ++j) {
            const auto line = CodePoints(lines[static_cast<std::size_t>(j)]);
            for (std::int32_t k = 0; k < static_cast<std::int32_t>(line.size()); ++k) {
                const char32_t c = line[static_cast<std::size_t>(k)];
                if (c == U'.' || c == U'*')
                    continue;
                if (j % 2 == 0) {
                    // Odd positions on these lines lie between two columns and are ignored.
                    if (k % 2 == 0)
                        grid.Set(k / 2, j / 2, 2, true);
                } else {
                    grid.Set(k / 2, j / 2, c == U'/' ? 0 : 1, true);
                }
            }
        }
        return grid;
    }
    return Array3D<bool>();
}

std::string PluralArrayOf(Puzzle::ShapeType type) {
    switch (type) {
    case Puzzle::ShapeType::SQUARE:
        return "squarePluralForms";
    case Puzzle::ShapeType::TRIANGLE:
        return "trianglePluralForms";
    case Puzzle::ShapeType::HEXAGON:
        return "hexagonPluralForms";
    case Puzzle::ShapeType::QUADRANGLE:
        return "rhombusPluralForms";
    }
    return {};
}

std::string MessageTermOf(Puzzle::ShapeType type) {
    switch (type) {
    case Puzzle::ShapeType::SQUARE:
        return "squaresMsg";
    case Puzzle::ShapeType::TRIANGLE:
        return "trianglesMsg";
    case Puzzle::ShapeType::HEXAGON:
        return "hexagonsMsg";
    case Puzzle::ShapeType::QUADRANGLE:
        return "rhombsMsg";
    }
    // Targets built by readFromJSON hold only the four kinds above, so this is reached only for a
    // list filled in some other way.
    throw Platform::ArgumentOutOfRangeError("mode");
}

} // namespace

Puzzle Puzzle::readFromJSON(const PuzzleJSON& file, int level) {
    Puzzle p;
    p.formatVersion = file.formatVersion;
    p.Difficulty = file.difficulty;
    p.shapeWidth = file.shapeWidth;
    p.shapeHeight = file.shapeHeight;
    p.GameShapeValue = file.gameShapeValue;
    p.ShapeMode = file.shapeMode;
    p.gameMode = file.gameMode;
    p.GameModeValue = file.gameModeValue;
    p.Hexagon = file.hexagon;
    p.screenSize = file.screenSize;
    p.shapeV2 = file.shapeV2;
    p.solutionV2 = file.solutionV2;
    p.Parts = file.parts;
    p.Name = file.name.value_or(std::string());
    p.IsEqualShapes = file.isEqualShapes;
    p.SolutionOffsetX = file.solutionOffsetX;
    p.SolutionOffsetY = file.solutionOffsetY;
    if (file.targets) {
        const auto& t = *file.targets;
        // This order, not the one in the file, is the order in which the kinds appear in the task
        // text. Each kind is added at most once, which lets TargetCount stop at its first match.
        const std::pair<ShapeType, std::int32_t> ordered[] = {{ShapeType::QUADRANGLE, t.QUADRANGLE},
                                                              {ShapeType::TRIANGLE, t.TRIANGLE},
                                                              {ShapeType::SQUARE, t.SQUARE},
                                                              {ShapeType::HEXAGON, t.HEXAGON}};
        for (const auto& [type, count] : ordered)
            if (count != 0)
                p.Targets.emplace_back(type, count);
    }

    // A text from the "descriptions" array wins for a level it covers. A level past its end, or a
    // negative one, gets a composed text, which needs the modes, values, targets and parts copied
    // above.
    const auto hand = getStringArray("descriptions");
    if (level >= 0 && level < static_cast<int>(hand.size())) {
        p.Description = hand[static_cast<std::size_t>(level)];
    } else {
        const std::string language = Localization::CurrentLanguage();
        // These languages use the text joined from plural forms; the others use the message
        // templates.
        if (language.starts_with("Ru") || language.starts_with("En"))
            p.Description = p.generateDescription();
        else
            p.Description = p.generateDescriptionI18N();
    }

    // Must run before the solutions are decoded: if the file gives no size, this call measures the
    // start figure and stores the size in p, so that the solutions get grids of the same size.
    p.Shape = decodeShape(file.shape, p);
    if (file.solutions) {
        std::vector<Array3D<bool>> solutions;
        solutions.reserve(file.solutions->size());
        for (const auto& lines : *file.solutions)
            solutions.push_back(decodeShape(lines, p));
        p.Solutions = std::move(solutions);
    }
    return p;
}

Array3D<bool> Puzzle::decodeShape(const std::optional<std::vector<std::string>>& lines, Puzzle& puzzle) {
    // From version 2 on the lines argument is not read; the figure comes from the puzzle's shapeV2
    // list, with an absent list taken as empty.
    if (puzzle.formatVersion > 1)
        return Array3DUtils::ToArray3D(puzzle.shapeV2.value_or(std::vector<MatchJSON>{}), puzzle);
    if (!lines) {
        Platform::Log::Info("empty puzzle");
        return Array3D<bool>(3, 3, 3);
    }
    // A zero in either size means that both are measured from the text, replacing a size that was
    // given.
    if (puzzle.shapeWidth == 0 || puzzle.shapeHeight == 0)
        return decodeShapeWithoutSize(*lines, puzzle);
    return DecodeLines(*lines, puzzle);
}

Array3D<bool> Puzzle::decodeShapeWithoutSize(const std::vector<std::string>& lines, Puzzle& puzzle) {
    // Only the first line is measured for the width, so a stick further right than the three spare
    // columns allow falls outside the grid. Five lines with a first line of 4 characters give 7 x
    // 5 on the square grid, or 5 x 5 on the triangle grid. No lines at all give 3 x 3.
    const std::int32_t first = lines.empty() ? 0 : Length(lines.front());
    puzzle.shapeWidth = puzzle.ShapeMode == ShapeModeType::TRIANGLE ? first / 2 + 3 : first + 3;
    puzzle.shapeHeight = static_cast<std::int32_t>(lines.size()) / 2 + 3;
    return DecodeLines(lines, puzzle);
}

// Lets callers probe neighbouring slots without checking bounds themselves: a position outside the
// grid reads as no stick.
bool Puzzle::getSafeMatch(std::int32_t x, std::int32_t y, std::int32_t z) const {
    if (x < 0 || x >= shapeWidth || y < 0 || y >= shapeHeight || z < 0 || z >= ShapeDepth())
        return false;
    // The figure may be smaller than the declared sizes (no figure, or an empty 3 x 3 x 3 one).
    if (x >= Shape.Width() || y >= Shape.Height() || z >= Shape.Depth())
        return false;
    return Shape.Get(x, y, z);
}

// Judges by the two goal values alone; the sticks in Shape are not looked at.
bool Puzzle::IsEmpty() const {
    return (GameModeValue == 100 && GameShapeValue == 30) || (GameModeValue == 0 && GameShapeValue == 0);
}

std::int32_t Puzzle::TargetCount(ShapeType type) const {
    for (const auto& [kind, count] : Targets)
        if (kind == type)
            return count;
    return 0;
}

std::string Puzzle::getString(const std::string& term) {
    return Localization::Get(term);
}

// Gives the index into a plural form array: 1 gives 3, 21 and 101 give 0, 22 gives 1, while 0, 5,
// 11 and 12 give 2. The case n == 1 must come first, or the next test would return 0 for it.
int Puzzle::getPluralForm(std::int32_t n) {
    if (n == 1)
        return 3;
    if (n % 10 == 1 && n % 100 != 11)
        return 0;
    const int lastDigit = n % 10;
    const int lastTwo = n % 100;
    if ((lastDigit == 2 || lastDigit == 3 || lastDigit == 4) && !(lastTwo >= 10 && lastTwo <= 19))
        return 1;
    return 2;
}

std::string Puzzle::getRightPluralForm(const std::string& arrayId, std::int32_t n) {
    const auto forms = getStringArray(arrayId);
    // A missing array gives an empty text, but an array too short for the wanted form throws.
    // Since a count of 1 asks for index 3, an array used with it needs four entries.
    if (forms.empty())
        return {};
    const auto index = static_cast<std::size_t>(getPluralForm(n));
    if (index >= forms.size())
        throw Platform::ArgumentOutOfRangeError("n", "The array " + arrayId + " has no plural form " +
                                                         std::to_string(index));
    return forms[index];
}

// Reads the terms arrayId_0, arrayId_1 and so on, up to the number in arrayId_length. The first
// missing entry ends the array, so later ones are not reached.
std::vector<std::string> Puzzle::getStringArray(const std::string& arrayId) {
    const std::string countText = Localization::Get(arrayId + "_length");
    int count = 0;
    auto [end, ec] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
    // The whole text must be a number that is not negative; otherwise the array counts as empty. A
    // missing length term ends up here too, as its own name is not a number.
    if (ec != std::errc() || end != countText.data() + countText.size() || count < 0)
        count = 0;
    // The length is a text of the table: read at most the entries that exist (a missing term
    // comes back as its own name), never reserve for the length itself.
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        const std::string term = arrayId + "_" + std::to_string(i);
        std::string text = Localization::Get(term);
        if (text == term)
            break;
        entries.push_back(std::move(text));
    }
    return entries;
}

// Joins single words and plural forms into a sentence. A game mode outside the three adds no verb,
// whereas generateDescriptionI18N throws for it.
std::string Puzzle::generateDescription() const {
    const std::string S = " ";
    std::string t;
    switch (gameMode) {
    case GameMode::REMOVE:
        t = Localization::Get("remove");
        break;
    case GameMode::MOVE:
        t = Localization::Get("move");
        break;
    case GameMode::ADD:
        t = Localization::Get("add");
        break;
    }
    if (!getStringArray("matchstickPluralForms").empty())
        t += S + std::to_string(GameModeValue) + S +
             getRightPluralForm("matchstickPluralForms", GameModeValue) + S + Localization::Get("toGet") + S;

    // A GameShapeValue of -1 means there is no single shape count: the goal is then the target
    // list or, if that is empty, a division into Parts. Other values count squares or triangles
    // according to the grid.
    if (GameShapeValue == -1 && !Targets.empty()) {
        for (std::size_t i = 0; i < Targets.size(); ++i) {
            const auto& [type, count] = Targets[i];
            t += std::to_string(count) + S + getRightPluralForm(PluralArrayOf(type), count);
            // Three targets are joined with ", " after the first and the word for "and" after the
            // second; nothing follows the last.
            if (i + 2 < Targets.size())
                t += ", ";
            else if (i + 2 == Targets.size())
                t += S + Localization::Get("and") + S;
        }
    } else if (GameShapeValue == -1) {
        t += Localization::Get("figureDividedInto") + S + std::to_string(Parts) + S +
             getRightPluralForm("equalPluralForms", Parts) + S + getRightPluralForm("partPluralForms", Parts);
    } else {
        t += std::to_string(GameShapeValue) + S;
        if (IsEqualShapes)
            t += getRightPluralForm("equalPluralForms", GameShapeValue) + S;
        t += getRightPluralForm(
            ShapeMode == ShapeModeType::SQUARE ? "squarePluralForms" : "trianglePluralForms", GameShapeValue);
    }
    return t + ".";
}

// Fills numbers into whole translated messages, so the word order inside each message belongs to
// the translation. Targets are separated by commas only.
std::string Puzzle::generateDescriptionI18N() const {
    std::string term;
    switch (gameMode) {
    case GameMode::REMOVE:
        term = "removeMsg";
        break;
    case GameMode::MOVE:
        term = "moveMsg";
        break;
    case GameMode::ADD:
        term = "addMsg";
        break;
    default:
        throw Platform::ArgumentOutOfRangeError("mode");
    }
    std::string t = Format(Localization::Get(term), GameModeValue) + " ";
    if (GameShapeValue == -1 && !Targets.empty()) {
        for (std::size_t i = 0; i < Targets.size(); ++i) {
            const auto& [type, count] = Targets[i];
            t += Format(Localization::Get(MessageTermOf(type)), count);
            if (i + 1 < Targets.size())
                t += ", ";
        }
    } else if (GameShapeValue == -1) {
        t += Format(Localization::Get("equalParts"), Parts);
    } else {
        t += Format(Localization::Get(ShapeMode == ShapeModeType::SQUARE ? "squaresMsg" : "trianglesMsg"),
                    GameShapeValue);
        if (IsEqualShapes)
            t += " " + Localization::Get("equal");
    }
    return t + ".";
}

} // namespace Marrowfen::Stickwright::Domain
