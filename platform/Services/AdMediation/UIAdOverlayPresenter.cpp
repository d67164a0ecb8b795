/*
 * Draws the test advertisement and the banner strips as objects under one overlay canvas. Both the
 * full-screen panel and the strips are built on first show and afterwards only switched on and
 * off. ShowFullScreen hides the close button, OfferClose stores the callback and reveals the
 * button, and a press runs that callback; Close then drops it and hides the panel. Root comes
 * first in each show, since it may forget objects that belonged to an earlier root.
 */
#include "platform/Services/AdMediation/UIAdOverlayPresenter.h"

#include "platform/Engine/UIRect.h"
#include "platform/UI/Button.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"

namespace Platform::Services::AdMediation {

using Engine::Color;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

void Stretch(SceneObject& object) {
    Engine::UIRect& rect = *object.GetUIRect();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

UI::Text& AddLabel(SceneObject& parent, const std::string& name, const std::string& text, int fontSize,
                   Vector2 anchorMin, Vector2 anchorMax) {
    auto& object = SceneObject::CreateUI(name, &parent);
    Engine::UIRect& rect = *object.GetUIRect();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0, 0});
    auto& label = object.AddComponent<UI::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.alignment = UI::TextAnchor::MiddleCenter;
    // Labels ignore raycasts, so a press on the "X" goes to the button under it and not to the
    // text.
    label.raycastTarget = false;
    return label;
}

// Width and height of a strip in canvas units. A width of 0 is a marker that ShowBanner reads as
// "span the whole width"; a size without a case of its own gets 320 by 50.
Vector2 BannerSizeUnits(BannerSize size) {
    switch (size) {
    case BannerSize::LargeBanner:
        return {320, 100};
    case BannerSize::IabMediumRectangle:
        return {300, 250};
    case BannerSize::SmartBanner:
    case BannerSize::AdaptiveBanner:
        return {0, 60}; // full width
    case BannerSize::Banner:
        break;
    }
    return {320, 50};
}

} // namespace

SceneObject& UIAdOverlayPresenter::Root() {
    if (!root_) {
        auto& root = SceneObject::CreateUI("[AdMediation] Overlay");
        auto& canvas = root.AddComponent<UI::Canvas>();
        canvas.sortingOrder = SortingOrder;
        Engine::DontDestroyOnLoad(root);
        root_ = Ref<SceneObject>(root);
        // The panel and strips were children of the former root, so their handles are dropped with
        // it and the next show builds them anew.
        fullScreen_.Reset();
        banners_.clear();
    }
    return *root_;
}

void UIAdOverlayPresenter::ShowInterstitial(const std::string& placement) {
    ShowFullScreen("Interstitial", placement);
}

void UIAdOverlayPresenter::ShowRewarded(const std::string& placement) {
    ShowFullScreen("Rewarded video", placement);
}

void UIAdOverlayPresenter::ShowFullScreen(const std::string& kind, const std::string& placement) {
    SceneObject& root = Root();
    if (!fullScreen_) {
        auto& panel = SceneObject::CreateUI("Test advertisement", &root);
        Stretch(panel);
        panel.AddComponent<UI::Image>().color = Color{0.08f, 0.09f, 0.12f, 0.97f}; // catches every tap below
        AddLabel(panel, "Title", "Test Advertisement", 64, {0, 0.55f}, {1, 0.7f});
        caption_ = Ref<SceneObject>(AddLabel(panel, "Caption", "", 36, {0, 0.42f}, {1, 0.52f}).Object());

        auto& button = SceneObject::CreateUI("Close", &panel);
        Engine::UIRect& rect = *button.GetUIRect();
        rect.SetAnchors({1, 1}, {1, 1});
        rect.SetPivot({1, 1});
        rect.SetSizeDelta({120, 120});
        rect.SetAnchoredPosition({-24, -24});
        button.AddComponent<UI::Image>().color = Color{0.85f, 0.85f, 0.88f, 1};
        AddLabel(button, "X", "X", 56, {0, 0}, {1, 1}).color = Color::Black();
        button.AddComponent<UI::Button>().onClick.Subscribe([this] {
            // The callback is copied before it runs: closing can lead to Close(), which clears
            // close_, and that would destroy the function while it is executing.
            if (auto close = close_)
                close();
        });
        closeButton_ = Ref<SceneObject>(button);
        fullScreen_ = Ref<SceneObject>(panel);
    }
    if (caption_)
        caption_->GetComponent<UI::Text>()->SetText(kind + " - " + placement);
    // The panel is reused, so the callback and button of the previous ad must be cleared;
    // otherwise the new ad could be closed before its own countdown ends.
    close_ = nullptr;
    closeButton_->SetActive(false);
    fullScreen_->SetActive(true);
    // Siblings are drawn in order, so being last puts the ad over banners created after the panel.
    fullScreen_->GetTransform().SetAsLastSibling();
}

void UIAdOverlayPresenter::OfferClose(std::function<void()> close) {
    // In this mode the callback runs inside the call and is never stored, and the button stays
    // hidden.
    if (closeWhenOffered_) {
        if (close)
            close();
        return;
    }
    close_ = std::move(close);
    if (closeButton_)
        closeButton_->SetActive(true);
}

void UIAdOverlayPresenter::Close() {
    close_ = nullptr;
    if (fullScreen_)
        fullScreen_->SetActive(false);
}

void UIAdOverlayPresenter::ShowBanner(int bannerId, BannerSize size, int position) {
    SceneObject& root = Root();
    // Indexing inserts an empty handle for a new id, which the check below then fills; a known id
    // reuses its strip and is only placed again.
    Ref<SceneObject>& banner = banners_[bannerId];
    if (!banner) {
        auto& strip = SceneObject::CreateUI("Test banner " + std::to_string(bannerId), &root);
        strip.AddComponent<UI::Image>().color = Color{0.95f, 0.8f, 0.25f, 1};
        AddLabel(strip, "Label", "Test Banner", 28, {0, 0}, {1, 1}).color = Color::Black();
        banner = Ref<SceneObject>(strip);
    }
    // Bits of position choose the anchor, and the first match wins: 1 gives x 0, 4 gives x 1,
    // neither gives the middle; 8 gives y 1, 16 the middle, neither gives 0. So 12 (4 and 8)
    // yields (1, 1), the corner of the close button, and 0 yields (0.5, 0).
    float x = (position & 1) ? 0.0f : (position & 4) ? 1.0f : 0.5f;
    float y = (position & 8) ? 1.0f : (position & 16) ? 0.5f : 0.0f;
    Vector2 units = BannerSizeUnits(size);
    Engine::UIRect& rect = *banner->GetUIRect();
    if (units.x <= 0) {
        rect.SetAnchors({0, y}, {1, y});
        rect.SetSizeDelta({0, units.y});
    } else {
        rect.SetAnchors({x, y}, {x, y});
        rect.SetSizeDelta(units);
    }
    // With the pivot equal to the anchor, the strip lies against its edge and extends inwards,
    // whatever its size.
    rect.SetPivot({x, y});
    rect.SetAnchoredPosition({0, 0});
    banner->SetActive(true);
    // A strip just created is the last sibling and would cover an ad already showing, so the panel
    // is moved back to the end.
    if (fullScreen_)
        fullScreen_->GetTransform().SetAsLastSibling();
}

void UIAdOverlayPresenter::HideBanner(int bannerId) {
    auto it = banners_.find(bannerId);
    if (it != banners_.end() && it->second)
        it->second->SetActive(false);
}

Ref<SceneObject> UIAdOverlayPresenter::Banner(int bannerId) const {
    auto it = banners_.find(bannerId);
    return it == banners_.end() ? Ref<SceneObject>() : it->second;
}

} // namespace Platform::Services::AdMediation
