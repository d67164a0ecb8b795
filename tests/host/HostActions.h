#pragma once
// What the host's buttons do. Each action starts its work and returns; what it leads to is
// written to the log ("[host] ..."), where the scripted runs read it. The actions hold what they
// use through the container that built them, and a failure ends up in the log, never unseen.
#include <memory>
#include <string>

#include "platform/Async/FrameTask.h"
#include "platform/Engine/Ref.h"
#include "platform/UI/Image.h"
#include "tests/host/HostWindowId.h"
#include "vantelle/Runtime/Navigation/NavigationPushOptions.h"

namespace Platform::DI {
class ServiceResolver;
}
namespace Platform::Engine {
class Transform;
class UIRect;
} // namespace Platform::Engine

namespace VantelleHost {

class HostActions : public std::enable_shared_from_this<HostActions> {
public:
    using PushOptions = Marrowfen::Vantelle::Navigation::NavigationPushOptions;

    explicit HostActions(std::shared_ptr<Platform::DI::ServiceResolver> resolver);

    // Options of the host's pushes.
    static PushOptions StackScreen();  // a screen over the current one
    static PushOptions OverScreens();  // a window of another layer, leaving every screen shown
    static PushOptions AllowMultiple();
    static PushOptions ReplaceTopModal();
    static PushOptions ClearAndPush();
    static PushOptions Suppress();

    // Windows.
    void Push(HostWindow id, PushOptions options = {});
    void Choose();
    // The Home window's swatch, which takes the chosen colour.
    void SetSwatch(Platform::Engine::Ref<Platform::UI::Image> swatch) { swatch_ = swatch; }

    // A scene change under the fade.
    void Travel(const std::string& scene);

    // Economy.
    void Grant(Platform::Engine::Transform& origin);
    void PopupGrant(Platform::Engine::Transform& origin);
    void AmountPopup(Platform::Engine::Transform& origin);
    void FloatText();
    void PlayRound();
    void ShowTutorial(Platform::Engine::Ref<Platform::Engine::UIRect> target);
    void ShowInfo(Platform::Engine::Transform& anchor);

    // Failure paths.
    void CancelledPush();
    void ResultDestroyedWhileOpening();
    void Leave();
    // Destroys the window manager component alone: its blocker stays under the modals root.
    void DestroyWindowManager();

private:
    static Platform::Async::FrameTask<> PushAsync(std::shared_ptr<HostActions> self, HostWindow id,
                                                  PushOptions options);
    static Platform::Async::FrameTask<> ChooseAsync(std::shared_ptr<HostActions> self, bool destroyWhileOpening);
    static Platform::Async::FrameTask<> CancelledPushAsync(std::shared_ptr<HostActions> self);
    static Platform::Async::FrameTask<> GrantAsync(std::shared_ptr<HostActions> self,
                                                   Platform::Engine::Vector3 origin, bool popups);
    static Platform::Async::FrameTask<> PlayRoundAsync(std::shared_ptr<HostActions> self);
    // The container that built these actions; ObjectDisposedError once it is gone.
    std::shared_ptr<Platform::DI::ServiceResolver> Scope() const;
    // Logs how an action ended: "<what> failed: <message>" or "<what> cancelled".
    static void Report(const std::string& what, const Platform::Async::FrameTask<>& task);

    std::weak_ptr<Platform::DI::ServiceResolver> resolver_;
    Platform::Engine::Ref<Platform::UI::Image> swatch_;
};

} // namespace VantelleHost
