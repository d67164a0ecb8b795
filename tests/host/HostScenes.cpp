/*
 * Builds the host's two scenes in code and keeps a root scope working across them.
 * RegisterHostScenes gives the scene manager one builder function per scene. The Host builder
 * makes the camera, canvas, UI root, tutorial blocker and window manager, and only then calls
 * EnsureScope, which keeps a scope whose window manager still exists and otherwise makes a new
 * one. The Away builder makes no scope; its buttons look for the surviving one through
 * HostScope::Current at each tap.
 */
#include "tests/host/HostScenes.h"

#include "platform/Engine/SceneManager.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/UIRect.h"
#include "platform/Render/Camera.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasScaler.h"
#include "tests/host/HostActions.h"
#include "tests/host/HostScope.h"
#include "tests/host/HostTemplates.h"
#include "tests/host/HostUi.h"
#include "vantelle/Runtime/Modules/TutorialTools/CutoutImage.h"
#include "vantelle/Runtime/Modules/TutorialTools/TutorialHighlight.h"

namespace VantelleHost {

using Marrowfen::Vantelle::Core::UIRootBehaviour;
using Marrowfen::Vantelle::Core::WindowManagerBehaviour;
namespace TutorialTools = Marrowfen::Vantelle::TutorialTools;

namespace {

void Camera(Color background) {
    SceneObject& object = SceneObject::Create("Main Camera");
    object.GetTransform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<Platform::Render::Camera>();
    camera.orthographicSize = 9.6f;
    camera.backgroundColor = background;
}

SceneObject& Canvas(const char* name) {
    SceneObject& canvas = SceneObject::CreateUI(name);
    canvas.AddComponent<Platform::UI::Canvas>();
    canvas.AddComponent<Platform::UI::CanvasScaler>();
    return canvas;
}

TutorialTools::TutorialBlocker& TutorialBlocker(SceneObject& canvas) {
    SceneObject& object = Stretch("TutorialBlocker", canvas);
    auto& nested = object.AddComponent<Platform::UI::Canvas>();
    nested.overrideSorting = true;
    SceneObject& overlay = Stretch("Dim", object);
    auto& dim = overlay.AddComponent<TutorialTools::CutoutImage>();
    dim.color = Color::Black();
    // The highlight draws through the dim image's own material.
    auto& highlight = overlay.AddComponent<TutorialTools::TutorialHighlight>();
    highlight.overlayImage = dim;
    auto& blocker = object.AddComponent<TutorialTools::TutorialBlocker>();
    blocker.highlight = highlight;
    return blocker;
}

// Builds the root scope from this scene's components, unless a working one survives.
void EnsureScope(UIRootBehaviour& uiRoot, WindowManagerBehaviour& manager,
                 TutorialTools::TutorialBlocker& blocker, Marrowfen::Vantelle::ViewRegistry& views) {
    if (HostScope* old = HostScope::Current()) {
        // A scope that still has its window manager is left as it is: the components just built
        // are not handed to it, and the floating text prototype is not built again.
        if (!old->windowManager.IsMissing())
            return;
        Note("the root scope outlived its window manager; building a new one");
        // The old scope is given up before its successor is created. Current passes over a
        // destroyed scope, so later lookups find the new one.
        Platform::Engine::Destroy(old->Object());
    }
    SceneObject& object = SceneObject::Create("HostLifetimeScope");
    // Kept inactive until all the fields below are assigned, so the scope is switched on only once
    // Configure has references to hand to the installers.
    object.SetActive(false);
    Platform::Engine::DontDestroyOnLoad(object);
    SceneObject& templates = SceneObject::CreateUI("Templates", &object);
    // This object has an inactive flag of its own, so the prototype under it stays inactive when
    // the scope's object is switched on below.
    templates.SetActive(false);
    auto& scope = object.AddComponent<HostScope>();
    scope.uiRoot = uiRoot;
    scope.windowManager = manager;
    scope.tutorialBlocker = blocker;
    scope.viewRegistry = views;
    scope.floatingText = BuildFloatingTextPrototype(templates);
    object.AddComponent<HostClock>();
    object.SetActive(true);
}

void BuildHost(Platform::Engine::Scene&) {
    Camera(Palette::HostScene);
    SceneObject& canvas = Canvas("HostCanvas");
    auto& views = canvas.AddComponent<Marrowfen::Vantelle::ViewRegistry>();
    SceneObject& rootObject = Stretch("UIRoot", canvas);
    auto& uiRoot = rootObject.AddComponent<UIRootBehaviour>();
    // The layers draw in the order of these objects.
    uiRoot.screensRoot = Stretch("Screens", rootObject).GetUIRect();
    uiRoot.modalsRoot = Stretch("Modals", rootObject).GetUIRect();
    uiRoot.popoversRoot = Stretch("Popovers", rootObject).GetUIRect();
    uiRoot.overlayRoot = Stretch("Overlay", rootObject).GetUIRect();
    uiRoot.projectilesRoot = Stretch("Projectiles", rootObject).GetUIRect();
    auto& blocker = TutorialBlocker(canvas);
    SceneObject& managerObject = SceneObject::Create("WindowManager");
    auto& manager = managerObject.AddComponent<WindowManagerBehaviour>();
    manager.uiRoot = uiRoot;
    // The view is in the registry before EnsureScope can hand that registry to a new scope, whose
    // core installer receives it.
    views.RegisterView("Screens", &uiRoot.screensRoot->Object());
    // Comes last because a new scope takes references to the UI root, manager, blocker and
    // registry made above.
    EnsureScope(uiRoot, manager, blocker, views);
}

void BuildAway(Platform::Engine::Scene&) {
    Camera(Palette::AwayScene);
    SceneObject& canvas = Canvas("AwayCanvas");
    SceneObject& heading = Place("Heading", canvas, {40, 300}, {1000, 160});
    Label(heading, "Away", 110, Palette::Light, Platform::UI::TextAnchor::MiddleCenter, true);
    SceneObject& note = Place("Note", canvas, {40, 480}, {1000, 200});
    Label(note, "No window manager lives here.", 48, Palette::Light);
    auto& push = MakeButton(canvas, "Push", "Push Notice", {40, 800}, {480, 140}, Palette::DangerButton, [] {
        Note("tap Push");
        // The scope is looked up at each tap instead of being captured, since it may have been
        // replaced or be gone by then. With no built scope the tap is still logged, but nothing is
        // pushed.
        if (HostScope* scope = HostScope::Current(); scope && scope->IsBuilt())
            scope->Resolver()->Resolve<HostActions>()->Push(HostWindow::Notice);
    });
    push.highlightedColor = Color::White();
    auto& back = MakeButton(canvas, "Return", "Return", {560, 800}, {480, 140}, Palette::Button, [] {
        Note("tap Return");
        if (HostScope* scope = HostScope::Current(); scope && scope->IsBuilt())
            scope->Resolver()->Resolve<HostActions>()->Travel("Host");
    });
    back.highlightedColor = Color::White();
}

} // namespace

void RegisterHostScenes() {
    // The templates are registered before the scenes, whose builders are passed as functions here
    // and not called.
    RegisterWindowTemplates();
    Platform::Engine::SceneManager::RegisterScene("Host", BuildHost);
    Platform::Engine::SceneManager::RegisterScene("Away", BuildAway);
}

} // namespace VantelleHost
