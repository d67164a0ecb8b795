// Steady scrolling reuses what the first frames made: pooled rows, scratch lists and the slots of
// the realized rows. Allocations are counted through the global operator new.
#define SW_COUNT_ALLOCATIONS
#include "tests/vantelle/Runtime/Modules/ScrollView/AllocationCounter.h"

#include "tests/vantelle/Runtime/Modules/ScrollView/ListFixture.h"

namespace ListTests {
namespace {

class ListAllocationTest : public ListFixture {
protected:
    // Rows of 100 with nothing of their own to bind, so what is counted is the list's.
    void Init(int count, bool typed) {
        Engine::Template source{"Row",
                                [](SceneObject& root) {
                                    root.GetUIRect()->SetSizeDelta({0, 100});
                                },
                                true};
        Ref<SceneObject> row = Engine::Instantiate(source, stash);
        // Type keys too long for a string's inline buffer.
        static const std::string keys[] = {"a-type-key-longer-than-sixteen",
                                           "another-type-key-of-some-length"};
        auto populate = [](SceneObject&, int) {};
        if (typed)
            list->Initialize(
                count, populate, [](int index) { return keys[index % 2]; },
                [row](const std::string&) { return row; });
        else {
            list->itemPrefab = row;
            list->Initialize(count, populate);
        }
    }
    // A steady fling downwards: the scroll area moves the content every frame and reports it.
    void ScrollFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            area->SetVelocity({0, 1200});
            Engine::FrameLoop::Step(1.0 / 60);
        }
    }
};

TEST_F(ListAllocationTest, SteadyScrollingAllocatesNothing) {
    if (!AllocationCounting::Counting())
        GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "two row types" : "one template");
        Init(10000, typed);
        ScrollFrames(30); // the pools and scratch lists reach their size
        const int firstRow = list->FirstVisibleIndex();
        AllocationCounting::Scope scope;
        ScrollFrames(300);
        const long long allocations = scope.Count();
        EXPECT_GT(list->FirstVisibleIndex(), firstRow + 50) << "the list did scroll";
        EXPECT_EQ(allocations, 0);
    }
}

} // namespace
} // namespace ListTests
