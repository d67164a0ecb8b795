/*
 * Builds the whole board scene in code: camera and background, the board with its pool, templates
 * and grid, a solution overlay standing in the world, two canvases, and the lifetime scope that
 * receives the views. The helpers create objects and return references or pointers to them, and
 * BuildUnder wires them together. Its order follows those links: the board's fit comes before the
 * solution that refers to it, the solution before the grid and the HUD cover that need its
 * objects, and the scope last. Registration puts the templates in place before the scene is made
 * known by name.
 */
#include "game/Scenes/BoardScene.h"

#include "foundation/poolkit/PoolManagerInst.h"
#include "game/Code/Core/BoardLifetimeScope.h"
#include "game/Code/Core/GameLifetimeScope.h"
#include "game/Code/Core/InitGameLifetimeScope.h"
#include "game/Code/Core/SafeAreaPanel.h"
#include "game/Code/Features/Board/BoardController.h"
#include "game/Code/Features/Board/BoardDebugView.h"
#include "game/Code/Features/Board/FillScreen.h"
#include "game/Scenes/BestFitText.h"
#include "game/Scenes/BoardCameraFit.h"
#include "game/Scenes/BoardFit.h"
#include "game/Scenes/BoardTemplates.h"
#include "game/Scenes/HudCover.h"
#include "game/Scenes/SolutionFit.h"
#include "game/Scenes/TitleWidgets.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Localization/LocalizedTextBinding.h"
#include "platform/Render/BoxCollider2D.h"
#include "platform/Render/Camera.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/GroupAlpha.h"
#include "platform/UI/LayoutGroup.h"

namespace Marrowfen::Stickwright::Scenes {

using namespace TitleWidgets;
using Platform::Engine::Ref;
using Platform::Engine::Vector3;
namespace Render = Platform::Render;
namespace UI = Platform::UI;
namespace Features = Stickwright::Features;

namespace {

// An alpha of 170 out of 255 is about two thirds opaque, so what lies beneath stays visible.
constexpr Color Dim = Color::FromBytes(8, 16, 28, 170);

SceneObject& TemplateObject(const Platform::Engine::Template& source, SceneObject& holder) {
    SceneObject& object = Platform::Engine::Instantiate(source, &holder);
    // The copy takes its template's name, whatever name Instantiate gave it.
    object.SetName(source.name);
    return object;
}

// The sprite takes in the whole texture, pivots on its centre and is stretched to size. A border
// keeps that many pixels at each edge out of the stretching, so a panel's corners hold their
// shape; with the default of 0 the whole picture stretches.
Render::SpriteRenderer& WorldSprite(SceneObject& object, const char* sprite, int order, Color color,
                                    Vector2 size, float border = 0) {
    auto& renderer = object.AddComponent<Render::SpriteRenderer>();
    const Vector2 pixels = Render::Sprite::TextureFileSize(sprite);
    renderer.sprite = Render::Sprite::Create(sprite, {0, 0, pixels.x, pixels.y}, {0.5f, 0.5f}, 1,
                                             Render::SpriteBorder{border, border, border, border});
    renderer.sortingOrder = order;
    renderer.color = color;
    renderer.drawMode = Render::SpriteRenderer::DrawMode::Sliced;
    renderer.size = size;
    return renderer;
}

// A line of text standing in the world, sized in world units.
UI::Text& WorldText(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size) {
    SceneObject& o = SceneObject::CreateUI(name, &parent);
    // Each world text has a canvas of its own. Its world-space mode also tells BestFitText to
    // ignore changes of scale, so moving or scaling the object doesn't start a new fit.
    o.AddComponent<UI::Canvas>().renderMode = UI::Canvas::RenderMode::WorldSpace;
    o.GetUIRect()->SetSizeDelta(size);
    o.GetTransform().SetLocalPosition({position.x, position.y, 0});
    auto& text = o.AddComponent<UI::Text>();
    text.alignment = UI::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    // The fit first reads fontSize in LateUpdate, so the size a caller sets after this function
    // returns becomes the largest size allowed.
    o.AddComponent<BestFitText>();
    return text;
}

void Localize(UI::Text& text, const std::string& term) {
    auto& binding = text.Object().AddComponent<Platform::Localization::LocalizedTextBinding>();
    // The sink keeps a handle and tests it on each call, so a value that arrives after the text is
    // destroyed is dropped. The sink is set before the term, so that a value sent by SetTerm
    // already has somewhere to go.
    Ref<UI::Text> target(text);
    binding.SetSink([target](const std::string& value) {
        if (target)
            target->SetText(value);
    });
    binding.SetTerm(term);
}

SceneObject& Overlay(const std::string& name, SceneObject& parent) {
    SceneObject& overlay = Fill(name, parent);
    auto& dim = AddImage(overlay, "white", Dim);
    // The image fills the overlay and takes raycasts, so a tap beside the panel stops here and
    // doesn't reach the controls underneath.
    dim.raycastTarget = true;
    return overlay;
}

// The panel's image lets raycasts through to the overlay behind it. Where the overlay carries a
// button, a tap on the panel's bare surface therefore counts as a tap on that button.
SceneObject& Panel(SceneObject& parent, Vector2 position, Vector2 size) {
    SceneObject& panel = Rect("Panel", parent, {0.5f, 0.5f}, position, size);
    AddSlicedImage(panel, "panel", 64).raycastTarget = false;
    return panel;
}

// Borrowed pointers that carry the results of BuildHud to BuildUnder. The scene's objects own what
// they point to, so nothing here is to be freed.
struct Hud {
    SceneObject* screen = nullptr;
    SceneObject* playArea = nullptr;
    HudCover* cover = nullptr;
    Features::Board::BoardView* view = nullptr;
};

// Makes the board's screen: buttons, captions, hand row and the empty rectangle the board is
// fitted into. The message template and the pool belong to the board root and must exist already,
// as the view receives handles to them.
Hud BuildHud(SceneObject& safeArea, SceneObject& messageTemplate, PoolKit::PoolManagerInst& pool) {
    Hud hud;
    SceneObject& screen = Fill("BoardScreen", safeArea);
    hud.screen = &screen;
    screen.AddComponent<UI::GroupAlpha>();
    hud.cover = &screen.AddComponent<HudCover>();
    auto& view = screen.AddComponent<Features::Board::BoardView>();
    hud.view = &view;

    // The anchors are the screen's top corners, so the offsets lead inwards from there. On the
    // right, the centres implied by -110 and -270 are 160 apart, which leaves 20 between two
    // buttons of 140.
    view.buttonPause =
        Ref<UI::Button>(RoundButton("PauseButton", screen, {0, 1}, {110, -110}, 140, "icon_pause"));
    view.buttonInfo =
        Ref<UI::Button>(RoundButton("InfoButton", screen, {1, 1}, {-110, -110}, 140, "icon_info"));
    view.buttonRestart =
        Ref<UI::Button>(RoundButton("RestartButton", screen, {1, 1}, {-270, -110}, 140, "icon_restart"));

    // On the screen's axis, as wide as the room between the pause and the restart buttons.
    SceneObject& level = Rect("LevelText", screen, {0.5f, 1}, {0, -95}, {BoardScene::CaptionWidth, 100});
    view.levelText = Ref<UI::Text>(AddText(level, "", 68, Palette::Cream, true));
    SceneObject& moves = Rect("MovesCountText", screen, {0.5f, 1}, {0, -180}, {BoardScene::CaptionWidth, 70});
    view.movesCountText = Ref<UI::Text>(AddText(moves, "", 52, Palette::Wood, true));

    SceneObject& hand = Rect("HandRow", screen, {0.5f, 0}, {0, BoardScene::BannerReserve + 90}, {1000, 100});
    auto& row = hand.AddComponent<UI::HorizontalLayoutGroup>();
    row.spacing = 14;
    row.childAlignment = UI::TextAnchor::MiddleCenter;
    // Without forced expansion the sticks stay 14 apart and gathered in the middle, however few
    // are left, instead of spreading over the row's width of 1000.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    view.stackRoot = Ref<SceneObject>(hand);
    view.stackMatchstickPrefab = BoardTemplates::HandStick();

    // Between the top row (buttons, caption and counter) and the hand row: where the board goes.
    SceneObject& play = Fill("PlayArea", screen);
    // The rectangle starts as a full stretch over the screen; the offsets then raise its bottom
    // edge and lower its top edge. It draws nothing: BoardFit reads it every frame, so changing
    // either constant moves and rescales the board.
    play.GetUIRect()->SetOffsetMin({0, BoardScene::PlayAreaBottom});
    play.GetUIRect()->SetOffsetMax({0, -BoardScene::PlayAreaTop});
    hud.playArea = &play;

    view.messageText = Ref<SceneObject>(messageTemplate);
    view.poolManagerInst = Ref<PoolKit::PoolManagerInst>(pool);
    return hud;
}

Features::Brief::BriefView& BuildBrief(SceneObject& canvas) {
    SceneObject& overlay = Overlay("BriefOverlay", canvas);
    auto& view = overlay.AddComponent<Features::Brief::BriefView>();
    // The button sits on the overlay itself, so the whole screen answers to a tap and not just the
    // panel.
    view.bgButton = Ref<UI::Button>(overlay.AddComponent<UI::Button>());
    SceneObject& panel = Panel(overlay, {0, 80}, {920, 700});
    SceneObject& icon = Rect("Icon", panel, {0.5f, 1}, {0, -110}, {120, 120});
    AddImage(icon, "icon_info", Palette::Accent).raycastTarget = false;
    SceneObject& title = Rect("Title", panel, {0.5f, 1}, {0, -230}, {800, 90});
    AddLocalizedText(title, "task", 64, Palette::Ink, true);
    SceneObject& message = Rect("Message", panel, {0.5f, 0.5f}, {0, -40}, {800, 300});
    // Starts empty and has no term, unlike the title and the hint; its words come through the
    // view's handle.
    view.messageText = Ref<UI::Text>(AddText(message, "", 54, Palette::Ink));
    SceneObject& hint = Rect("Hint", panel, {0.5f, 0}, {0, 80}, {800, 60});
    AddLocalizedText(hint, "tapToClose", 40, Palette::InkSoft);
    return view;
}

// Unlike the brief and the victory, this overlay has no button of its own: a tap on the dimmed
// part is taken by the image and does nothing, and the player must choose one of the three
// buttons.
Features::Pause::PauseView& BuildPause(SceneObject& canvas) {
    SceneObject& overlay = Overlay("PauseOverlay", canvas);
    auto& view = overlay.AddComponent<Features::Pause::PauseView>();
    SceneObject& panel = Panel(overlay, {0, 40}, {860, 900});
    SceneObject& title = Rect("Title", panel, {0.5f, 1}, {0, -120}, {760, 110});
    AddLocalizedText(title, "pause", 84, Palette::Ink, true);
    // The three buttons are 170 high and placed 200 apart, at 110, -90 and -290, which leaves 30
    // between neighbours.
    view.backButton = Ref<UI::Button>(
        WideButton("ContinueButton", panel, {0.5f, 0.5f}, {0, 110}, {640, 170}, "continue", "icon_play"));
    view.solutionButton = Ref<UI::Button>(
        WideButton("SolutionButton", panel, {0.5f, 0.5f}, {0, -90}, {640, 170}, "solution", "icon_solution"));
    view.levelsButton = Ref<UI::Button>(
        WideButton("LevelsButton", panel, {0.5f, 0.5f}, {0, -290}, {640, 170}, "levels", "icon_levels"));
    return view;
}

Features::Victory::VictoryView& BuildVictory(SceneObject& canvas) {
    SceneObject& overlay = Overlay("VictoryOverlay", canvas);
    auto& view = overlay.AddComponent<Features::Victory::VictoryView>();
    // As in the brief, the whole overlay is the button. The texts here are all localized terms, so
    // the view needs no text handle.
    view.bgButton = Ref<UI::Button>(overlay.AddComponent<UI::Button>());
    SceneObject& panel = Panel(overlay, {0, 60}, {880, 640});
    SceneObject& figure = Rect("Figure", panel, {0.5f, 1}, {0, -170}, {300, 200});
    // Three sticks raised like a cheer: the puzzle's material, the player's win.
    Matchstick("Left", figure, {-70, 0}, 180, 60);
    Matchstick("Middle", figure, {0, 10}, 200, 90);
    Matchstick("Right", figure, {70, 0}, 180, 120);
    SceneObject& title = Rect("Title", panel, {0.5f, 0.5f}, {0, -40}, {800, 130});
    AddLocalizedText(title, "victory", 96, Palette::Accent, true);
    SceneObject& hint = Rect("Hint", panel, {0.5f, 0}, {0, 90}, {800, 60});
    AddLocalizedText(hint, "tapToContinue", 44, Palette::InkSoft);
    return view;
}

// Builds the solution from world sprites rather than on a canvas, so that it can share the sticks'
// sorting order. Besides the view it hands back the root and the number text through the two
// reference parameters, because the grid needs both.
Features::Solution::SolutionView& BuildSolution(PoolKit::PoolManagerInst& pool, BoardFit& board,
                                                SceneObject*& root, UI::Text*& numbers) {
    SceneObject& overlay = SceneObject::Create("SolutionOverlay");
    // Drawn at the sticks' own order after the board, so it covers the board and lies under the
    // solution's sticks.
    WorldSprite(overlay, "white", BoardTemplates::StickOrder, Dim, {4000, 4000});
    // As large as the dimming sprite, so whatever is dimmed also takes the pointer. At the
    // camera's smallest view height of 1920, a width of 4000 spans aspects up to about 2.08.
    overlay.AddComponent<Render::BoxCollider2D>().size = {4000, 4000};
    auto& view = overlay.AddComponent<Features::Solution::SolutionView>();

    SceneObject& panel = SceneObject::Create("Panel", &overlay);
    panel.GetTransform().SetLocalPosition({0, 0, 0});
    // The panel has the same order as the dimming sprite, so that number doesn't decide which of
    // the two lies on top. The border of 64 keeps its corners unstretched.
    WorldSprite(panel, "panel", BoardTemplates::StickOrder, Color::White(), {960, 1240}, 64);
    UI::Text& caption = WorldText("Caption", panel, {0, 500}, {800, 100});
    caption.fontSize = 76;
    caption.bold = true;
    caption.color = Palette::Ink;
    Localize(caption, "solution");
    UI::Text& hint = WorldText("Hint", panel, {0, -540}, {800, 60});
    hint.fontSize = 40;
    hint.color = Palette::InkSoft;
    Localize(hint, "tapToClose");

    // Two levels: the fit sits on the outer object, while the view and the grid are given the
    // inner one. Code that works on the solution's root therefore doesn't have to touch the object
    // that carries the fit.
    SceneObject& scale = SceneObject::Create("SolutionScale", &overlay);
    SceneObject& solutionRoot = SceneObject::Create("SolutionRoot", &scale);
    auto& fit = scale.AddComponent<SolutionFit>();
    fit.solutionRoot = Ref<SceneObject>(solutionRoot);
    fit.board = Ref<BoardFit>(board);
    root = &solutionRoot;

    UI::Text& text = WorldText("SolutionText", overlay, {0, 0}, {900, 260});
    // With no smallest size set, BestFitText may shrink this to 100, half of 200, to keep a long
    // text inside 900 x 260.
    text.fontSize = 200;
    text.bold = true;
    text.color = Palette::Accent;
    numbers = &text;

    view.solutionRoot = Ref<SceneObject>(solutionRoot);
    view.solutionText = Ref<UI::Text>(text);
    view.poolManagerInst = Ref<PoolKit::PoolManagerInst>(pool);
    return view;
}

// The developers' panel: plain labelled buttons in a column at the left edge, and the texts of the
// chosen solution and the live shape count. It hides itself outside the editor.
Features::Board::BoardDebugView& BuildDebugPanel(SceneObject& canvas) {
    SceneObject& panel = Rect("BoardDebugPanel", canvas, {0, 0.5f}, {190, 40}, {360, 1180});
    auto& view = panel.AddComponent<Features::Board::BoardDebugView>();
    // Both lambdas place their item at y and then lower it, so the order of the calls below is the
    // order on screen. Ten buttons run from 560 down to -250 in steps of 90, then four texts from
    // -340 to -520 in steps of 60. An item added in between moves all that follow.
    float y = 560;
    auto button = [&panel, &y](const char* name, const char* label) {
        SceneObject& object = Rect(name, panel, {0.5f, 0.5f}, {0, y}, {340, 80});
        AddSlicedImage(object, "panel", 24);
        SceneObject& caption = Fill("Text", object, 8);
        // The caption takes no raycasts, so a tap on the words lands on the button's image.
        AddText(caption, label, 30, Palette::Ink, true).raycastTarget = false;
        y -= 90;
        return Ref<UI::Button>(object.AddComponent<UI::Button>());
    };
    auto text = [&panel, &y](const char* name) {
        SceneObject& object = Rect(name, panel, {0.5f, 0.5f}, {0, y}, {340, 60});
        UI::Text& t = AddText(object, "", 28, Palette::Cream);
        t.raycastTarget = false;
        y -= 60;
        return Ref<UI::Text>(t);
    };
    // This label comes from the view's own constant, so the text shown at the start matches the
    // one the view knows; the others are plain literals.
    view.showSolutionButton = button("ShowSolutionButton", Features::Board::BoardDebugView::ShowSolutionText);
    view.highlightNextSolutionButton = button("NextSolutionButton", "Next Solution");
    view.highlightPrevSolutionButton = button("PrevSolutionButton", "Prev Solution");
    view.nextSymmetricVariantButton = button("NextVariantButton", "Next Variant");
    view.highlightShapeBoundsButton = button("ShapeBoundsButton", "Shape Bounds");
    view.showFinalSolution = button("FinalSolutionButton", "Final Solution");
    view.rewriteTemplateSolutionButton = button("RewriteTemplateButton", "Rewrite Template");
    view.debugButton = button("DebugButton", "Log State");
    view.prevLevelButton = button("PrevLevelButton", "Prev Level");
    view.nextLevelButton = button("NextLevelButton", "Next Level");
    view.solutionText = text("SolutionText");
    view.solutionGroupText = text("SolutionGroupText");
    view.indexInGroupText = text("IndexInGroupText");
    view.shapesCountText = text("ShapesCountText");
    // While a preview plays, a clear screen-wide button takes the taps meant for the board.
    view.solutionPreviewOverlayPrefab = {"SolutionPreviewOverlay",
                                         [](SceneObject& root) {
                                             auto* rect = root.GetUIRect();
                                             // Anchors in opposite corners with a size delta of
                                             // zero make the rectangle exactly as large as its
                                             // parent, whatever the screen.
                                             rect->SetAnchors({0, 0}, {1, 1});
                                             rect->SetAnchoredPosition({0, 0});
                                             rect->SetSizeDelta({0, 0});
                                             // Fully transparent, but still a raycast target:
                                             // without an image the button would have no surface
                                             // to be tapped on.
                                             auto& image = AddImage(root, "white", Color(0, 0, 0, 0));
                                             image.raycastTarget = true;
                                             root.AddComponent<UI::Button>();
                                         },
                                         true};
    return view;
}

} // namespace

void BoardScene::Build(Platform::Engine::Scene&) {
    SceneObject::Create("InitGameLifetimeScope").AddComponent<Core::InitGameLifetimeScope>();
    // The empty handle makes BuildUnder name the parent scope by its type instead of by object.
    BuildUnder({});
}

// Builds everything except the initial scope, so the board can also be put under a scope that
// already exists. The caller's handle is used only at the end, when the board's own scope picks
// its parent.
void BoardScene::BuildUnder(Ref<Platform::DI::ContainerScope> parent) {
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Render::Camera>();
    // Half of 1920, so one world unit is one reference pixel from the start; BoardCameraFit then
    // adjusts it to the window's shape.
    camera.orthographicSize = BoardCameraFit::ReferenceHeight / 2;
    camera.backgroundColor = Color::FromBytes(20, 36, 56);
    cameraObject.AddComponent<BoardCameraFit>();

    SceneObject& background = SceneObject::Create("Background");
    auto& backgroundSprite = background.AddComponent<Render::SpriteRenderer>();
    backgroundSprite.sprite = Render::Sprite::Load("background", 1);
    // Far below the other sprites' orders, so the background stays behind the board.
    backgroundSprite.sortingOrder = -100;
    background.AddComponent<Features::Board::FillScreen>().spriteRenderer =
        Ref<Render::SpriteRenderer>(backgroundSprite);

    // The board root: the move rule, the pool, the templates and the grid.
    SceneObject& boardRoot = SceneObject::Create("Board");
    boardRoot.AddComponent<Features::Board::BoardController>();
    auto& board = boardRoot.AddComponent<Features::Board::BoardObsoleteView>();
    auto& control = boardRoot.AddComponent<Features::Grid::MatchstickControl>();
    auto& pool = SceneObject::Create("Pool", &boardRoot).AddComponent<PoolKit::PoolManagerInst>();

    SceneObject& templates = SceneObject::Create("Templates", &boardRoot);
    // The holder is switched off before the templates are put in, so they are inactive in the
    // hierarchy from the moment they are made and serve only as sources for copies. Activating it
    // would show them in the scene.
    templates.SetActive(false);
    SceneObject& match = TemplateObject(BoardTemplates::Match(), templates);
    SceneObject& place = TemplateObject(BoardTemplates::Place(), templates);
    SceneObject& triangleMatch = TemplateObject(BoardTemplates::TriangleMatch(), templates);
    SceneObject& message = TemplateObject(BoardTemplates::FloatingMessage(), templates);

    SceneObject& gridObject = SceneObject::Create("GridView", &boardRoot);
    auto& grid = gridObject.AddComponent<Features::Grid::AbstractGridView>();
    // The tap area; the fit sizes it to the play area.
    auto& area = gridObject.AddComponent<Render::BoxCollider2D>();
    area.size = {1080, 1400};
    // Both the square and the triangle board hang under this one frame, so BoardFit can place
    // either by moving a single object. A new kind of board has to go under it too, or the fit
    // won't reach it.
    SceneObject& frame = SceneObject::Create("BoardFrame", &gridObject);
    SceneObject& squareRoot = SceneObject::Create("SquareBoard", &frame);
    SceneObject& gameBoard = SceneObject::Create("GameBoard", &squareRoot);
    SceneObject& triangleRoot = SceneObject::Create("TriangleBoard", &frame);
    auto& fit = gridObject.AddComponent<BoardFit>();
    fit.grid = Ref<Features::Grid::AbstractGridView>(grid);
    fit.frame = Ref<SceneObject>(frame);
    fit.tapArea = Ref<Render::BoxCollider2D>(area);
    const Vector2 stickPixels = Render::Sprite::TextureFileSize("matchstick");
    // A texture with no width leaves BoardFit's defaults in place and avoids a division by zero.
    // One of 488 x 40 gives a thickness of about 0.082 and a limit of 488.
    if (stickPixels.x > 0) {
        fit.stickThickness = stickPixels.y / stickPixels.x;
        fit.maxStickLength = stickPixels.x; // the templates draw a texture pixel to a world unit
    }
    fit.triangleStickLength = BoardTemplates::TriangleStickLength;

    board.matchstickControl_ = Ref<Features::Grid::MatchstickControl>(control);
    board.MatchPrefab = Ref<SceneObject>(match);
    board.MatchPlaceSquarePrefab = Ref<SceneObject>(place);
    board.gameBoardYShift = GameBoardYShift;
    board.gameBoard = Ref<SceneObject>(gameBoard);
    board.gridView = Ref<Features::Grid::AbstractGridView>(grid);

    SceneObject* solutionRoot = nullptr;
    UI::Text* solutionText = nullptr;
    // Fills both pointers, which are dereferenced for the grid below, so it has to run before
    // that; it also needs the fit made above.
    auto& solution = BuildSolution(pool, fit, solutionRoot, solutionText);

    // The same object the board view was given as its gameBoard: both must point to one root, or
    // sticks and grid would part ways.
    grid.gridRoot = Ref<SceneObject>(gameBoard);
    grid.flatTriGridRoot = Ref<SceneObject>(triangleRoot);
    grid.cellPrefab = BoardTemplates::TriangleCell();
    grid.matchstickPrefab = Ref<SceneObject>(triangleMatch);
    grid.cellDimensions = {112.5f, 99};
    grid.solutionRoot = Ref<SceneObject>(solutionRoot);
    grid.solutionText = Ref<UI::Text>(solutionText);
    grid.poolManagerInst = Ref<PoolKit::PoolManagerInst>(pool);

    // The screen and its overlays.
    SceneObject& canvasObject = SceneObject::CreateUI("Canvas");
    canvasObject.AddComponent<UI::Canvas>();
    auto& scaler = canvasObject.AddComponent<UI::CanvasScaler>();
    scaler.screenMatchMode = UI::CanvasScaler::ScreenMatchMode::Expand;
    SceneObject& safeArea = Fill("SafeArea", canvasObject);
    safeArea.AddComponent<Core::SafeAreaPanel>();
    Hud hud = BuildHud(safeArea, message, pool);
    // The play area exists only once the HUD is built. Until this is set, BoardFit::Fit returns
    // false and leaves the frame alone.
    fit.playArea = Ref<SceneObject>(hud.playArea);
    // The solution stands in the world, outside this canvas, so the HUD has to be told of it
    // through a handle.
    hud.cover->cover = Ref<SceneObject>(solution.Object());

    SceneObject& overlayObject = SceneObject::CreateUI("OverlayCanvas");
    // Puts the overlays above the HUD's canvas, which keeps its default order. Being a separate
    // canvas, it needs a scaler and a safe area of its own.
    overlayObject.AddComponent<UI::Canvas>().sortingOrder = 10;
    overlayObject.AddComponent<UI::CanvasScaler>().screenMatchMode =
        UI::CanvasScaler::ScreenMatchMode::Expand;
    SceneObject& overlays = Fill("SafeArea", overlayObject);
    overlays.AddComponent<Core::SafeAreaPanel>();
    // Later ones draw on top: the pause may open over the brief; nothing opens over the pause.
    auto& brief = BuildBrief(overlays);
    auto& victory = BuildVictory(overlays);
    auto& pause = BuildPause(overlays);
    // Placed in the HUD's safe area and not among the overlays, so an open brief, victory or pause
    // covers it.
    auto& debugPanel = BuildDebugPanel(safeArea);

    SceneObject& scopeObject = SceneObject::Create("BoardLifetimeScope");
    auto& scope = scopeObject.AddComponent<Core::BoardLifetimeScope>();
    // A given parent wins; without one the scope is tied to its parent by type. Both this and the
    // fields below are set after AddComponent has returned, so the scope can't rely on them while
    // it is being added.
    if (parent)
        scope.SetParentScope(parent);
    else
        scope.SetParentScopeType<Core::GameLifetimeScope>();
    // Everything the scope hands out was built above. A view added to the scene needs its handle
    // set here as well, or the scope's field stays empty.
    scope.boardObsoleteView = Ref<Features::Board::BoardObsoleteView>(board);
    scope.boardView = Ref<Features::Board::BoardView>(hud.view);
    scope.pauseView = Ref<Features::Pause::PauseView>(pause);
    scope.briefView = Ref<Features::Brief::BriefView>(brief);
    scope.solutionView = Ref<Features::Solution::SolutionView>(solution);
    scope.victoryView = Ref<Features::Victory::VictoryView>(victory);
    scope.gridView = Ref<Features::Grid::AbstractGridView>(grid);
    scope.matchstickControl = Ref<Features::Grid::MatchstickControl>(control);
    scope.boardDebugView = Ref<Features::Board::BoardDebugView>(debugPanel);
    scope.triangleGridSettings = std::make_shared<Features::Grid::TriangleGridSettings>();
}

void BoardScene::Register() {
    // The templates come first, so they are registered by the time the scene can be opened by
    // name.
    BoardTemplates::Register();
    Platform::Engine::SceneManager::RegisterScene(Name, &BoardScene::Build);
}

void RegisterBoardScene() {
    BoardScene::Register();
}

} // namespace Marrowfen::Stickwright::Scenes
