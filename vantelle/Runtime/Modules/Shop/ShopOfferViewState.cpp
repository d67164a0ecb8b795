/*
 * Builds the immutable display state of an offer and ensures that its action targets that same
 * offer. The id is checked and trimmed before the two are compared.
 */
#include "vantelle/Runtime/Modules/Shop/ShopOfferViewState.h"

#include "platform/Core/Errors.h"
#include "vantelle/Runtime/Modules/ScrollView/TextTrim.h"

namespace Marrowfen::Vantelle::Modules::Shop {

ShopOfferViewState::ShopOfferViewState(std::string_view offerId, std::string title, std::string price,
                                       bool isInteractable, ShopActionRequestPtr action,
                                       std::shared_ptr<const Platform::Render::Sprite> icon,
                                       std::string subtitle, std::string statusText,
                                       std::string inProgressText, std::string badgeText,
                                       std::string timerText, bool isLoading)
    : title_(std::move(title)), subtitle_(std::move(subtitle)), price_(std::move(price)),
      statusText_(std::move(statusText)), inProgressText_(std::move(inProgressText)),
      badgeText_(std::move(badgeText)), timerText_(std::move(timerText)), isInteractable_(isInteractable),
      isLoading_(isLoading), action_(std::move(action)), icon_(std::move(icon)) {
    if (ScrollView::Detail::IsBlank(offerId))
        throw Platform::InvalidArgumentError("Shop offer identity is required.", "offerId");
    // The action's offer id was trimmed by its own constructor, so both sides are compared in
    // trimmed form: " gold " here matches an action made for "gold".
    offerId_ = ScrollView::Detail::Trim(offerId);
    // Reads action_ because the parameter was moved from above. A null action skips the check.
    if (action_ && action_->OfferId() != offerId_)
        throw Platform::InvalidArgumentError("Shop action and view state must use the same offer identity.",
                                             "action");
}

} // namespace Marrowfen::Vantelle::Modules::Shop
