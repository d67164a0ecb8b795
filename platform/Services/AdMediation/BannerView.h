#pragma once
// A banner strip made from a size and a position. Every load fetches a new creative; a creative
// counts one paid impression when it first appears on screen.
#include <memory>

#include "platform/Services/AdMediation/AdScript.h"
#include "platform/Services/AdMediation/SdkEvent.h"

namespace Platform::Services::AdMediation {

class MediationSdk;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(MediationSdk& sdk, int id, BannerSize size, int position)
        : sdk_(sdk), id_(id), size_(size), position_(position) {}
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void Load();
    void Show();
    void Hide();
    void Destroy();

    SdkEvent<> Loaded;
    SdkEvent<const AdError&> LoadFailed;
    SdkEvent<const AdRevenueValue&> Revenue;

    int Id() const { return id_; }
    BannerSize Size() const { return size_; }
    int Position() const { return position_; }
    bool IsLoaded() const { return loaded_; }
    bool IsOnScreen() const { return onScreen_; }
    bool IsDestroyed() const { return destroyed_; }
    int LoadCalls() const { return loadCalls_; }
    std::size_t HandlerCount() const { return Loaded.Count() + LoadFailed.Count() + Revenue.Count(); }

private:
    void UpdateScreen();

    MediationSdk& sdk_;
    int id_;
    BannerSize size_;
    int position_;
    bool loaded_ = false;
    bool loading_ = false;
    bool wantsVisible_ = false;
    bool onScreen_ = false;
    bool impressionPaid_ = false;
    bool destroyed_ = false;
    int loadCalls_ = 0;
};

} // namespace Platform::Services::AdMediation
