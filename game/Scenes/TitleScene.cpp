/*
 * Builds the title scene from code: a camera, a canvas with a background, and three screens under
 * one safe area. The screen builders create the widgets and hand their buttons back; Build then
 * adds a view to each screen and wires the buttons into it. The finished views go both to the
 * levels controller and to the scene's scope, so the screens must exist before either is set up.
 */
#include "game/Scenes/TitleScene.h"

#include "game/Code/Core/GameLifetimeScope.h"
#include "game/Code/Core/InitGameLifetimeScope.h"
#include "game/Code/Core/SafeAreaPanel.h"
#include "game/Code/Core/TitleLifetimeScope.h"
#include "game/Code/Features/Levels/LevelsController.h"
#include "game/Scenes/CoverParent.h"
#include "game/Scenes/TitleTemplates.h"
#include "game/Scenes/TitleWidgets.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Render/Camera.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/LayoutGroup.h"
#include "platform/UI/RectMask.h"
#include "platform/UI/ScrollArea.h"
#include "vantelle/Runtime/Modules/HorizontalPageSlider/HorizontalPageSlider.h"

namespace Marrowfen::Stickwright::Scenes {

using namespace TitleWidgets;
using Platform::Engine::Ref;
namespace UI = Platform::UI;

namespace {

// A matchstick house under the game's name: the puzzles' material, shown before the first tap.
void BuildLogo(SceneObject& parent) {
    SceneObject& logo = Rect("Logo", parent, {0.5f, 0.5f}, {-70, 470}, {600, 600});
    const float side = 300;
    // Height of an equilateral triangle on that side: 300 x 0.866 = 259.8.
    const float h = side * 0.866f;
    // Positions are the sticks' middles: the top edge lies on y = 0, the bottom on -300, and the
    // sides at x = -150 and 150, halfway down. The turns of 0, 270, 180 and 90 lead round the
    // square, so each corner gets the head of one stick and the tail of the other.
    Matchstick("Top", logo, {0, 0}, side, 0);
    Matchstick("Bottom", logo, {0, -side}, side, 180);
    Matchstick("Left", logo, {-side / 2, -side / 2}, side, 90);
    Matchstick("Right", logo, {side / 2, -side / 2}, side, 270);
    // The left roof stick runs from the square's corner (-150, 0) to the ridge (0, 259.8), so its
    // middle is (-75, 129.9) and its slope 60 degrees; the right one mirrors it.
    Matchstick("RoofLeft", logo, {-side / 4, h / 2}, side, 60);
    Matchstick("RoofRight", logo, {side / 4, h / 2}, side, -60);
    // One stick lies loose beside the house: the move the player is about to make.
    Matchstick("Loose", logo, {side * 0.95f, -side * 0.9f}, side * 0.8f, 18);
}

// Returns the screen and sets play to its button, as Build needs both: the screen to carry the
// view, the button to wire into it.
SceneObject& BuildTitleScreen(SceneObject& safeArea, UI::Button*& play) {
    SceneObject& screen = Fill("TitleScreen", safeArea);
    BuildLogo(screen);
    SceneObject& name = Rect("GameTitle", screen, {0.5f, 0.5f}, {0, 20}, {1000, 200});
    AddShadowedLocalizedText(name, "gameTitle", 150, Palette::Cream, 10);
    play = &WideButton("PlayButton", screen, {0.5f, 0.5f}, {0, -380}, {620, 210}, "play", "icon_play");
    return screen;
}

// The card is itself the button, with its panel as the target graphic, so the whole face reacts to
// a tap. Callers add their picture to the returned card and fetch the button from it.
SceneObject& ModeCard(const std::string& name, SceneObject& parent, Vector2 position,
                      const std::string& term) {
    SceneObject& card = Rect(name, parent, {0.5f, 0.5f}, position, {820, 500});
    auto& face = AddSlicedImage(card, "panel", 64);
    auto& button = card.AddComponent<UI::Button>();
    button.targetGraphic = Ref<UI::Graphic>(face);
    // Tied to the card's bottom edge, which leaves the middle to the caller's picture.
    SceneObject& label = Rect("Label", card, {0.5f, 0}, {0, 100}, {760, 120});
    AddLocalizedText(label, term, 88, Palette::Ink, true);
    return card;
}

SceneObject& BuildModeScreen(SceneObject& safeArea, UI::Button*& shapes, UI::Button*& numbers) {
    SceneObject& screen = Fill("SelectModeScreen", safeArea);
    SceneObject& header = Rect("Header", screen, {0.5f, 1}, {0, -250}, {1000, 140});
    AddShadowedLocalizedText(header, "chooseMode", 84, Palette::Cream, 6);

    SceneObject& shapesCard = ModeCard("ShapesButton", screen, {0, 230}, "shapes");
    SceneObject& figure = Rect("Figure", shapesCard, {0.5f, 0.5f}, {0, 70}, {600, 240});
    const float s = 150;
    // A triangle and a square, the two grids of the shapes mode.
    Matchstick("T1", figure, {-170, -s * 0.433f * 2 + 40}, s, 0);
    // For s = 150 the triangle's top is at y = 40 and its base at 40 - 129.9 = -89.9. The slanted
    // sticks have their middles halfway, at -24.95, and 37.5 to each side of x = -170.
    Matchstick("T2", figure, {-170 - s / 4, 40 - s * 0.433f}, s, 60);
    Matchstick("T3", figure, {-170 + s / 4, 40 - s * 0.433f}, s, -60);
    // The square hangs from the same height as the triangle's top, y = 40, and reaches down to
    // -110.
    Matchstick("S1", figure, {170, 40}, s, 0);
    Matchstick("S2", figure, {170, 40 - s}, s, 180);
    Matchstick("S3", figure, {170 - s / 2, 40 - s / 2}, s, 90);
    Matchstick("S4", figure, {170 + s / 2, 40 - s / 2}, s, 270);
    // ModeCard has put the button on the card, so this lookup finds it.
    shapes = shapesCard.GetComponent<UI::Button>();

    SceneObject& numbersCard = ModeCard("NumbersButton", screen, {0, -330}, "numbers");
    SceneObject& sum = Rect("Equation", numbersCard, {0.5f, 0.5f}, {0, 60}, {700, 220});
    // Plain text rather than a localized term: the sum reads the same in every language.
    AddText(sum, "5+3=8", 150, Palette::Accent, true);
    numbers = numbersCard.GetComponent<UI::Button>();
    return screen;
}

// What Build needs to wire the levels view. The pointers refer to objects of the scene and own
// nothing; BuildLevelsScreen fills every one before it returns.
struct LevelsParts {
    SceneObject* screen = nullptr;
    UI::Button* back = nullptr;
    UI::Button* prev = nullptr;
    UI::Button* next = nullptr;
    Vantelle::HorizontalPageSlider::HorizontalPageSlider* slider = nullptr;
};

LevelsParts BuildLevelsScreen(SceneObject& safeArea) {
    LevelsParts parts;
    SceneObject& screen = Fill("LevelsScreen", safeArea);
    parts.screen = &screen;
    SceneObject& header = Rect("Header", screen, {0.5f, 1}, {0, -110}, {700, 140});
    AddShadowedLocalizedText(header, "levels", 84, Palette::Cream, 6);
    parts.back = &RoundButton("BackButton", screen, {0, 1}, {110, -110}, 140, "icon_back");

    using TitleTemplates::ButtonSize;
    using TitleTemplates::ButtonSpacing;
    // There is one gap fewer than there are rows: five rows of 100 with gaps of 20 would take 580.
    // The slider below gets 40 units more than the grid needs.
    const float gridHeight = TitleTemplates::Rows * ButtonSize + (TitleTemplates::Rows - 1) * ButtonSpacing;
    SceneObject& sliderObject = Rect("PageSlider", screen, {0.5f, 0.5f}, {0, 60}, {1080, gridHeight + 40});
    // Clips the pages that lie outside the slider's rectangle.
    sliderObject.AddComponent<UI::RectMask>();
    auto& scroll = sliderObject.AddComponent<UI::ScrollArea>();
    SceneObject& content = SceneObject::CreateUI("Content", &sliderObject);
    auto* contentRect = content.GetUIRect();
    // The anchors meet in x and span the parent in y. So the size delta's 1080 is a real width,
    // while its 0 means exactly as high as the slider.
    contentRect->SetAnchors({0.5f, 0}, {0.5f, 1});
    contentRect->SetPivot({0.5f, 0.5f});
    contentRect->SetSizeDelta({1080, 0});
    scroll.content = Ref<Platform::Engine::UIRect>(*contentRect);
    // With both directions off, a drag doesn't move the content through the scroll area; turning
    // pages is left to the page slider.
    scroll.horizontal = false;
    scroll.vertical = false;

    // Sits 140 units above the line of the previous and next buttons; both heights count from the
    // banner's reserve, so they move together when it changes.
    SceneObject& dots =
        Rect("PageIndicators", screen, {0.5f, 0}, {0, TitleScene::BannerReserve + 250}, {1000, 40});
    auto& row = dots.AddComponent<UI::HorizontalLayoutGroup>();
    row.spacing = 8;
    row.childAlignment = UI::TextAnchor::MiddleCenter;
    // Without the forced expansion the dots stay in a close group around the middle instead of
    // spreading over the 1000 units.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;

    // Added after the content and the dots, since it takes references to both.
    auto& slider = sliderObject.AddComponent<Vantelle::HorizontalPageSlider::HorizontalPageSlider>();
    slider.scrollRect = Ref<UI::ScrollArea>(scroll);
    slider.contentPanel = Ref<Platform::Engine::UIRect>(*contentRect);
    slider.pagePrefab = TitleTemplates::LevelsPage();
    slider.pageIndicatorContainer = Ref<SceneObject>(dots);
    slider.pageIndicatorPrefab = TitleTemplates::PageIndicator();
    // The number of levels isn't known while the scene is built, so the count starts at one page.
    slider.totalPageCount = 1;
    parts.slider = &slider;

    const float buttonsY = TitleScene::BannerReserve + 110;
    // Middles at -300 and 300 with a width of 150 leave 450 units free between the two buttons.
    parts.prev = &RoundButton("PrevButton", screen, {0.5f, 0}, {-300, buttonsY}, 150, "icon_prev");
    parts.next = &RoundButton("NextButton", screen, {0.5f, 0}, {300, buttonsY}, 150, "icon_next");
    return parts;
}

} // namespace

void TitleScene::Build(Platform::Engine::Scene&) {
    // Made ahead of the title scope at the end, which names GameLifetimeScope as its parent.
    SceneObject::Create("InitGameLifetimeScope").AddComponent<Core::InitGameLifetimeScope>();

    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    // Set back along z, so that objects at z = 0 lie in front of the camera.
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Platform::Render::Camera>();
    // Half the view's height: 9.6 shows 19.2 units from top to bottom.
    camera.orthographicSize = 9.6f;
    camera.backgroundColor = Color::FromBytes(20, 36, 56);

    SceneObject& canvasObject = SceneObject::CreateUI("Canvas");
    canvasObject.AddComponent<UI::Canvas>();
    auto& scaler = canvasObject.AddComponent<UI::CanvasScaler>();
    // Expand never lets the canvas get smaller than the reference size in either direction, so the
    // fixed positions and sizes used above still fit on other screen shapes.
    scaler.screenMatchMode = UI::CanvasScaler::ScreenMatchMode::Expand;
    // A child of the canvas, not of the safe area, so the picture reaches the screen's edges. It
    // is created before the safe area and is therefore drawn behind the screens.
    SceneObject& background = Fill("Background", canvasObject);
    AddImage(background, "background").raycastTarget = false;
    background.AddComponent<CoverParent>();

    SceneObject& safeArea = Fill("SafeArea", canvasObject);
    safeArea.AddComponent<Core::SafeAreaPanel>();

    UI::Button* play = nullptr;
    SceneObject& titleScreen = BuildTitleScreen(safeArea, play);
    // The view sits on the screen object itself, and its button is assigned right after it is
    // added.
    auto& titleView = titleScreen.AddComponent<Features::Title::TitleView>();
    titleView.playButton = Ref<UI::Button>(play);

    UI::Button* shapes = nullptr;
    UI::Button* numbers = nullptr;
    SceneObject& modeScreen = BuildModeScreen(safeArea, shapes, numbers);
    auto& modeView = modeScreen.AddComponent<Features::SelectMode::SelectModeView>();
    modeView.shapesButton = Ref<UI::Button>(shapes);
    modeView.numbersButton = Ref<UI::Button>(numbers);

    LevelsParts levels = BuildLevelsScreen(safeArea);
    auto& levelsView = levels.screen->AddComponent<Features::Levels::LevelsView>();
    levelsView.horizontalPageSlider =
        Ref<Vantelle::HorizontalPageSlider::HorizontalPageSlider>(levels.slider);
    // Taken from the slider instead of made anew, so both work from the same page template.
    levelsView.pagePrefab = levels.slider->pagePrefab;
    levelsView.prevButton = Ref<UI::Button>(levels.prev);
    levelsView.nextButton = Ref<UI::Button>(levels.next);
    levelsView.backButton = Ref<UI::Button>(levels.back);

    // On an object of its own, so hiding one of the screens doesn't stop it.
    auto& controller =
        SceneObject::Create("LevelsController").AddComponent<Features::Levels::LevelsController>();
    controller.titleView = Ref<Features::Title::TitleView>(titleView);
    controller.selectModeView = Ref<Features::SelectMode::SelectModeView>(modeView);
    controller.levelsView = Ref<Features::Levels::LevelsView>(levelsView);

    SceneObject& scopeObject = SceneObject::Create("TitleLifetimeScope");
    auto& scope = scopeObject.AddComponent<Core::TitleLifetimeScope>();
    // The parent is named by type, as the root scope's object isn't built here and there is no
    // reference to give.
    scope.SetParentScopeType<Core::GameLifetimeScope>();
    scope.titleView = Ref<Features::Title::TitleView>(titleView);
    scope.selectModeView = Ref<Features::SelectMode::SelectModeView>(modeView);
    scope.levelsView = Ref<Features::Levels::LevelsView>(levelsView);
    // The objects whose components get their dependencies from this scope. A further screen that
    // needs injection has to be added here as well as to the fields above.
    scope.AutoInjectObjects() = {Ref<SceneObject>(titleScreen), Ref<SceneObject>(modeScreen),
                                 Ref<SceneObject>(*levels.screen)};
}

void TitleScene::Register() {
    // Stores the builder under the scene's name; no object is made until the scene is loaded.
    Platform::Engine::SceneManager::RegisterScene(Name, &TitleScene::Build);
}

} // namespace Marrowfen::Stickwright::Scenes
