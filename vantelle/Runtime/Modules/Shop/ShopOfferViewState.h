/*
 * Carries the texts, icon, flags and optional action that an offer row displays. It owns its
 * strings and shares the action and icon, so changing an offer means building a new state.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/Render/Sprite.h"
#include "vantelle/Runtime/Modules/Shop/ShopActionRequest.h"

namespace Marrowfen::Vantelle::Modules::Shop {

// What an offer row shows. Immutable; the action, when set, belongs to the same offer.
class ShopOfferViewState {
public:
    // The offer id is a view that is copied during construction, so the caller's text need not
    // outlive the call.
    ShopOfferViewState(std::string_view offerId, std::string title, std::string price, bool isInteractable,
                       ShopActionRequestPtr action = nullptr,
                       std::shared_ptr<const Platform::Render::Sprite> icon = nullptr,
                       std::string subtitle = {}, std::string statusText = {},
                       std::string inProgressText = {}, std::string badgeText = {},
                       std::string timerText = {}, bool isLoading = false);

    const std::string& OfferId() const { return offerId_; }
    const std::string& Title() const { return title_; }
    const std::string& Subtitle() const { return subtitle_; }
    const std::string& Price() const { return price_; }
    const std::string& StatusText() const { return statusText_; }
    // ShopOfferRowView shows this in place of StatusText while the offer has an action in flight.
    const std::string& InProgressText() const { return inProgressText_; }
    const std::string& BadgeText() const { return badgeText_; }
    const std::string& TimerText() const { return timerText_; }
    // The flag as passed in. ShopOfferRowView also requires an action, no loading and nothing in
    // flight before it enables the button.
    bool IsInteractable() const { return isInteractable_; }
    bool IsLoading() const { return isLoading_; }
    // May be null, which leaves the offer visible but not purchasable through ShopOfferRowView.
    const ShopActionRequestPtr& Action() const { return action_; }
    const std::shared_ptr<const Platform::Render::Sprite>& Icon() const { return icon_; }

private:
    std::string offerId_;
    std::string title_;
    std::string subtitle_;
    std::string price_;
    std::string statusText_;
    std::string inProgressText_;
    std::string badgeText_;
    std::string timerText_;
    bool isInteractable_;
    bool isLoading_;
    ShopActionRequestPtr action_;
    std::shared_ptr<const Platform::Render::Sprite> icon_;
};

} // namespace Marrowfen::Vantelle::Modules::Shop
