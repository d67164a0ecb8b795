#pragma once
// The presenter of a run that draws frames: the full-screen test advertisement on a top canvas,
// with its close button once the countdown ends, and banner strips at their positions.
// Its objects are made on first use and kept across scene loads.
#include <functional>
#include <map>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Services/AdMediation/IAdOverlayPresenter.h"

namespace Platform::Services::AdMediation {

class UIAdOverlayPresenter : public IAdOverlayPresenter {
public:
    static constexpr int SortingOrder = 32000; // above every game canvas

    // A run without a window has nobody to press the close button: with closeWhenOffered the ad
    // is drawn for its countdown and then closes itself, as if closed at once.
    explicit UIAdOverlayPresenter(bool closeWhenOffered = false) : closeWhenOffered_(closeWhenOffered) {}

    void ShowInterstitial(const std::string& placement) override;
    void ShowRewarded(const std::string& placement) override;
    void OfferClose(std::function<void()> close) override;
    void Close() override;
    void ShowBanner(int bannerId, BannerSize size, int position) override;
    void HideBanner(int bannerId) override;

    // The overlay's objects, for tests and screenshots (missing until first shown).
    Engine::Ref<Engine::SceneObject> FullScreen() const { return fullScreen_; }
    Engine::Ref<Engine::SceneObject> CloseButton() const { return closeButton_; }
    Engine::Ref<Engine::SceneObject> Banner(int bannerId) const;

private:
    Engine::SceneObject& Root();
    void ShowFullScreen(const std::string& kind, const std::string& placement);

    Engine::Ref<Engine::SceneObject> root_;
    Engine::Ref<Engine::SceneObject> fullScreen_;
    Engine::Ref<Engine::SceneObject> caption_;
    Engine::Ref<Engine::SceneObject> closeButton_;
    std::map<int, Engine::Ref<Engine::SceneObject>> banners_;
    std::function<void()> close_;
    bool closeWhenOffered_ = false;
};

} // namespace Platform::Services::AdMediation
