#pragma once
// WindowManagerBehaviour: shows and hides windows, keeps the stack of the windows it showed,
// parents each under the root of its layer, drives the shared modal blocker (a dimming,
// input-catching panel behind the modal windows that closes the topmost modal when clicked), and
// turns the back key into a back request.
//
// Windows destroyed without being hidden are dropped from the stack as soon as the manager meets
// them (every frame, at a back request or a blocker click, and whenever the stack changes), and
// the blocker then follows the windows that are left.
#include <array>
#include <memory>
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/GroupAlpha.h"
#include "platform/UI/Image.h"
#include "vantelle/Runtime/Core/IBackHandler.h"
#include "vantelle/Runtime/Core/IWindowLookup.h"
#include "vantelle/Runtime/Core/IWindowManager.h"
#include "vantelle/Runtime/Core/UIRootBehaviour.h"

namespace Marrowfen::Vantelle::Core {

class WindowManagerBehaviour : public Platform::Engine::Component,
                               public IWindowManager,
                               public IWindowLookup {
public:
    // Designer fields.
    Platform::Engine::Ref<UIRootBehaviour> uiRoot;
    bool useModalBlocker = true;
    Platform::Engine::Ref<Platform::Engine::UIRect> modalBlockerBoundsRoot; // missing: the whole modals root
    Platform::Engine::Color modalBlockerColor{0, 0, 0, 0.6f};
    float modalBlockerFadeInDuration = 0.12f;
    float modalBlockerFadeOutDuration = 0.10f;
    bool modalBlockerIgnoreTimeScale = true;

    const std::vector<Platform::Engine::Ref<IWindow>>& Stack() const override { return stack_; }
    Platform::Async::FrameTask<> ShowAsync(Platform::Engine::Ref<IWindow> window,
                                           Platform::Async::StopToken cancellationToken = {}) override;
    Platform::Async::FrameTask<> HideAsync(Platform::Engine::Ref<IWindow> window,
                                           Platform::Async::StopToken cancellationToken = {}) override;
    Platform::Async::FrameTask<bool> BackAsync(Platform::Async::StopToken cancellationToken = {}) override;
    bool TryGetWindow(std::string_view key, Platform::Engine::Ref<IWindow>& window) const override;

    // A host that routes the back key itself turns the per-frame polling off.
    bool HandleEscapeInUpdate() const { return handleEscapeInUpdate_; }
    void SetHandleEscapeInUpdate(bool value) { handleEscapeInUpdate_ = value; }
    // Where back requests go; an empty handler makes the manager handle them itself.
    void SetBackHandler(std::shared_ptr<IBackHandler> backHandler) { backHandler_ = std::move(backHandler); }
    const std::shared_ptr<IBackHandler>& BackHandler() const { return backHandler_; }

    // The blocker's object once it exists (it is created at the first blocker update with a modals root).
    Platform::Engine::SceneObject* ModalBlockerObject() const;

    void Update() override;
    void OnDestroy() override;

private:
    Platform::Async::FrameTask<> ShowBody(Platform::Engine::Ref<IWindow> window,
                                          Platform::Async::StopToken cancellationToken);
    Platform::Async::FrameTask<> HideBody(Platform::Engine::Ref<IWindow> window,
                                          Platform::Async::StopToken cancellationToken);
    Platform::Async::FrameTask<bool> BackBody(Platform::Async::StopToken cancellationToken);
    Platform::Async::FrameTask<> HandleBackAsync(Platform::Async::StopToken token);

    bool PruneStack(); // true when an entry was dropped
    void DropDeadEntries();
    void Remove(const Platform::Engine::Ref<IWindow>& window);
    Platform::Engine::Ref<Platform::Engine::UIRect> ResolvePresentationRoot(IWindow& window) const;
    Platform::Engine::Ref<IWindow> TopModal() const;
    void UpdateModalBlocker();
    void EnsureModalBlocker(Platform::Engine::UIRect& modalsRoot);
    void FadeModalBlocker(float to, float duration, bool blocksRaycasts, bool deactivateWhenDone);
    Platform::Async::FrameTask<> FadeRoutine(int version, float to, float duration, bool deactivateWhenDone);
    void OnModalBlockerClicked();
    void FitModalBlockerToBounds();

    std::vector<Platform::Engine::Ref<IWindow>> stack_;
    std::shared_ptr<IBackHandler> backHandler_;
    Platform::Engine::Ref<Platform::UI::Button> modalBlockerButton_;
    Platform::Engine::Ref<Platform::UI::Image> modalBlockerImage_;
    Platform::Engine::Ref<Platform::UI::GroupAlpha> modalBlockerCanvasGroup_;
    int modalBlockerAnimVersion_ = 0;
    std::array<Platform::Engine::Vector3, 4> modalBlockerBoundsCorners_{};
    bool handleEscapeInUpdate_ = true;
};

} // namespace Marrowfen::Vantelle::Core
