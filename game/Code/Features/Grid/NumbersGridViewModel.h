#pragma once
// The board of the numbers mode: an equation a + b = c or a - b = c of three seven-segment digits
// laid out on a square board. Digit taps go through the move rule; a tap on the sign turns a plus
// into a minus or back, its vertical bar going to or coming from the hand.
#include <array>
#include <string>
#include <vector>

#include "game/Code/Domain/NumberPuzzle.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"

namespace Marrowfen::Stickwright::Features::Grid {

class NumbersGridViewModel : public SquareGridViewModel {
public:
    static constexpr std::int32_t EQUALS_SIGN_SHIFT_X = 35;
    static constexpr std::int32_t EQUALS_SIGN_SHIFT_Y = 50;
    static constexpr std::int32_t EQUALS_SIGN_INTERVAL = 40;
    static constexpr std::int32_t EQUALS_SIGN_COL = 4;
    static constexpr std::int32_t EQUALS_SIGN_ROW = 3;
    static constexpr std::int32_t MINUS_SIGN_COL = 1;
    static constexpr std::int32_t MINUS_SIGN_ROW = 4;
    static constexpr const char* TAG = "NumbersGridViewModel";

    enum class Sign { PLUS = 0, MINUS = 1 };
    enum class DigitPosition { LEFT = 0, RIGHT = 1, RESULT = 2 };

    // A segment of a digit frame, relative to the frame's top-left point.
    struct Segment {
        std::int32_t dx, dy;
        Position position;
    };

    // One of the digits 0 to 9 and the segments it lights.
    class Digit {
    public:
        Digit(std::int32_t value, std::vector<Segment> segments)
            : value_(value), segments_(std::move(segments)) {}
        std::int32_t value() const { return value_; }
        const std::vector<Segment>& usedMatches() const { return segments_; }
        // The slots of the board that the board screen model registered in the service locator
        // currently plays. Throws the locator's failure when none is registered, and
        // InvalidOperationError while that model has no board.
        static const Domain::Array3D<MatchPtr>& positions();

    private:
        std::int32_t value_;
        std::vector<Segment> segments_;
    };

    NumbersGridViewModel();

    void BuildNumbersGrid(const Domain::NumberPuzzle& numberPuzzle);

    MatchPtr set(std::int32_t col, std::int32_t row, Position position);
    // The digits at characters 0, 2 and 4. Throws Platform::FormatError for a character that is
    // not a decimal digit and Platform::ArgumentOutOfRangeError for a text shorter than five.
    static std::array<std::int32_t, 3> processTriplet(const std::string& text);
    static Sign getSign(const std::string& text);
    void print(const Digit& digit, std::int32_t place);
    void printPlus();
    void printMinus();
    void printEquals();

    bool isInsideGrid(std::int32_t col, std::int32_t row, Position pos) const override;
    bool isPartOfInitialFigure(std::int32_t col, std::int32_t row, Position pos) const override;
    void OnGridClick(float x, float y) override;
    void checkWinState() override;

    void put(std::int32_t col, std::int32_t row, Position position);
    // The digit shown at a place, or -1.
    std::int32_t read(DigitPosition place) const;

    static std::int32_t DigitPositionCol(std::int32_t place) {
        return place >= 0 && place <= 2 ? 3 * place : -1;
    }
    static std::int32_t DigitPositionRow(std::int32_t place) { return place >= 0 && place <= 2 ? 3 : -1; }
    static bool IsSignPlace(std::int32_t col, std::int32_t row, Position pos);

    const std::array<Digit, 10> DIGITS;
    Domain::Array3D<bool> initialMask;
    bool isMaskEnabled = false;
    Platform::Engine::Ref<Platform::Engine::SceneObject> signMatch1;
    Platform::Engine::Ref<Platform::Engine::SceneObject> signMatch2;
    Sign sign = Sign::PLUS;
    bool isWasPlus = false;

private:
    void signRule();
    std::shared_ptr<Domain::Puzzle> template_;
};

} // namespace Marrowfen::Stickwright::Features::Grid
