/*
 * Finds the stick additions that, after a removal, bring every count of a goal to its target and
 * leave no stick outside a covering shape. The constructor squeezes the grid down to the live
 * slots and stores each shape as a mask. A Walker then takes one removal at a time: Remove
 * rebuilds the figure and its lookup tables, and only after it returns true may IsAnswer or Add
 * read them. Add starts the recursive Walk, which builds each state in the next level of a stack,
 * so nothing needs undoing. Answers go to the caller's Tally.
 */
#include "game/Code/Geometry/Utils/CandidateSearch.h"

#include <algorithm>
#include <bit>

namespace Marrowfen::Stickwright::Geometry {

namespace {

using Word = std::uint64_t;

template <int NW> bool Any(const Word* a) {
    Word r = 0;
    for (int i = 0; i < NW; ++i)
        r |= a[i];
    return r != 0;
}
template <int NW> bool AnyAnd(const Word* a, const Word* b) {
    Word r = 0;
    for (int i = 0; i < NW; ++i)
        r |= a[i] & b[i];
    return r != 0;
}
// Whether a holds a bit that b lacks.
template <int NW> bool AnyOutside(const Word* a, const Word* b) {
    Word r = 0;
    for (int i = 0; i < NW; ++i)
        r |= a[i] & ~b[i];
    return r != 0;
}
template <int NW> int PopCount(const Word* a) {
    int n = 0;
    for (int i = 0; i < NW; ++i)
        n += std::popcount(a[i]);
    return n;
}
// Scans from the top word down; an empty mask gives -1. With only bit 2 of a[1] set, countl_zero
// is 61 and the result is 64 + 63 - 61 = 66.
template <int NW> int Highest(const Word* a) {
    for (int i = NW - 1; i >= 0; --i)
        if (a[i] != 0)
            return i * 64 + 63 - std::countl_zero(a[i]);
    return -1;
}
inline void SetBit(Word* a, std::int32_t i) {
    a[i >> 6] |= Word{1} << (i & 63);
}

// Calls f<NW>() for the mask width of the search.
template <class F> decltype(auto) WithWords(std::int32_t words, F&& f) {
    // The width is chosen once per call, so that the loops inside run on a compile-time constant.
    // The default serves 8 words, the only other width the constructor sets.
    switch (words) {
    case 1:
        return f.template operator()<1>();
    case 2:
        return f.template operator()<2>();
    case 4:
        return f.template operator()<4>();
    default:
        return f.template operator()<8>();
    }
}

} // namespace

CandidateSearch::CandidateSearch(const FastShapeValidator& grid,
                                 std::vector<FastShapeValidator::GoalCount> counts,
                                 const FastShapeValidator::Bits& figure,
                                 const std::vector<std::int32_t>& sticks,
                                 const std::vector<std::int32_t>& empty, std::int32_t additions)
    : additions_(additions) {
    // Only counts with coversSticks make slots live. The hexagon count of a shape-count goal does
    // not, as lying in one of its shapes is not enough for a stick.
    FastShapeValidator::Bits live;
    for (const auto& count : counts)
        if (count.coversSticks)
            for (const auto& shape : count.shapes)
                for (std::size_t i = 0; i < live.w.size(); ++i)
                    live.w[i] |= shape.w[i];
    // Live slots are numbered in the order of the search's lists, so that among the empty
    // slots a shape misses, the one with the highest number is the one its search adds last.
    std::vector<std::int32_t> liveOf(static_cast<std::size_t>(FastShapeValidator::MaxSlots), -1);
    // This nesting has to match the order of the stick and empty lists, so that live numbers rise
    // along them. Otherwise Highest would pick the wrong closing stick in RemoveWith.
    for (std::int32_t x = 0; x < grid.Width(); ++x)
        for (std::int32_t y = 0; y < grid.Height(); ++y)
            for (std::int32_t z = 0; z < grid.Depth(); ++z) {
                const std::int32_t flat = grid.FlatIndex(x, y, z);
                if (live.Test(flat))
                    liveOf[static_cast<std::size_t>(flat)] = live_++;
            }
    // Rounded up to a width that WithWords knows: 130 live slots would fit in three words but get
    // four.
    words_ = live_ <= 64 ? 1 : live_ <= 128 ? 2 : live_ <= 256 ? 4 : 8;
    const auto nw = static_cast<std::size_t>(words_);
    auto toLive = [&](const FastShapeValidator::Bits& bits, Word* out) {
        for (std::size_t w = 0; w < bits.w.size(); ++w)
            for (Word word = bits.w[w]; word != 0; word &= word - 1) {
                const std::int32_t slot = liveOf[w * 64 + static_cast<std::size_t>(std::countr_zero(word))];
                if (slot >= 0)
                    SetBit(out, slot);
            }
    };

    for (std::size_t c = 0; c < counts.size(); ++c) {
        const auto& count = counts[c];
        targets_.push_back(count.target);
        for (const auto& shape : count.shapes) {
            // A shape on a slot that is not live holds a stick that no answer has, so it is
            // never present in one.
            bool onLive = true;
            for (std::size_t i = 0; i < live.w.size(); ++i)
                onLive = onLive && (shape.w[i] & ~live.w[i]) == 0;
            // Covering shapes always pass, as their own slots make up live; only shapes of the
            // other counts can be dropped.
            if (!onLive)
                continue;
            shapeMasks_.resize(shapeMasks_.size() + nw, 0);
            toLive(shape, shapeMasks_.data() + shapeMasks_.size() - nw);
            shapeCount_.push_back(static_cast<std::int32_t>(c));
            shapeCovers_.push_back(count.coversSticks ? 1 : 0);
        }
    }
    figure_.assign(nw, 0);
    toLive(figure, figure_.data());
    for (const std::int32_t flat : sticks) {
        stickLive_.push_back(liveOf[static_cast<std::size_t>(flat)]);
        deadSticks_ += stickLive_.back() < 0 ? 1 : 0;
    }
    liveEmpty_.assign(nw, 0);
    liveToEmpty_.assign(static_cast<std::size_t>(live_), -1);
    // q numbers just the live empty slots, while j is the place in the full list. If the second of
    // three entries is not live, q 0 and 1 stand for j 0 and 2. The bounds and answers of Add are
    // given as j.
    for (std::size_t j = 0; j < empty.size(); ++j) {
        const std::int32_t slot = liveOf[static_cast<std::size_t>(empty[j])];
        if (slot < 0)
            continue;
        liveToEmpty_[static_cast<std::size_t>(slot)] = static_cast<std::int32_t>(emptySlot_.size());
        emptySlot_.push_back(slot);
        emptyFull_.push_back(static_cast<std::int32_t>(j));
        SetBit(liveEmpty_.data(), slot);
    }
}

// --- walker --------------------------------------------------------------------------------

CandidateSearch::Walker::Walker(const CandidateSearch& search, std::function<bool()> stop)
    : search_(search), stop_(std::move(stop)) {
    // The tables are sized once here and refilled for each removal. The search is held by
    // reference, so it has to outlive the walker.
    const auto nw = static_cast<std::size_t>(search.words_);
    const auto shapes = search.shapeCount_.size();
    const auto counts = search.targets_.size();
    const auto empties = search.emptySlot_.size();
    const auto levels = static_cast<std::size_t>(search.additions_) + 1;
    figure_.assign(nw, 0);
    used_.assign(nw, 0);
    counts_.assign(counts, 0);
    closedAt_.assign(shapes, -2);
    // RemoveWith counts position q in entry q + 1, and its running sum writes as far as entry
    // empties + 1, hence the two extra entries.
    closingBegin_.assign(empties + 2, 0);
    closing_.assign(shapes, 0);
    // The extra row after the last position stays zero, so that Walk can read row q + 1 for the
    // last q too.
    closable_.assign((empties + 1) * counts, 0);
    lastChance_.assign(static_cast<std::size_t>(search.live_), -1);
    doomed_.assign((empties + 1) * nw, 0);
    usable_.reserve(empties);
    // One level for the figure after the removal and one per addition. Each level holds three
    // masks: the sticks, those in a covering shape, and those not yet in one.
    bitsStack_.assign(levels * 3 * nw, 0);
    countStack_.assign(levels * counts, 0);
    path_.assign(static_cast<std::size_t>(search.additions_), 0);
}

bool CandidateSearch::Walker::Step() {
    // An empty stop function is never asked. Nothing clears stopped_ once it is set, so later
    // calls keep returning true.
    if (++steps_ >= PaceSteps) {
        steps_ = 0;
        if (stop_ && stop_())
            stopped_ = true;
    }
    return stopped_;
}

bool CandidateSearch::Walker::Remove(const std::int32_t* removed, std::int32_t count) {
    return WithWords(search_.words_, [&]<int NW>() { return RemoveWith<NW>(removed, count); });
}

bool CandidateSearch::Walker::IsAnswer() const {
    return WithWords(search_.words_, [&]<int NW>() { return IsAnswerWith<NW>(); });
}

template <int NW> bool CandidateSearch::Walker::IsAnswerWith() const {
    // figure_ does not show sticks on slots that are not live, so the result holds only after
    // Remove has returned true, which rules such sticks out.
    for (std::size_t c = 0; c < counts_.size(); ++c)
        if (counts_[c] != search_.targets_[c])
            return false;
    return !AnyOutside<NW>(figure_.data(), used_.data());
}

// Returns false at the first stage that shows no additions can lead to an answer. The later tables
// then still hold values of an earlier removal, so Add must not follow a false result.
template <int NW> bool CandidateSearch::Walker::RemoveWith(const std::int32_t* removed, std::int32_t count) {
    const CandidateSearch& s = search_;
    Word* fig = figure_.data();
    std::copy(s.figure_.begin(), s.figure_.end(), fig);
    std::int32_t dead = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t slot = s.stickLive_[static_cast<std::size_t>(removed[i])];
        if (slot < 0)
            ++dead;
        else
            fig[slot >> 6] &= ~(Word{1} << (slot & 63));
    }
    // A stick left on a slot no covering shape uses lies in no shape.
    if (dead != s.deadSticks_)
        return false;

    const std::int32_t adds = s.additions_;
    const auto counts = static_cast<std::int32_t>(s.targets_.size());
    const auto empties = static_cast<std::int32_t>(s.emptySlot_.size());
    const auto shapes = static_cast<std::int32_t>(s.shapeCount_.size());
    Word* used = used_.data();
    std::fill(used, used + NW, Word{0});
    std::fill(counts_.begin(), counts_.end(), 0);
    // These tables describe additions only, and a removal search returns before anything reads
    // them.
    if (adds > 0) {
        std::fill(lastChance_.begin(), lastChance_.end(), -1);
        std::fill(closingBegin_.begin(), closingBegin_.end(), 0);
        std::fill(closable_.begin(), closable_.end(), 0);
    }
    for (std::int32_t i = 0; i < shapes; ++i) {
        const Word* mask = s.shapeMasks_.data() + static_cast<std::size_t>(i) * NW;
        const std::int32_t c = s.shapeCount_[static_cast<std::size_t>(i)];
        Word missing[NW];
        for (int w = 0; w < NW; ++w)
            missing[w] = mask[w] & ~fig[w];
        if (!Any<NW>(missing)) {
            ++counts_[static_cast<std::size_t>(c)];
            if (s.shapeCovers_[static_cast<std::size_t>(i)])
                for (int w = 0; w < NW; ++w)
                    used[w] |= mask[w];
            closedAt_[static_cast<std::size_t>(i)] = -1;
            continue;
        }
        closedAt_[static_cast<std::size_t>(i)] = -2;
        // Only empty slots can be filled, and no more of them than the additions.
        if (adds == 0 || AnyOutside<NW>(missing, s.liveEmpty_.data()) || PopCount<NW>(missing) > adds)
            continue;
        // Additions go down in rising position, so the highest missing slot is filled last and
        // completes the shape: with positions 2, 5 and 9 missing, q is 9. The test above ensures
        // that each missing slot has a position.
        const std::int32_t q = s.liveToEmpty_[static_cast<std::size_t>(Highest<NW>(missing))];
        closedAt_[static_cast<std::size_t>(i)] = q;
        ++closingBegin_[static_cast<std::size_t>(q) + 1];
        ++closable_[static_cast<std::size_t>(q) * counts + c];
        if (s.shapeCovers_[static_cast<std::size_t>(i)])
            for (int w = 0; w < NW; ++w)
                for (Word bits = mask[w]; bits != 0; bits &= bits - 1) {
                    // Raised for every slot of the shape, including those that already hold a
                    // stick. If shapes through a slot close at 3 and 7, its last chance is 7.
                    auto& chance = lastChance_[static_cast<std::size_t>(w * 64 + std::countr_zero(bits))];
                    chance = std::max(chance, q);
                }
    }
    if (adds == 0)
        return true;

    // From counts per closing position to counts of what positions from there on can close.
    for (std::int32_t q = empties - 1; q >= 0; --q)
        for (std::int32_t c = 0; c < counts; ++c)
            closable_[static_cast<std::size_t>(q) * counts + c] +=
                closable_[static_cast<std::size_t>(q + 1) * counts + c];
    // Row 0 of closable_ now covers all positions. Additions never take a shape away, so a count
    // above its target is lost, and one present shape with two closable ones cannot reach a target
    // of 4.
    for (std::int32_t c = 0; c < counts; ++c) {
        const std::int32_t have = counts_[static_cast<std::size_t>(c)];
        const std::int32_t target = s.targets_[static_cast<std::size_t>(c)];
        if (have > target || have + closable_[static_cast<std::size_t>(c)] < target)
            return false;
    }
    std::fill(doomed_.begin(), doomed_.end(), Word{0});
    // A slot whose last chance is position 4 enters row 5, the first at which it is too late; -1
    // goes to row 0. The OR below then carries each slot into all later rows.
    for (std::int32_t slot = 0; slot < s.live_; ++slot)
        SetBit(doomed_.data() +
                   static_cast<std::size_t>(lastChance_[static_cast<std::size_t>(slot)] + 1) * NW,
               slot);
    for (std::int32_t q = 1; q <= empties; ++q)
        for (int w = 0; w < NW; ++w)
            doomed_[static_cast<std::size_t>(q) * NW + w] |=
                doomed_[static_cast<std::size_t>(q - 1) * NW + w];
    Word uncovered[NW];
    for (int w = 0; w < NW; ++w)
        uncovered[w] = fig[w] & ~used[w];
    // Row 0 holds the slots that no addition can bring into a covering shape.
    if (AnyAnd<NW>(uncovered, doomed_.data()))
        return false;
    usable_.clear();
    for (std::int32_t q = 0; q < empties; ++q)
        if (lastChance_[static_cast<std::size_t>(s.emptySlot_[static_cast<std::size_t>(q)])] >= q)
            usable_.push_back(q);
    if (static_cast<std::int32_t>(usable_.size()) < adds)
        return false;
    // With two shapes closing at position 0, none at 1 and one at 2, the counts 0, 2, 0, 1, 0
    // become the beginnings 0, 2, 2, 3, 3, so position 1 has an empty range.
    for (std::int32_t q = 0; q <= empties; ++q)
        closingBegin_[static_cast<std::size_t>(q) + 1] += closingBegin_[static_cast<std::size_t>(q)];
    // closingBegin_[q] serves as the fill cursor of position q and ends up at its end, which is
    // where position q + 1 begins: shifted by one, the array holds the beginnings again.
    for (std::int32_t i = 0; i < shapes; ++i) {
        const std::int32_t q = closedAt_[static_cast<std::size_t>(i)];
        if (q >= 0)
            closing_[static_cast<std::size_t>(closingBegin_[static_cast<std::size_t>(q)]++)] = i;
    }
    for (std::int32_t q = empties; q > 0; --q)
        closingBegin_[static_cast<std::size_t>(q)] = closingBegin_[static_cast<std::size_t>(q) - 1];
    closingBegin_[0] = 0;
    return true;
}

bool CandidateSearch::Walker::Add(const std::int32_t* first, const std::int32_t* last, Tally& tally) {
    tally_ = &tally;
    if (search_.additions_ == 0) {
        // Without additions, the figure that Remove left is the one candidate, and first and last
        // are not read.
        ++tally.checked;
        if (IsAnswer()) {
            tally.checkedAt.push_back(tally.checked);
            tally.full = static_cast<std::int64_t>(tally.checkedAt.size()) >= tally.maxAnswers;
        }
        return !Step();
    }
    first_ = first;
    last_ = last;
    return WithWords(search_.words_, [&]<int NW>() {
        Word* level = bitsStack_.data();
        std::copy(figure_.begin(), figure_.end(), level);
        std::copy(used_.begin(), used_.end(), level + NW);
        for (int w = 0; w < NW; ++w)
            level[2 * NW + w] = figure_[static_cast<std::size_t>(w)] & ~used_[static_cast<std::size_t>(w)];
        std::copy(counts_.begin(), counts_.end(), countStack_.begin());
        Walk<NW>(0, 0, true, true, level, level + NW, countStack_.data(), level + 2 * NW);
        // Walk also returns false when the tally is full, so its result is ignored and only a stop
        // is reported. Callers see the other case in tally.full.
        return !stopped_;
    });
}

template <int NW>
bool CandidateSearch::Walker::Walk(std::int32_t depth, std::int32_t from, bool lowTight, bool highTight,
                                   const Word* bits, const Word* used, const std::int32_t* counts,
                                   const Word* uncovered) {
    // Each call picks the addition for one depth. It only reads the caller's level and writes the
    // next one, so every position tried starts from the same state. False ends the whole walk.
    const CandidateSearch& s = search_;
    const auto nCounts = static_cast<std::int32_t>(s.targets_.size());
    const auto usable = static_cast<std::int32_t>(usable_.size());
    const std::int32_t need = s.additions_ - depth;
    Word* next = bitsStack_.data() + static_cast<std::size_t>(depth + 1) * 3 * NW;
    Word* nextUsed = next + NW;
    Word* nextUncovered = next + 2 * NW;
    std::int32_t* nextCounts = countStack_.data() + static_cast<std::size_t>(depth + 1) * nCounts;
    std::int32_t u = from;
    if (lowTight)
        while (u < usable &&
               s.emptyFull_[static_cast<std::size_t>(usable_[static_cast<std::size_t>(u)])] < first_[depth])
            ++u;
    // Leaves enough positions for the remaining additions: with 10 usable and 3 needed, u goes no
    // further than 7.
    for (; u + need <= usable; ++u) {
        const std::int32_t q = usable_[static_cast<std::size_t>(u)];
        const std::int32_t full = s.emptyFull_[static_cast<std::size_t>(q)];
        if (highTight && full > last_[depth])
            break;
        // A stick not yet in a shape whose last chance lies before q stays out of every shape.
        if (AnyAnd<NW>(uncovered, doomed_.data() + static_cast<std::size_t>(q) * NW))
            break;
        if (Step())
            return false;
        for (int w = 0; w < NW; ++w) {
            next[w] = bits[w];
            nextUsed[w] = used[w];
        }
        SetBit(next, s.emptySlot_[static_cast<std::size_t>(q)]);
        std::copy(counts, counts + nCounts, nextCounts);
        // A shape is listed under its highest missing position only, so a branch counts it at most
        // once. It is skipped when one of its other missing slots was not filled at an earlier
        // depth.
        for (std::int32_t j = closingBegin_[static_cast<std::size_t>(q)];
             j < closingBegin_[static_cast<std::size_t>(q) + 1]; ++j) {
            const std::int32_t shape = closing_[static_cast<std::size_t>(j)];
            const Word* mask = s.shapeMasks_.data() + static_cast<std::size_t>(shape) * NW;
            if (AnyOutside<NW>(mask, next))
                continue;
            ++nextCounts[s.shapeCount_[static_cast<std::size_t>(shape)]];
            if (s.shapeCovers_[static_cast<std::size_t>(shape)])
                for (int w = 0; w < NW; ++w)
                    nextUsed[w] |= mask[w];
        }
        bool reachable = true;
        bool met = true;
        for (std::int32_t c = 0; c < nCounts; ++c) {
            const std::int32_t have = nextCounts[c], target = s.targets_[static_cast<std::size_t>(c)];
            reachable = reachable && have <= target &&
                        have + closable_[static_cast<std::size_t>(q + 1) * nCounts + c] >= target;
            met = met && have == target;
        }
        // The next position may close other shapes, so only this branch is dropped and the loop
        // goes on.
        if (!reachable)
            continue;
        for (int w = 0; w < NW; ++w)
            nextUncovered[w] = next[w] & ~nextUsed[w];
        path_[static_cast<std::size_t>(depth)] = full;
        if (need == 1) {
            Tally& tally = *tally_;
            ++tally.checked;
            if (met && !Any<NW>(nextUncovered)) {
                tally.answers.insert(tally.answers.end(), path_.begin(), path_.end());
                tally.checkedAt.push_back(tally.checked);
                if (static_cast<std::int64_t>(tally.checkedAt.size()) >= tally.maxAnswers) {
                    tally.full = true;
                    return false;
                }
            }
            continue;
        }
        // A bound applies only while the path so far equals it. With first 2, 5 and last 4, 7, a
        // first pick of 2 needs a second of at least 5, a pick of 3 leaves it free, and a pick of
        // 4 allows at most 7.
        if (!Walk<NW>(depth + 1, u + 1, lowTight && full == first_[depth], highTight && full == last_[depth],
                      next, nextUsed, nextCounts, nextUncovered))
            return false;
    }
    return true;
}

} // namespace Marrowfen::Stickwright::Geometry
