#pragma once
// The SDK's shared full-screen ad object: one ad is loaded at a time and any placement may show it.
// Shown, it covers the screen as a test advertisement and offers its close button when the
// countdown ends. Every event arrives on the frame loop.
#include <string>

#include "platform/Services/AdMediation/AdScript.h"
#include "platform/Services/AdMediation/SdkEvent.h"

namespace Platform::Services::AdMediation {

class MediationSdk;

class FullScreenAd {
public:
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;
    virtual ~FullScreenAd() = default;

    bool IsLoaded() const { return loaded_; }
    void Load();
    void Show(const std::string& placement);

    SdkEvent<> Loaded;
    SdkEvent<const AdError&> LoadFailed;
    SdkEvent<const AdError&> OpenFailed;
    SdkEvent<> Closed;
    SdkEvent<const AdRevenueValue&> Revenue;

    bool IsShowing() const { return showing_; }
    bool CloseOffered() const { return closeOffered_; }
    // The player's press of the close button; ignored until the button is offered.
    void PressClose();

    int LoadCalls() const { return loadCalls_; }
    int ShowCalls() const { return showCalls_; }
    const std::string& LastShownPlacement() const { return lastShownPlacement_; }
    virtual std::size_t HandlerCount() const;

protected:
    FullScreenAd(MediationSdk& sdk, bool rewarded) : sdk_(sdk), rewarded_(rewarded) {}
    virtual void OnWatchedToEnd() {}
    void Reset();

private:
    friend class MediationSdk;
    AdScript& Script() const;

    MediationSdk& sdk_;
    bool rewarded_;
    bool loaded_ = false;
    bool loading_ = false;
    bool showing_ = false;
    bool closeOffered_ = false;
    int loadCalls_ = 0;
    int showCalls_ = 0;
    std::string lastShownPlacement_;
};

class RewardedAd : public FullScreenAd {
public:
    explicit RewardedAd(MediationSdk& sdk) : FullScreenAd(sdk, true) {}

    // Raised before the close when the ad was watched to the end.
    SdkEvent<> Earned;

    std::size_t HandlerCount() const override { return FullScreenAd::HandlerCount() + Earned.Count(); }

protected:
    void OnWatchedToEnd() override { Earned.Raise(); }
};

class InterstitialAd : public FullScreenAd {
public:
    explicit InterstitialAd(MediationSdk& sdk) : FullScreenAd(sdk, false) {}
};

} // namespace Platform::Services::AdMediation
