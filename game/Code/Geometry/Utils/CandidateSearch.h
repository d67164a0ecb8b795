#pragma once
// The finder's walk over the candidates of a shape-count or target goal, which finds exactly the
// candidates that the full check accepts without checking most of them.
//
// It works on the live slots only: the slots some covering shape uses. A stick anywhere else
// lies in no counted shape, so no answer holds one. Each set of removals is set up once: the
// shapes that remain, the shapes that additions could still close, and for every slot the last
// addition that could still close a covering shape through it. The additions are then walked
// depth first in the search's own order. An addition closes only the shapes whose last missing
// stick it is, and a branch ends as soon as a count passes its goal or can no longer reach it, or
// a stick can no longer lie in a shape, since none of its candidates can then be an answer.
//
// A search is built once and shared read-only; each thread walks with a Walker of its own.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/Code/Geometry/Utils/FastShapeValidator.h"

namespace Marrowfen::Stickwright::Geometry {

class CandidateSearch {
public:
    // figure: the puzzle's figure on the validator's grid; sticks and empty: the flat slots of the
    // search's stick and empty lists, in their order (the order of the grid's columns, rows and
    // positions); additions: how many sticks each candidate puts down (0 for the removal search).
    CandidateSearch(const FastShapeValidator& grid, std::vector<FastShapeValidator::GoalCount> counts,
                    const FastShapeValidator::Bits& figure, const std::vector<std::int32_t>& sticks,
                    const std::vector<std::int32_t>& empty, std::int32_t additions);

    // How often a walk asks whether to stop: every this many steps.
    static constexpr std::int32_t PaceSteps = 4096;

    // Answers of one part of the search, in order.
    struct Tally {
        // Candidates given the full check (the others were ruled out before it).
        std::int64_t checked = 0;
        // Each answer's additions as positions in the empty list, additions() per answer.
        std::vector<std::int32_t> answers;
        // checked as it stood at each answer, that answer included.
        std::vector<std::int64_t> checkedAt;
        // The walk ends at this many answers: no later one can be kept.
        std::int64_t maxAnswers = 0;
        bool full = false;
    };

    class Walker {
    public:
        // stop is asked every PaceSteps steps; true ends the walk.
        Walker(const CandidateSearch& search, std::function<bool()> stop);

        // Sets up the figure with the sticks at these positions of the stick list taken away.
        // False when no candidate of this removal can be an answer.
        bool Remove(const std::int32_t* removed, std::int32_t count);
        // After Remove, for the removal search: whether the figure left is an answer.
        bool IsAnswer() const;
        // After Remove: walks the sets of additions from first to last (positions in the empty
        // list, both included, in the search's order) and adds their answers to the tally.
        // False when stop ended the walk.
        bool Add(const std::int32_t* first, const std::int32_t* last, Tally& tally);
        // Counts a step of work outside the walk; true when the search is to stop.
        bool Step();

    private:
        template <int NW> bool RemoveWith(const std::int32_t* removed, std::int32_t count);
        template <int NW> bool IsAnswerWith() const;
        template <int NW>
        bool Walk(std::int32_t depth, std::int32_t from, bool lowTight, bool highTight,
                  const std::uint64_t* bits, const std::uint64_t* used, const std::int32_t* counts,
                  const std::uint64_t* uncovered);

        const CandidateSearch& search_;
        std::function<bool()> stop_;
        std::int32_t steps_ = 0;
        bool stopped_ = false;

        // The figure after the removal: its sticks, the sticks in its shapes, its counts.
        std::vector<std::uint64_t> figure_, used_;
        std::vector<std::int32_t> counts_;
        // Per shape: -1 present, -2 never closed by additions, else the empty position whose
        // addition closes it last.
        std::vector<std::int32_t> closedAt_;
        // The shapes each empty position closes, as ranges of closing_.
        std::vector<std::int32_t> closingBegin_, closing_;
        // Per count and empty position: how many shapes positions from there on could close.
        std::vector<std::int32_t> closable_;
        // Per slot: the last empty position that could close a covering shape through it, or -1.
        std::vector<std::int32_t> lastChance_;
        // doomed_[q]: the slots whose last chance lies before empty position q.
        std::vector<std::uint64_t> doomed_;
        // The empty positions whose stick could lie in a shape once put down.
        std::vector<std::int32_t> usable_;
        // The walk's state per depth, and the additions of its current branch.
        std::vector<std::uint64_t> bitsStack_;
        std::vector<std::int32_t> countStack_;
        std::vector<std::int32_t> path_;
        const std::int32_t* first_ = nullptr;
        const std::int32_t* last_ = nullptr;
        Tally* tally_ = nullptr;
    };

    std::int32_t Additions() const { return additions_; }

private:
    std::int32_t words_ = 1; // per mask: 1, 2, 4 or 8
    std::int32_t live_ = 0;  // live slots
    std::int32_t additions_ = 0;
    std::vector<std::int32_t> targets_;
    std::vector<std::uint64_t> shapeMasks_; // words_ per shape, over live slots
    std::vector<std::int32_t> shapeCount_;  // the count each shape belongs to
    std::vector<std::uint8_t> shapeCovers_;
    std::vector<std::uint64_t> figure_;     // the puzzle's figure on the live slots
    std::vector<std::uint64_t> liveEmpty_;  // the empty slots that are live
    std::vector<std::int32_t> stickLive_;   // per stick-list position: its live slot, or -1
    std::int32_t deadSticks_ = 0;           // sticks of the figure on slots that are not live
    std::vector<std::int32_t> emptySlot_;   // per live empty position q: its live slot
    std::vector<std::int32_t> emptyFull_;   // per q: its position in the empty list
    std::vector<std::int32_t> liveToEmpty_; // per live slot: its q, or -1
};

} // namespace Marrowfen::Stickwright::Geometry
