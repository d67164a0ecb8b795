// The bar's text shows "value/max" at once; its fill opens a little above the value and settles,
// then moves at a fixed speed; a bar without a maximum is empty and counts as filled.
#include <gtest/gtest.h>

#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "vantelle/Runtime/Modules/ResourceView/ProgressBarResourceView.h"

namespace Marrowfen::Vantelle::ResourceView {
namespace {

using Platform::Engine::SceneObject;

// Builds an inactive bar with a fill image and a text, so each test chooses the values the bar is
// first seen with.
class BarFixture : public ::testing::Test {
protected:
    BarFixture() {
        object = &SceneObject::CreateUI("bar");
        object->SetActive(false);
        bar = &object->AddComponent<ProgressBarResourceView>();
        fill = &SceneObject::CreateUI("fill", object).AddComponent<Platform::UI::Image>();
        fill->type = Platform::UI::Image::Type::Filled;
        bar->fillImage = *fill;
        bar->percentageText = SceneObject::CreateUI("text", object).AddComponent<Platform::UI::Text>();
    }
    ~BarFixture() override { Platform::Engine::ResetForTests(); }
    // Opens the bar at value of max.
    void Open(int value, int max) {
        // Both numbers are set before activation, because the opening movement starts from the
        // value the bar holds when it becomes active.
        bar->SetMaxValue(max);
        bar->SetValue(value);
        object->SetActive(true);
    }
    static void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when a quotient
        // such as 0.21 / 0.01 falls just under 21.
        Platform::Engine::FrameLoop::StepFrames(static_cast<int>(s / 0.01 + 0.5), 0.01);
    }

    SceneObject* object = nullptr;
    ProgressBarResourceView* bar = nullptr;
    Platform::UI::Image* fill = nullptr;
};

TEST_F(BarFixture, AnOpenedBarSettlesFromALittleAboveItsValue) {
    struct Case {
        int value;
        float opensAt;
    };
    // The fill opens 0.1 above its value, so 4 of 10 starts at 0.5. A full bar would start at 1.1
    // and is held at 1.
    const Case cases[] = {{4, 0.5f}, {10, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Deactivating the bar first makes Open a fresh opening for the second case too.
        object->SetActive(false);
        Open(c.value, 10);
        EXPECT_NEAR(fill->fillAmount, c.opensAt, 1e-5);
        Seconds(0.2);
        Seconds(0.21);
        EXPECT_NEAR(fill->fillAmount, c.value / 10.0f, 1e-5) << "settled within 0.4 s";
    }
}

TEST_F(BarFixture, ValueChangesMoveTheFillAtAFixedSpeed) {
    Open(2, 10);
    Seconds(0.5);
    auto arrived = bar->WaitUntilVisualAtTargetAsync();
    // A bar already resting at its target gives a wait that is complete at once.
    EXPECT_TRUE(arrived.IsCompleted());
    bar->SetValue(7);
    EXPECT_EQ(bar->percentageText->text(), "7/10");
    arrived = bar->WaitUntilVisualAtTargetAsync();
    Seconds(0.25);
    // The fill moves by 1 per second: 0.2 + 0.25 = 0.45. The tolerance allows for about one 0.01 s
    // frame, and the full 0.5 is covered after 0.51 s.
    EXPECT_NEAR(fill->fillAmount, 0.45f, 0.011);
    EXPECT_FALSE(arrived.IsCompleted());
    Seconds(0.26);
    EXPECT_NEAR(fill->fillAmount, 0.7f, 1e-5);
    EXPECT_TRUE(arrived.IsSucceeded());
}

TEST_F(BarFixture, NoMaximumIsAnEmptyFilledBar) {
    // A maximum of 0 leaves no ratio to compute, so the fill stays at 0 although the value is 3.
    Open(3, 0);
    Seconds(0.1);
    EXPECT_EQ(fill->fillAmount, 0);
    EXPECT_TRUE(bar->IsFilled());
    // The override takes the place of the "value/max" text.
    bar->SetValueTextOverride("soon");
    EXPECT_EQ(bar->percentageText->text(), "soon");
}

} // namespace
} // namespace Marrowfen::Vantelle::ResourceView
