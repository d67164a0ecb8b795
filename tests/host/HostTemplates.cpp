/*
 * Builds the test host's UI in code: its windows, the icon, shop row and reward preview assets,
 * and the sources for amount popups and floating text. Registration stores build functions under
 * an address, and the objects come into being when a template is instantiated. A window builder
 * adds the window component first, then places panels and buttons under the root, and most clicks
 * travel through On to the window's HostActions. The Home and Shop builders read HostServices
 * while they run, so those services must be ready before either window is built.
 */
#include "tests/host/HostTemplates.h"

#include <functional>
#include <string>

#include "platform/Core/Errors.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/UIRect.h"
#include "platform/UI/GroupAlpha.h"
#include "platform/UI/LayoutGroup.h"
#include "platform/UI/RectMask.h"
#include "platform/UI/ScrollArea.h"
#include "tests/host/HostCounterProbe.h"
#include "tests/host/HostList.h"
#include "tests/host/HostServices.h"
#include "tests/host/HostShop.h"
#include "tests/host/HostUi.h"
#include "tests/host/HostWallet.h"
#include "tests/host/HostWindows.h"
#include "vantelle/Runtime/Config/RewardBundle.h"
#include "vantelle/Runtime/Modules/FloatingText/FloatingTextView.h"
#include "vantelle/Runtime/Modules/InGame/InGameBoostersView.h"
#include "vantelle/Runtime/Modules/Popovers/RewardCompositionPresenter.h"
#include "vantelle/Runtime/Modules/Popovers/RewardPreviewPopover.h"
#include "vantelle/Runtime/Modules/Popovers/TextPopover.h"
#include "vantelle/Runtime/Modules/ResourceView/AnimatedResourceView.h"
#include "vantelle/Runtime/Modules/ResourceView/ProgressBarResourceView.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceViewBinding.h"
#include "vantelle/Runtime/Modules/ResourceView/TextResourceView.h"
#include "vantelle/Runtime/Modules/Rewards/RewardAmountPopupView.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"
#include "vantelle/Runtime/Modules/ScrollView/ScrollViewPrefabsRegistry.h"
#include "vantelle/Runtime/Modules/ScrollView/VirtualizedScrollView.h"
#include "vantelle/Runtime/Modules/ScrollView/VirtualizedScrollViewBinder.h"
#include "vantelle/Runtime/Modules/Shop/ShopOfferRowView.h"
#include "vantelle/Runtime/Modules/Shop/ShopScrollViewAdapter.h"
#include "vantelle/Runtime/Modules/Transitions/FadeScaleWindowTransition.h"
#include "vantelle/Runtime/Modules/Transitions/VerticalSplitSlideTransition.h"

namespace VantelleHost {

using Marrowfen::Vantelle::Core::WindowBehaviour;
using Marrowfen::Vantelle::Core::WindowPresentationLayer;
using Platform::Engine::Ref;
using Platform::Engine::Template;
using Platform::Engine::UIRect;
using Platform::UI::TextAnchor;
namespace Config = Marrowfen::Vantelle::Config;
namespace Popovers = Marrowfen::Vantelle::Popovers;
namespace ResourceView = Marrowfen::Vantelle::ResourceView;
namespace Rewards = Marrowfen::Vantelle::Rewards;
namespace ScrollView = Marrowfen::Vantelle::ScrollView;
namespace Transitions = Marrowfen::Vantelle::Transitions;

namespace {

// A button handler that runs `action` on the window's host actions, when it has them.
template <class W> std::function<void()> On(Ref<W> window, std::function<void(HostActions&)> action) {
    // The window is looked at when the click comes, not when the button is built. If it is gone by
    // then, or has no actions, the click does nothing. The Ref and the action are captured by
    // value because the handler outlives the builder's locals.
    return [window, action = std::move(action)] {
        if (!window.IsMissing() && window->Actions())
            action(*window->Actions());
    };
}

// Every host button keeps its colour while hovered, so a check may read a button just tapped.
Platform::UI::Button& HostButton(SceneObject& parent, const std::string& name, const std::string& label,
                                 Vector2 topLeft, Vector2 size, std::function<void()> onClick,
                                 Color color = Palette::Button) {
    // The tap is noted under the object's name, not its label, and before the handler runs, so it
    // is on record whatever the handler does: the button labelled "Clear & push" notes "tap
    // Clear".
    auto& button = MakeButton(parent, name, label, topLeft, size, color, [name, onClick] {
        Note("tap " + name);
        // Close buttons, Info and the shop's Buy pass an empty function, and calling an empty
        // std::function would throw.
        if (onClick)
            onClick();
    });
    button.highlightedColor = Color::White();
    return button;
}

// Looks at direct children alone and returns the first with that name. A wrong name throws instead
// of giving null, so callers can use the reference at once, but renaming an object that is looked
// up this way breaks its caller when it runs.
SceneObject& Child(SceneObject& parent, const std::string& name) {
    for (SceneObject* child : parent.Children())
        if (child->Name() == name)
            return *child;
    throw Platform::KeyNotFoundError("no child " + name + " under " + parent.Name());
}

// A row, item or counter that its owner copies: built from a template (as copies must be) and
// kept under an inactive holder.
SceneObject& Prototype(SceneObject& holder, const std::string& name, Vector2 size,
                       std::function<void(SceneObject&)> build) {
    SceneObject& object = Platform::Engine::Instantiate(
        Template{name,
                 [size, build = std::move(build)](SceneObject& root) {
                     UIRect& rect = *root.GetUIRect();
                     rect.SetAnchors({0, 1}, {0, 1});
                     rect.SetPivot({0, 1});
                     // The size has to be in place before build runs, because Counter reads it
                     // back: a booster 210 wide gets a value text of 210 - 120 = 90.
                     rect.SetSizeDelta(size);
                     build(root);
                 },
                 true},
        &holder);
    object.SetName(name);
    return object;
}

// Anchors on the parent's opposite corners with both offsets at zero make the root cover its
// parent, whatever size that is.
void StretchRoot(SceneObject& root) {
    UIRect& rect = *root.GetUIRect();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

template <class W = HostWindowBehaviour>
W& AddWindow(SceneObject& root, const std::string& key, bool modal) {
    StretchRoot(root);
    auto& window = root.AddComponent<W>();
    window.key = key;
    window.isModal = modal;
    return window;
}

// The transition lives on the window's own object, so it goes away with it. Details sets a split
// slide instead, while Home, Tip and Toast leave transitionBehaviour as it was.
void FadeScale(WindowBehaviour& window) {
    window.transitionBehaviour = window.Object().AddComponent<Transitions::FadeScaleWindowTransition>();
}

// A titled panel of a window, with a close button ("x") in its top-right corner.
SceneObject& Panel(SceneObject& root, WindowBehaviour& window, const std::string& title, Vector2 topLeft,
                   Vector2 size, Color color) {
    SceneObject& panel = Place("Panel", root, topLeft, size);
    Fill(panel, color);
    // The heading stops short of the close button: in a panel 800 wide it runs from 40 to 640, and
    // the button from 670 to 770. A panel much narrower than the ones used here would leave little
    // room for the title.
    SceneObject& heading = Place("Title", panel, {40, 30}, {size.x - 200, 100});
    Label(heading, title, 64, Palette::Ink, TextAnchor::MiddleLeft, true);
    // The button gets no handler of its own, since the window is given it as closeButton. Its name
    // comes from the title and not from the window key, so the Choice window's button is "Choose
    // close".
    window.closeButton = HostButton(panel, title + " close", "x", {size.x - 130, 30}, {100, 100}, {},
                                    Palette::DangerButton);
    return panel;
}

void Register(HostWindow id, std::function<void(SceneObject&)> build) {
    // The address serves both as the key in the registry and as the template's name, so the two
    // can't drift apart.
    Platform::Engine::Resources::RegisterTemplate(WindowAddress(id), Template{WindowAddress(id), std::move(build), true});
}

// ---- resource counters ----

// An icon area ("Icon") and a value text ("Value") under `object`, driven by a counter of `key`.
ResourceView::AnimatedResourceView& Counter(SceneObject& object, const std::string& key, bool target) {
    SceneObject& icon = Place("Icon", object, {10, 10}, {100, 100}, true);
    // The value takes the width left beside the icon, so the object must already have its size: a
    // counter 300 wide gives 180 to the text.
    SceneObject& value = Place("Value", object, {120, 0}, {object.GetUIRect()->SizeDelta().x - 120, 120});
    auto& text = Label(value, "0", 56, Palette::Light, TextAnchor::MiddleLeft, true);
    auto& display = object.AddComponent<ResourceView::TextResourceView>();
    display.text = text;
    auto& view = object.AddComponent<ResourceView::AnimatedResourceView>();
    view.root = icon.GetTransform();
    view.resourceName = key;
    // The coin and gem counters on Home pass true here, while the chest and the booster prototype
    // pass false. The target transform is set either way and points at the icon.
    view.registerAsProjectileTarget = target;
    view.projectileTargetTransform = icon.GetTransform();
    return view;
}

// A reward of a composition: the icon above, the amount below.
void RewardItem(SceneObject& object) {
    // The icon is centred in an item 150 wide, as 35 + 80 + 35 = 150. It ends at y 85, and the
    // amount starts at 90.
    SceneObject& icon = Place("Icon", object, {35, 5}, {80, 80}, true);
    SceneObject& value = Place("Value", object, {0, 90}, {150, 60});
    auto& display = object.AddComponent<ResourceView::TextResourceView>();
    display.text = Label(value, "0", 44, Palette::Ink, TextAnchor::MiddleCenter, true);
    // Unlike Counter, this sets no resourceName: the object is a prototype for rewards of
    // differing kinds, not the display of one resource.
    object.AddComponent<ResourceView::AnimatedResourceView>().root = icon.GetTransform();
}

// Lays out the main screen from top to bottom: counters, three groups of buttons, then the chest
// and the booster row, with a hidden popover over it all. Wiring that needs the window's actions
// or the chest's rewards waits for the Shown signal at the end.
void HomeTemplate(SceneObject& root) {
    auto& window = AddWindow(root, "Home", false);
    window.closeOnBack = false;
    Ref<HostWindowBehaviour> self(window);
    Fill(root, Palette::HomeBackground);

    // The counters.
    SceneObject& hud = Place("Hud", root, {0, 0}, {1080, 220});
    Fill(hud, Palette::Hud);
    // The counters are 300 wide with 30 between them: coins from 40 to 340, gems from 370 to 670,
    // and energy from 700. Energy is built apart from this loop because it has a bar and a status
    // line instead of a plain value.
    for (const auto& [key, x] : {std::pair{HostWallet::Coins, 40.0f}, std::pair{HostWallet::Gems, 370.0f}}) {
        SceneObject& counter = Place(std::string(key) + " counter", hud, {x, 50}, {300, 120});
        Counter(counter, key, true);
        // The binding needs the same key that Counter gave the view as resourceName. Change one
        // without the other and the two refer to different resources.
        counter.AddComponent<ResourceView::ResourceViewBinding>().resourceKey = key;
        counter.AddComponent<HostCounterProbe>().name = key;
    }
    SceneObject& energy = Place("energy counter", hud, {700, 40}, {340, 150});
    Place("Icon", energy, {0, 10}, {80, 80}, true);
    SceneObject& bar = Place("Bar", energy, {90, 20}, {250, 60});
    Fill(bar, Palette::BarBack);
    SceneObject& fillObject = Stretch("Fill", bar, 6);
    auto& fill = Fill(fillObject, Palette::Energy);
    // A filled image is drawn in part, here from side to side, so the bar's background shows
    // through where the energy is missing.
    fill.type = Platform::UI::Image::Type::Filled;
    fill.fillMethod = Platform::UI::Image::FillMethod::Horizontal;
    fill.raycastTarget = false;
    auto& barText = Label(bar, "", 40, Palette::Light, TextAnchor::MiddleCenter, true);
    SceneObject& status = Place("Status", energy, {90, 90}, {250, 50});
    auto& statusText = Label(status, "", 36, Palette::Light, TextAnchor::MiddleCenter);
    auto& progress = energy.AddComponent<ResourceView::ProgressBarResourceView>();
    progress.fillImage = fill;
    progress.percentageText = barText;
    progress.SetMaxValue(HostWallet::MaxEnergy);
    auto& energyView = energy.AddComponent<ResourceView::AnimatedResourceView>();
    // Child 0 is the icon because it was placed under energy before the bar and the status line.
    // Placing anything ahead of it would hand the view the wrong object as its root.
    energyView.root = energy.GetChild(0)->GetTransform();
    energyView.resourceName = HostWallet::Energy;
    auto& energyBinding = energy.AddComponent<ResourceView::ResourceViewBinding>();
    energyBinding.resourceKey = HostWallet::Energy;
    // The line under the bar is the binding's text for timers. The two keys that follow name the
    // regeneration timer and the localized text for a full bar.
    energyBinding.unlimitedTimerText = statusText;
    energyBinding.recoveryTimerKey = HostWallet::EnergyRegenTimer;
    energyBinding.fullLocalizationKey = HostTexts::FullKey;
    energy.AddComponent<HostCounterProbe>().name = HostWallet::Energy;

    SceneObject& title = Place("Heading", root, {40, 222}, {800, 70});
    Label(title, "Vantelle host", 48, Palette::Ink, TextAnchor::MiddleLeft, true);
    SceneObject& swatch = Place("Swatch", root, {880, 235}, {160, 80});
    auto& swatchImage = Fill(swatch, Palette::Swatch);
    swatchImage.raycastTarget = false;

    // The buttons, three to a row: columns at x 40, 380, 720, rows 110 high.
    auto at = [](int column, float y) { return Vector2{40 + 340.0f * static_cast<float>(column), y}; };
    // With columns 340 apart and buttons 320 wide, neighbours keep a gap of 20. Column 2 starts at
    // 40 + 680 = 720 and ends at 1040, which leaves the same margin of 40 on both sides of a width
    // of 1080.
    const Vector2 size{320, 110};
    // Capturing by reference is fine for this helper because it is called just while the builder
    // runs. A lambda that ends up in a click handler must not do the same, which is why origin
    // below captures a Ref by value.
    auto section = [&](const std::string& text, float y) {
        SceneObject& label = Place(text, root, {40, y}, {800, 48});
        Label(label, text, 36, Palette::Ink, TextAnchor::MiddleLeft, true);
    };
    section("Windows", 291);
    // The buttons of this group differ mainly in the options they give to Push. Modal passes none
    // and so takes the defaults.
    HostButton(root, "Screen", "Screen", at(0, 340), size,
               On(self, [](HostActions& a) { a.Push(HostWindow::Details, HostActions::StackScreen()); }));
    HostButton(root, "Modal", "Modal", at(1, 340), size,
               On(self, [](HostActions& a) { a.Push(HostWindow::Notice); }));
    HostButton(root, "Result", "Result", at(2, 340), size, On(self, [](HostActions& a) { a.Choose(); }));
    HostButton(root, "Popover", "Popover", at(0, 470), size,
               On(self, [](HostActions& a) { a.Push(HostWindow::Tip, HostActions::OverScreens()); }));
    HostButton(root, "Overlay", "Overlay", at(1, 470), size,
               On(self, [](HostActions& a) { a.Push(HostWindow::Toast, HostActions::OverScreens()); }));
    HostButton(root, "Suppress", "Suppress", at(2, 470), size,
               On(self, [](HostActions& a) { a.Push(HostWindow::Quiet, HostActions::Suppress()); }));
    HostButton(root, "Clear", "Clear & push", at(0, 600), size,
               On(self, [](HostActions& a) { a.Push(HostWindow::Details, HostActions::ClearAndPush()); }));
    HostButton(root, "Travel", "Travel", at(1, 600), size, On(self, [](HostActions& a) { a.Travel("Away"); }));
    HostButton(root, "Leave", "Leave", at(2, 600), size, On(self, [](HostActions& a) { a.Leave(); }));

    section("Economy", 740);
    Ref<SceneObject> rootRef(root);
    // The lookup has to wait for the click, because the handler is an argument of the very call
    // that creates the button it names. It goes by object name, so "Popups" is found where the
    // label "Popup grant" would throw. The Ref isn't checked here, as On has already made sure
    // that the window on this root still exists.
    auto origin = [rootRef](const char* name) -> Platform::Engine::Transform& {
        return Child(*rootRef, name).GetTransform();
    };
    HostButton(root, "Grant", "Grant", at(0, 800), size,
               On(self, [origin](HostActions& a) { a.Grant(origin("Grant")); }));
    HostButton(root, "Popups", "Popup grant", at(1, 800), size,
               On(self, [origin](HostActions& a) { a.PopupGrant(origin("Popups")); }));
    HostButton(root, "Amount", "Amount", at(2, 800), size,
               On(self, [origin](HostActions& a) { a.AmountPopup(origin("Amount")); }));
    HostButton(root, "Shop", "Shop", at(0, 930), size, On(self, [](HostActions& a) { a.Push(HostWindow::Shop); }));
    // Info starts without a handler because the popover it opens isn't built yet. The click is
    // subscribed further down, once both exist.
    auto& info = HostButton(root, "Info", "Info", at(1, 930), size, {});
    HostButton(root, "Float", "Float", at(2, 930), size, On(self, [](HostActions& a) { a.FloatText(); }));
    HostButton(root, "Tutorial", "Tutorial", at(0, 1060), size, On(self, [rootRef](HostActions& a) {
                   a.ShowTutorial(Ref<UIRect>(Child(*rootRef, "Float").GetUIRect()));
               }));
    HostButton(root, "List", "List", at(1, 1060), size, On(self, [](HostActions& a) { a.Push(HostWindow::List); }));
    HostButton(root, "Play", "Play", at(2, 1060), size, On(self, [](HostActions& a) { a.PlayRound(); }));

    section("Failure paths", 1200);
    // These three go through HostActions like the others. The first two call actions made for
    // their case, while Fragile just opens a window whose own buttons do the damage.
    HostButton(root, "Cancel", "Cancel push", at(0, 1260), size, On(self, [](HostActions& a) { a.CancelledPush(); }),
               Palette::DangerButton);
    HostButton(root, "Lost", "Lost result", at(1, 1260), size,
               On(self, [](HostActions& a) { a.ResultDestroyedWhileOpening(); }), Palette::DangerButton);
    HostButton(root, "Fragile", "Fragile", at(2, 1260), size,
               On(self, [](HostActions& a) { a.Push(HostWindow::Fragile); }), Palette::DangerButton);

    // A chest whose rewards open the preview popover, and the booster row.
    SceneObject& chest = Place("Chest", root, {40, 1420}, {300, 200});
    Fill(chest, Palette::Hud);
    auto& chestView = Counter(chest, "chest", false);
    // The view is told to present itself as a container even if its rewards would not lead to
    // that. The rewards themselves arrive in the Shown handler below.
    chestView.forceContainerPresentation = true;
    chestView.button = chest.AddComponent<Platform::UI::Button>();
    // This button isn't made by HostButton, so the white highlight that keeps its colour under the
    // pointer has to be set by hand.
    chestView.button->highlightedColor = Color::White();

    SceneObject& boosters = Place("Boosters", root, {380, 1420}, {660, 200});
    Fill(boosters, Palette::Hud);
    SceneObject& prototypes = SceneObject::CreateUI("Prototypes", &root);
    prototypes.SetActive(false);
    SceneObject& booster =
        Prototype(prototypes, "Booster", {210, 160}, [](SceneObject& o) { Counter(o, "", false); });
    auto& row = boosters.AddComponent<Marrowfen::Vantelle::InGameBoostersView>();
    row.resourceViewsRegistry = HostServices::Get().resourceViews;
    // The container is the object that also carries the layout group, so booster views put under
    // it are arranged by the group and need no positions of their own.
    row.resourceViewsContainer = boosters.GetTransform();
    auto& layout = boosters.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.padding = {10, 10, 20, 20};
    // Each of these keys has an icon template of the same name in RegisterAssetTemplates. A key
    // added here should get one there too.
    row.resourceKeys = {"hammer", "bomb", "shuffle"};
    row.boosterView = booster.GetComponent<ResourceView::AnimatedResourceView>();

    // The popover that the Info button anchors.
    SceneObject& popoverObject = Stretch("InfoPopover", root);
    SceneObject& background = Stretch("Background", popoverObject);
    Fill(background, Color{0, 0, 0, 0});
    SceneObject& panel = Place("Panel", popoverObject, {0, 0}, {560, 220});
    Fill(panel, Palette::Popover).raycastTarget = false;
    // The arrow is a child of the panel and moves along with it. At 250 it starts out centred, as
    // 250 + 60 + 250 = 560.
    SceneObject& arrow = Place("Arrow", panel, {250, 0}, {60, 30});
    Fill(arrow, Palette::Popover).raycastTarget = false;
    SceneObject& popoverTitle = Place("Title", panel, {30, 20}, {500, 70});
    SceneObject& popoverBody = Place("Body", panel, {30, 95}, {500, 110});
    auto& popover = popoverObject.AddComponent<Popovers::TextPopover>();
    popover.panel = panel.GetUIRect();
    popover.arrow = arrow.GetUIRect();
    popover.backgroundButton = background.AddComponent<Platform::UI::Button>();
    popover.titleText = Label(popoverTitle, "", 48, Palette::Ink, TextAnchor::MiddleLeft, true);
    popover.bodyText = Label(popoverBody, "", 36, Palette::Ink, TextAnchor::UpperLeft);
    // The popover must start out hidden, or its invisible background would catch the taps meant
    // for the buttons of the Home screen.
    popoverObject.SetActive(false);
    Ref<Popovers::TextPopover> popoverRef(popover);
    Ref<Platform::UI::Button> infoRef(info);
    // This runs in addition to the handler HostButton installed, so the tap is still noted. Both
    // Refs are checked because the popover and the button are separate objects, and either could
    // be gone when the click comes.
    info.onClick.Subscribe([popoverRef, infoRef] {
        if (!popoverRef.IsMissing() && !infoRef.IsMissing())
            popoverRef->Show("Energy", "One comes back every 20 s, up to 5.", infoRef->GetTransform());
    });
    // Waits for the window to be shown because its actions need not be set while the builder runs.
    // AddTo ties the subscription to the window, so it doesn't outlive it.
    window.Shown()
        .Subscribe([self, swatchImage = Ref<Platform::UI::Image>(swatchImage),
                              chestView = Ref<ResourceView::AnimatedResourceView>(chestView)] {
        if (!self.IsMissing() && self->Actions())
            self->Actions()->SetSwatch(swatchImage);
        // Checked apart from the window and its actions, so the chest gets its rewards even when
        // there are no actions to hand the swatch to.
        if (!chestView.IsMissing())
            chestView->SetRewards(HostServices::Get().chestRewards->entries);
    })
        .AddTo(window);
}

// The transition moves two halves, so whatever is added to this window has to go under Top or
// Bottom. An object placed straight on the root would stay put while the halves slide.
void DetailsTemplate(SceneObject& root) {
    auto& window = AddWindow(root, "Details", false);
    Ref<HostWindowBehaviour> self(window);
    SceneObject& top = Place("Top", root, {0, 0}, {1080, 960});
    Fill(top, Palette::Details);
    SceneObject& bottom = Place("Bottom", root, {0, 960}, {1080, 960});
    Fill(bottom, Palette::Details);
    SceneObject& heading = Place("Title", top, {40, 100}, {1000, 120});
    Label(heading, "Details", 72, Palette::Light, TextAnchor::MiddleLeft, true);
    window.closeButton = HostButton(top, "Back", "Back", {40, 400}, {320, 110}, {});
    HostButton(bottom, "Home", "Home", {40, 400}, {320, 110},
               On(self, [](HostActions& a) { a.Push(HostWindow::Home, HostActions::ClearAndPush()); }));
    auto& slide = root.AddComponent<Transitions::VerticalSplitSlideTransition>();
    slide.topRoot = top.GetUIRect();
    slide.bottomRoot = bottom.GetUIRect();
    // This equals the height of one half, so a half that has travelled the full distance has left
    // the 1920 high layout completely. Keep it in step with the sizes above.
    slide.travelDistance = 960;
    window.transitionBehaviour = slide;
}

void NoticeTemplate(SceneObject& root) {
    auto& window = AddWindow(root, "Notice", true);
    Ref<HostWindowBehaviour> self(window);
    SceneObject& backdrop = Stretch("Backdrop", root);
    // The fill is transparent but gives the backdrop button something for pointers to hit. Of the
    // windows built here, Notice alone supplies its own backdropButton.
    Fill(backdrop, Color{0, 0, 0, 0});
    window.backdropButton = backdrop.AddComponent<Platform::UI::Button>();
    SceneObject& panel = Panel(root, window, "Notice", {140, 700}, {800, 560}, Palette::Notice);
    HostButton(panel, "Replace", "Replace", {40, 200}, {340, 110},
               On(self, [](HostActions& a) { a.Push(HostWindow::Confirm, HostActions::ReplaceTopModal()); }));
    // Destroys the whole window object from inside its own click, without asking HostActions or
    // the window to close first.
    HostButton(panel, "Destroy", "Destroy", {420, 200}, {340, 110}, [self] {
        if (!self.IsMissing())
            Platform::Engine::Destroy(self->Object());
    }, Palette::DangerButton);
    FadeScale(window);
}

void ConfirmTemplate(SceneObject& root) {
    auto& window = AddWindow(root, "Confirm", true);
    Ref<HostWindowBehaviour> self(window);
    SceneObject& panel = Panel(root, window, "Confirm", {90, 560}, {900, 1000}, Palette::Confirm);
    // The panel starts at 560, so this button sits at 1380 on the screen. A Notice panel ends at
    // 700 + 560 = 1260, so the button is not covered by the panel of the Notice it pushes.
    HostButton(panel, "Stack", "Stack", {40, 820}, {340, 110},
               On(self, [](HostActions& a) { a.Push(HostWindow::Notice, HostActions::AllowMultiple()); }));
    FadeScale(window);
}

void ChoiceTemplate(SceneObject& root) {
    auto& window = AddWindow<ChoiceWindow>(root, "Choice", true);
    Ref<ChoiceWindow> self(window);
    SceneObject& panel = Panel(root, window, "Choose", {140, 700}, {800, 400}, Palette::Choice);
    // The handler keeps its own std::string made from the name, and that string becomes the
    // window's result: "red" or "blue". The colour and the position are used just for building the
    // button.
    for (const auto& [name, x, color] : {std::tuple{"red", 40.0f, Palette::Red}, std::tuple{"blue", 420.0f, Palette::Blue}})
        HostButton(panel, name, name, {x, 200}, {340, 110}, [self, name = std::string(name)] {
            // A click handler can't await, so the closing task is started and handed to Forget. A
            // window that has already gone is left alone.
            if (!self.IsMissing())
                Platform::Async::Forget(self->CloseWithResultAsync(name));
        }, color);
    FadeScale(window);
}

void TipTemplate(SceneObject& root) {
    auto& window = AddWindow(root, "Tip", false);
    // The layer is a property of the window itself, while Home separately passes the OverScreens
    // options when it pushes it. Toast is set up the same way on another layer.
    window.presentationLayer = WindowPresentationLayer::Popovers;
    SceneObject& panel = Panel(root, window, "Tip", {540, 160}, {500, 300}, Palette::Tip);
    SceneObject& body = Place("Body", panel, {40, 140}, {420, 120});
    Label(body, "On the popovers layer", 36, Palette::Ink, TextAnchor::UpperLeft);
    // Only the panel takes pointers: the screen around it stays usable.
    root.GetComponent<WindowBehaviour>()->closeOnBackdrop = false;
}

void ToastTemplate(SceneObject& root) {
    auto& window = AddWindow(root, "Toast", false);
    window.presentationLayer = WindowPresentationLayer::Overlay;
    SceneObject& panel = Place("Panel", root, {140, 1700}, {800, 160});
    Fill(panel, Palette::Toast);
    Label(panel, "Saved. Tap to dismiss.", 44, Palette::Light);
    // The whole panel acts as the close button, so there is no "x". It isn't made by HostButton,
    // so that helper's tap note is not written for it.
    window.closeButton = panel.AddComponent<Platform::UI::Button>();
}

// Nothing in this builder deals with the dimming. The window is an ordinary modal here, and the
// difference lies in the Suppress options that Home passes when pushing it.
void QuietTemplate(SceneObject& root) {
    auto& window = AddWindow(root, "Quiet", true);
    SceneObject& panel = Panel(root, window, "Quiet", {140, 1380}, {800, 300}, Palette::Quiet);
    SceneObject& body = Place("Body", panel, {40, 150}, {700, 100});
    Label(body, "A modal without the dimming", 36, Palette::Ink, TextAnchor::UpperLeft);
    FadeScale(window);
}

// A clipped, vertical-only scroll area with its content, driven by a virtualized list.
ScrollView::VirtualizedScrollView& VerticalList(SceneObject& parent, const std::string& name, Vector2 topLeft,
                                                Vector2 size, Color background, bool inertia) {
    SceneObject& scroll = Place(name, parent, topLeft, size);
    auto& area = scroll.AddComponent<Platform::UI::ScrollArea>();
    area.horizontal = false;
    area.vertical = true;
    area.inertia = inertia;
    // Clamped stops the content at its ends instead of letting it stretch past them and spring
    // back. The mask added next cuts off rows that reach beyond the area.
    area.movementType = Platform::UI::ScrollArea::MovementType::Clamped;
    scroll.AddComponent<Platform::UI::RectMask>();
    Fill(scroll, background);
    SceneObject& content = SceneObject::CreateUI("Content", &scroll);
    // The content starts with no size and no rows. The caller has to finish the returned view:
    // List gives it a prefab and a height, while Shop hands it to a binder.
    content.GetUIRect()->SetSizeDelta({0, 0});
    area.content = content.GetUIRect();
    return scroll.AddComponent<ScrollView::VirtualizedScrollView>();
}

// The anchors stretch the row across its parent and the zero width delta adds nothing to that, so
// just the height of 220 is fixed. With the pivot on the top edge, the row hangs down from its
// position. In the 840 wide shop list, Buy ends at 810 and leaves the same 30 at the right that
// Name has at the left.
void ShopOfferRow(SceneObject& row) {
    UIRect& rect = *row.GetUIRect();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 220});
    Fill(row, Palette::RowEven);
    auto& rowView = row.AddComponent<Marrowfen::Vantelle::Modules::Shop::ShopOfferRowView>();
    SceneObject& name = Place("Name", row, {30, 20}, {500, 70});
    rowView.entryName = Label(name, "", 48, Palette::Ink, TextAnchor::MiddleLeft, true);
    SceneObject& status = Place("Status", row, {30, 100}, {500, 90});
    rowView.statusText = Label(status, "", 34, Palette::Ink, TextAnchor::UpperLeft);
    auto& buy = HostButton(row, "Buy", "", {560, 50}, {250, 120}, {});
    rowView.buyButton = buy;
    // The button was made with an empty label. This fetches that text object from inside the
    // button, so the price appears on the button itself.
    rowView.priceText = buy.Object().GetComponentInChildren<Platform::UI::Text>(true);
}

void ShopTemplate(SceneObject& root) {
    auto& window = AddWindow(root, "Shop", true);
    SceneObject& panel = Panel(root, window, "Shop", {90, 500}, {900, 900}, Palette::Shop);
    auto& list = VerticalList(panel, "Offers", {30, 160}, {840, 700}, Color{0, 0, 0, 0.05f}, true);
    const auto& registry = HostServices::Get().shopRows;
    SceneObject& catalogObject = SceneObject::CreateUI("Catalog", &root);
    // The catalog goes on the same object as the adapter, and before it. No field set here links
    // the two, so sharing the object is the one tie this builder gives them.
    catalogObject.AddComponent<HostCatalog>();
    auto& adapter = catalogObject.AddComponent<Marrowfen::Vantelle::Modules::Shop::ShopScrollViewAdapter>();
    adapter.prefabsRegistry = registry;
    auto& binder = catalogObject.AddComponent<ScrollView::VirtualizedScrollViewBinder>();
    binder.scrollView = list;
    // One adapter answers three questions for the binder: which entries there are, what type each
    // one has and how tall it is. The binder and the adapter also get the same registry, so that a
    // row type means the same prefab to both.
    binder.dataSource = adapter;
    binder.typeProvider = adapter;
    binder.heightProvider = adapter;
    binder.prefabsRegistry = registry;
    FadeScale(window);
}

void ListTemplate(SceneObject& root) {
    auto& window = AddWindow(root, "List", true);
    window.closeOnBackdrop = false;
    SceneObject& panel = Panel(root, window, "100,000 rows", {40, 200}, {1000, 1600}, Palette::ListScreen);
    // Panel returns the panel and not its heading, so the text is found by name. It is recoloured
    // because Panel writes headings in Ink, and this window uses Light for its title.
    Child(panel, "Title").GetComponentInChildren<Platform::UI::Text>(true)->color = Palette::Light;
    // No inertia: a drag moves the list by exactly its distance.
    auto& list = VerticalList(panel, "Rows", {40, 160}, {920, 1400}, Palette::ListScreen, false);

    SceneObject& prototypes = SceneObject::CreateUI("Prototypes", &root);
    prototypes.SetActive(false);
    SceneObject& rowObject = Prototype(prototypes, "Row", {0, 140}, [](SceneObject& row) {
        Fill(row, Palette::RowEven);
        SceneObject& label = Place("Label", row, {40, 0}, {800, 140});
        Label(label, "", 52, Palette::Ink, TextAnchor::MiddleLeft);
    });
    list.itemPrefab = rowObject;
    // This must match the height of the row prototype, because the list spaces rows by this number
    // and not by the prefab's own size. At 140, row 10 starts at 1400, so the 1400 high area holds
    // exactly ten rows.
    list.itemHeight = 140;
    root.AddComponent<HostList>().list = list;
}

void FragileTemplate(SceneObject& root) {
    auto& window = AddWindow(root, "Fragile", true);
    window.closeOnBackdrop = false;
    Ref<HostWindowBehaviour> self(window);
    SceneObject& panel = Panel(root, window, "Fragile", {140, 600}, {800, 700}, Palette::Fragile);
    // Destroys the window component alone: its object and close button stay on screen.
    HostButton(panel, "Kill window", "Kill window", {40, 200}, {720, 110}, [self] {
        if (!self.IsMissing())
            Platform::Engine::Destroy(self.Get());
    }, Palette::DangerButton);
    // The manager is reached through the window, so this button does nothing once "Kill window"
    // has removed the component, even though it is still on screen.
    HostButton(panel, "Kill manager", "Kill manager", {40, 340}, {720, 110}, [self] {
        if (self.IsMissing() || !self->Actions())
            return;
        self->Actions()->DestroyWindowManager();
    }, Palette::DangerButton);
    Ref<SceneObject> rootRef(root);
    // Holds the root object and not the window component, so it still works after "Kill window"
    // and can clear away what that leaves behind.
    HostButton(panel, "Remove", "Remove", {40, 480}, {720, 110}, [rootRef] {
        if (!rootRef.IsMissing())
            Platform::Engine::Destroy(rootRef.Get());
    });
    FadeScale(window);
}

} // namespace

// Has to run before the first window is pushed. A new HostWindow value needs a line here as well,
// or there is no template under its address.
void RegisterWindowTemplates() {
    Register(HostWindow::Home, HomeTemplate);
    Register(HostWindow::Details, DetailsTemplate);
    Register(HostWindow::Notice, NoticeTemplate);
    Register(HostWindow::Confirm, ConfirmTemplate);
    Register(HostWindow::Choice, ChoiceTemplate);
    Register(HostWindow::Tip, TipTemplate);
    Register(HostWindow::Toast, ToastTemplate);
    Register(HostWindow::Quiet, QuietTemplate);
    Register(HostWindow::Shop, ShopTemplate);
    Register(HostWindow::List, ListTemplate);
    Register(HostWindow::Fragile, FragileTemplate);
}

void RegisterAssetTemplates() {
    const std::pair<const char*, Color> icons[] = {
        {"coins", Palette::Gold},    {"gems", Palette::Gem},   {"energy", Palette::Energy},
        {"chest", Color{0.55f, 0.35f, 0.18f, 1}}, {"hammer", Color{0.75f, 0.55f, 0.35f, 1}},
        {"bomb", Color{0.25f, 0.25f, 0.25f, 1}},  {"shuffle", Color{0.80f, 0.45f, 0.80f, 1}},
    };
    // No separate address is given here, so the template's name, such as "Icon/coins", is what
    // identifies it. The colour is captured by copy because the template is kept after this
    // function and its table are gone.
    for (const auto& [key, color] : icons)
        Platform::Engine::Resources::RegisterTemplate(Template{std::string("Icon/") + key,
                                                               [color](SceneObject& root) {
                                                                   root.GetUIRect()->SetSizeDelta({100, 100});
                                                                   // With raycasts off, an icon doesn't take the taps
                                                                   // meant for what lies beneath it, such as the
                                                                   // chest's button.
                                                                   Fill(root, color).raycastTarget = false;
                                                               },
                                                               true});
    Platform::Engine::Resources::RegisterTemplate(Template{"Host/ShopOfferRow", ShopOfferRow, true});
    // Has the same structure as the Info popover on Home: a clear background that catches taps,
    // and a panel and arrow that let them through. In place of the texts it holds a presenter that
    // fills the panel with reward items.
    Platform::Engine::Resources::RegisterTemplate(Template{"Host/RewardPreview",
                    [](SceneObject& root) {
                        StretchRoot(root);
                        SceneObject& background = Stretch("Background", root);
                        Fill(background, Color{0, 0, 0, 0});
                        SceneObject& panel = Place("Panel", root, {0, 0}, {700, 260});
                        Fill(panel, Palette::Popover).raycastTarget = false;
                        SceneObject& arrow = Place("Arrow", panel, {320, 0}, {60, 30});
                        Fill(arrow, Palette::Popover).raycastTarget = false;
                        SceneObject& composition = Stretch("Composition", panel, 20);
                        auto& presenter = composition.AddComponent<Rewards::RewardCompositionPresenter>();
                        SceneObject& prototypes = SceneObject::CreateUI("Prototypes", &root);
                        prototypes.SetActive(false);
                        SceneObject& item = Prototype(prototypes, "Item", {150, 150}, [](SceneObject& o) {
                            RewardItem(o);
                        });
                        presenter.rewardItemPrefab = item;
                        // Keeps the rewards 60 narrower than the 700 wide panel. Items are 150
                        // wide, so four take 600 before any spacing, and a fifth would pass the
                        // limit at 750.
                        presenter.maximumContainerWidth = 640;
                        auto& popover = root.AddComponent<Rewards::RewardPreviewPopover>();
                        popover.panel = panel.GetUIRect();
                        popover.arrow = arrow.GetUIRect();
                        popover.backgroundButton = background.AddComponent<Platform::UI::Button>();
                        popover.compositionPresenter = presenter;
                    },
                    true});
}

// Returns the template to the caller instead of registering it, so it can't be found by name
// through Resources.
Template AmountPopupTemplate() {
    return Template{"AmountPopup",
                    [](SceneObject& root) {
                        root.GetUIRect()->SetSizeDelta({500, 180});
                        root.AddComponent<Platform::UI::GroupAlpha>();
                        SceneObject& base = Stretch("Amount", root);
                        auto& text = Label(base, "", 96, Palette::Gold, TextAnchor::MiddleCenter, true);
                        // This label serves as a source of style, larger and red, for amounts that
                        // have been multiplied. It is switched off so that its text doesn't show
                        // on top of the normal amount.
                        SceneObject& multiplied = Stretch("Multiplied style", root);
                        auto& style = Label(multiplied, "", 120, Palette::Red, TextAnchor::MiddleCenter, true);
                        multiplied.SetActive(false);
                        auto& view = root.AddComponent<Rewards::RewardAmountPopupView>();
                        view.amountText = text;
                        view.multipliedAmountTextStyle = style;
                    },
                    true};
}

// Builds one instance under the holder and returns its view for others to copy. The prototype
// belongs to the holder and goes when the holder does. It isn't deactivated here, so the holder
// should be inactive if the prototype is not to be seen.
Ref<Marrowfen::Vantelle::FloatingText::FloatingTextView> BuildFloatingTextPrototype(SceneObject& holder) {
    Template source{"FloatingText",
                    [](SceneObject& root) {
                        root.GetUIRect()->SetSizeDelta({900, 140});
                        root.AddComponent<Platform::UI::GroupAlpha>();
                        auto& text = Label(root, "", 80, Palette::Gold, TextAnchor::MiddleCenter, true);
                        root.AddComponent<Marrowfen::Vantelle::FloatingText::FloatingTextView>().messageText = text;
                    },
                    true};
    SceneObject& prototype = Platform::Engine::Instantiate(source, &holder);
    return prototype.GetComponent<Marrowfen::Vantelle::FloatingText::FloatingTextView>();
}

} // namespace VantelleHost
