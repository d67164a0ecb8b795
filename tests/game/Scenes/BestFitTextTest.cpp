// A label keeps its designed size while its text fits, takes the largest size that fits when
// it doesn't, and fits again when its text changes.
#include <gtest/gtest.h>

#include "game/Scenes/BestFitText.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/UIRect.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Text.h"

namespace {

using Marrowfen::Stickwright::Scenes::BestFitText;
using Platform::Engine::SceneObject;

// Builds a label of 300 by 60 with font size 48, the designed size the tests expect to come back
// to. BestFitText is added last, when size and text are already set.
class BestFitTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::ResetForTests();
        Platform::Engine::Screen::SetSize(1080, 1920);
        SceneObject& canvas = SceneObject::CreateUI("Canvas");
        canvas.AddComponent<Platform::UI::Canvas>();
        SceneObject& label = SceneObject::CreateUI("Label", &canvas);
        label.GetUIRect()->SetSizeDelta({300, 60});
        text = &label.AddComponent<Platform::UI::Text>();
        text->fontSize = 48;
        text->SetText("Level: 1");
        label.AddComponent<BestFitText>();
    }
    void TearDown() override { Platform::Engine::ResetForTests(); }
    // The tests read the fitted size only after a frame has run, so each change of text is
    // followed by this call.
    void Frame() { Platform::Engine::FrameLoop::Step(1.0 / 60); }

    Platform::UI::Text* text = nullptr;
};

TEST_F(BestFitTextTest, ShrinksOnlyAsFarAsTheTextNeeds) {
    Frame();
    EXPECT_EQ(text->fontSize, 48) << "a short text keeps the designed size";
    // Nineteen characters in place of eight, too wide for 300 at size 48.
    text->SetText("Уровень: 440 из 440");
    Frame();
    EXPECT_LT(text->fontSize, 48);
    EXPECT_GE(text->fontSize, 24);
    EXPECT_TRUE(BestFitText::Fits(*text, 1));
    const int fitted = text->fontSize;
    // Fits judges the text at its current font size, so the size is raised by hand: if 30 was
    // chosen, 31 must fail. The next fit overwrites this value.
    text->fontSize = fitted + 1;
    EXPECT_FALSE(BestFitText::Fits(*text, 1)) << "the largest size that fits";
    // Guards against the shrunken size being taken as the new upper limit.
    text->SetText("Level: 2");
    Frame();
    EXPECT_EQ(text->fontSize, 48) << "back to the designed size for a text that fits it";
}

TEST_F(BestFitTextTest, AWrappingTextFillsItsLinesBeforeItShrinks) {
    // Two lines at 48 need about 96 plus spacing: too much for the fixture's height of 60, but
    // within 130.
    text->Object().GetUIRect()->SetSizeDelta({300, 130});
    text->SetText("Tap to close");
    Frame();
    EXPECT_EQ(text->fontSize, 48) << "two lines of the designed size fit";
    EXPECT_TRUE(BestFitText::Fits(*text, 1));
}

} // namespace
