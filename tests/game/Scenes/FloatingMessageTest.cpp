// Every floating message, in every language, lies inside the screen at the peak of its pop, on
// at most two lines, whatever the screen's size and shape.
#include "tests/game/Scenes/BoardSceneFixture.h"

#include "game/Code/Features/Board/BoardLevelFlow.h"
#include "platform/Localization/LocalizationManager.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Text.h"

namespace BoardSceneTests {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

SceneObject* FloatingCopy() {
    for (auto* text : Platform::Engine::FindObjectsOfType<Platform::UI::Text>())
        if (text->Object().Name().rfind("FloatingMessage", 0) == 0 && text->Object().Parent() == nullptr &&
            text->Object().ActiveInHierarchy())
            return &text->Object();
    return nullptr;
}

// The block of lines the copy draws, in screen pixels.
Rect DrawnBlock(const SceneObject& copy, int& lines) {
    const auto& text = *copy.GetComponent<Platform::UI::Text>();
    const auto& canvas = *Platform::UI::Canvas::Of(copy);
    const float scale = canvas.ScaleFactor();
    const Rect box = copy.GetUIRect()->GetRect();
    const auto layout = text.Layout(scale, box.width * scale);
    lines = static_cast<int>(layout.lines.size());
    const Vector3 middle = copy.GetTransform().TransformPoint({box.Center().x, box.Center().y, 0});
    const Vector2 at = canvas.WorldToScreen(middle);
    return {at.x - layout.width / 2, at.y - layout.height / 2, layout.width, layout.height};
}

} // namespace

TEST_F(BoardSceneFixture, EveryFloatingMessageFitsTheScreenAtItsPeak) {
    Platform::Engine::Resources::SetRoot(TestSupport::SourceResources());
    auto& localization = Platform::Localization::LocalizationManager::Main();
    LoadBoard(Core::ModeSelectorType::Shapes, 0);
    struct Screen {
        int width, height;
    };
    struct Message {
        const char* id;   // a term of the tables
        const char* text; // or a text shown as it is
    };
    for (const Screen screen :
         {Screen{540, 960}, Screen{720, 1280}, Screen{1080, 1920}, Screen{1080, 2400}, Screen{1920, 1080}}) {
        Platform::Engine::Screen::SetSize(screen.width, screen.height);
        Step();
        for (const char* language : {"English", "Russian", "German"}) {
            ASSERT_TRUE(localization.SetLanguage(language));
            for (const Message m : {Message{"youCanOnlyAdd", nullptr}, Message{"noMoreMoves", nullptr},
                                    Message{nullptr, Features::Board::BoardLevelFlow::ComingSoonMessage}}) {
                SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height << " " << language
                                                  << " " << (m.id ? m.id : m.text));
                if (m.id)
                    flow->ShowMessageById(m.id);
                else
                    flow->ShowNonLocalizedMessage(m.text);
                Step(12); // the pop takes a tenth of a second, then the copy floats at its peak
                SceneObject* copy = FloatingCopy();
                ASSERT_NE(copy, nullptr);
                EXPECT_NEAR(copy->GetTransform().LocalScale().x, 12 * 1.8f, 1e-3);
                int lines = 0;
                const Rect block = DrawnBlock(*copy, lines);
                EXPECT_LE(lines, 2);
                EXPECT_GE(block.xMin(), 0);
                EXPECT_LE(block.xMax(), static_cast<float>(screen.width));
                EXPECT_GE(block.yMin(), 0);
                EXPECT_LE(block.yMax(), static_cast<float>(screen.height));
                Step(60 * 3); // gone again
                ASSERT_EQ(FloatingCopy(), nullptr);
            }
        }
    }
    localization.ClearLanguage();
}

} // namespace BoardSceneTests
