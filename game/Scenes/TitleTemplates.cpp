/*
 * Builds the Title scene's templates, each a named function that fills an empty root object with
 * children and components and then points the root's view at them. LevelsPage stores the
 * LevelButton template in its view as a prefab, and both take their sizes from the same constants,
 * so a button fits its grid cell. Children that show a particular state start inactive, and the
 * views receive references with which to switch them.
 */
#include "game/Scenes/TitleTemplates.h"

#include "game/Code/Features/Levels/LevelButtonView.h"
#include "game/Code/Features/Levels/LevelsPageIndicatorView.h"
#include "game/Code/Features/Levels/LevelsPageView.h"
#include "game/Scenes/TitleWidgets.h"
#include "platform/UI/LayoutGroup.h"

namespace Marrowfen::Stickwright::Scenes::TitleTemplates {

using namespace TitleWidgets;
using Features::Levels::LevelButtonView;
using Platform::Engine::Ref;
using Platform::Engine::Template;

Template LevelButton() {
    return Template{"LevelButton",
                    [](SceneObject& root) {
                        root.GetUIRect()->SetSizeDelta({ButtonSize, ButtonSize});
                        auto& view = root.AddComponent<LevelButtonView>();

                        SceneObject& open = Fill("Open", root);
                        // This one image is the button's target graphic and also the view's
                        // openImage, which gets level_done and level_open as its alternative
                        // sprites.
                        auto& face = AddImage(open, "level_open");
                        // A child of Open, so the number disappears together with the face when
                        // Open is deactivated.
                        SceneObject& number = Fill("Number", open);
                        number.GetUIRect()->SetAnchoredPosition({0, 6});
                        auto& text = AddText(number, "1", 70, Palette::Ink, true);

                        // A sibling of Open rather than a child, so either can be shown while the
                        // other is hidden.
                        SceneObject& locked = Fill("Lock", root);
                        auto& lockFace = AddImage(locked, "level_locked");
                        SceneObject& lockIcon = Rect("LockIcon", locked, {0.5f, 0.5f}, {0, 4}, {84, 84});
                        AddImage(lockIcon, "icon_lock").raycastTarget = false;
                        // A fresh button therefore shows the open face and the placeholder 1 until
                        // its view changes it.
                        locked.SetActive(false);

                        auto& button = root.AddComponent<Platform::UI::Button>();
                        button.targetGraphic = Ref<Platform::UI::Graphic>(face);
                        (void)lockFace;

                        view.levelText = Ref<Platform::UI::Text>(text);
                        view.openView = Ref<SceneObject>(open);
                        view.lockView = Ref<SceneObject>(locked);
                        view.button = Ref<Platform::UI::Button>(button);
                        view.openImage = Ref<Platform::UI::Image>(face);
                        view.doneSprite = Sprite("level_done");
                        view.nextSprite = Sprite("level_open");
                    },
                    true};
}

Template LevelsPage() {
    return Template{"LevelsPage",
                    [](SceneObject& root) {
                        auto& page = root.AddComponent<Features::Levels::LevelsPageView>();
                        // There is one gap fewer than there are cells: 4 * 184 + 3 * 36 = 844 wide
                        // and 5 * 184 + 4 * 36 = 1064 high. A smaller box would not hold a full
                        // page.
                        const Vector2 gridSize{Columns * ButtonSize + (Columns - 1) * ButtonSpacing,
                                               Rows * ButtonSize + (Rows - 1) * ButtonSpacing};
                        SceneObject& buttons = Rect("Buttons", root, {0.5f, 0.5f}, {0, 0}, gridSize);
                        auto& grid = buttons.AddComponent<Platform::UI::GridLayoutGroup>();
                        grid.cellSize = {ButtonSize, ButtonSize};
                        grid.spacing = {ButtonSpacing, ButtonSpacing};
                        grid.constraint = Platform::UI::GridLayoutGroup::Constraint::FixedColumnCount;
                        grid.constraintCount = Columns;
                        // Only the template is stored; this function puts no buttons under
                        // Buttons.
                        page.levelButtonPrefab = LevelButton();
                        page.buttonsRoot = Ref<SceneObject>(buttons);
                    },
                    true};
}

Template PageIndicator() {
    return Template{"PageIndicator",
                    [](SceneObject& root) {
                        root.GetUIRect()->SetSizeDelta({30, 30});
                        auto& view = root.AddComponent<Features::Levels::LevelsPageIndicatorView>();
                        // Inset 4 shrinks the dot from 30 to 22 units, while -3 below grows the
                        // active one to 36, so it covers the faint dot and reaches past the root's
                        // edges.
                        SceneObject& dot = Fill("Dot", root, 4);
                        AddImage(dot, "page_dot", Color(1, 1, 1, 0.35f)).raycastTarget = false;
                        SceneObject& active = Fill("Active", root, -3);
                        AddImage(active, "page_dot", Palette::Accent).raycastTarget = false;
                        active.SetActive(false);
                        view.activeIndicator = Ref<SceneObject>(active);
                    },
                    true};
}

} // namespace Marrowfen::Stickwright::Scenes::TitleTemplates
