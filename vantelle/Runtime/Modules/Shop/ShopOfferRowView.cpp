/*
 * Shows one offer in a row and passes buy clicks to the controller. Bind clears the old state,
 * checks the payload, stores it and refreshes the widgets. The click handler is attached only
 * while the row is both bound and enabled, whichever comes first.
 */
#include "vantelle/Runtime/Modules/Shop/ShopOfferRowView.h"

#include "platform/Core/Errors.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::Modules::Shop {

void ShopOfferRowView::Awake() {
    if (!buyButton)
        buyButton = GetComponentInChildren<Platform::UI::Button>(true);
}

// Covers a row that was bound while inactive, when Bind attached no handler.
void ShopOfferRowView::OnEnable() {
    if (isBound_)
        AddBuyHandler();
}

void ShopOfferRowView::OnDisable() {
    RemoveBuyHandler();
}

void ShopOfferRowView::Bind(const ShopRowBinding& binding) {
    // Clearing first means that a binding refused below leaves the row unbound, without the
    // previous offer.
    OnRecycle();
    if (!binding.Row)
        throw Platform::InvalidArgumentError("Shop row binding has no row.", "binding");
    // The pointer form of any_cast gives null on a type mismatch. The match is exact, so a
    // shared_ptr to a non-const ShopOfferViewState is refused too.
    const auto* offer = std::any_cast<std::shared_ptr<const ShopOfferViewState>>(&binding.Row->Payload());
    if (offer == nullptr || !*offer)
        throw Platform::InvalidOperationError("ShopOfferRowView requires a ShopOfferViewState payload.");
    offer_ = *offer;
    binding_ = binding;
    isBound_ = true;
    if (IsActiveAndEnabled())
        AddBuyHandler();
    Refresh();
}

void ShopOfferRowView::OnRecycle() {
    RemoveBuyHandler();
    binding_ = {};
    offer_.reset();
    isBound_ = false;
}

// Runs only from Bind, after offer_ is set, so it reads the offer without a null check. An action
// that starts later shows up at the next Bind.
void ShopOfferRowView::Refresh() {
    bool inFlight = binding_.IsActionInFlight();
    if (entryName)
        entryName->SetText(offer_->Title());
    if (priceText)
        priceText->SetText(offer_->Price());
    if (statusText)
        statusText->SetText(inFlight ? offer_->InProgressText() : offer_->StatusText());
    if (iconImage) {
        iconImage->sprite = offer_->Icon();
        iconImage->SetEnabled(offer_->Icon() != nullptr);
    }
    if (buyButton)
        buyButton->interactable =
            offer_->IsInteractable() && !offer_->IsLoading() && !inFlight && offer_->Action() != nullptr;
}

// Removing first keeps a single subscription when Bind and OnEnable both get here.
void ShopOfferRowView::AddBuyHandler() {
    RemoveBuyHandler();
    if (!buyButton)
        return;
    handlerButton_ = buyButton;
    handler_ = buyButton->onClick.Subscribe([this] { OnBuyClicked(); });
}

// Unsubscribes from the remembered button, since the public buyButton may have been reassigned
// meanwhile.
void ShopOfferRowView::RemoveBuyHandler() {
    if (handlerButton_)
        handlerButton_->onClick.Unsubscribe(handler_);
    handlerButton_.Reset();
    handler_ = 0;
}

void ShopOfferRowView::OnBuyClicked() {
    if (!isBound_ || !offer_ || !offer_->Action() || !binding_.Actions)
        return;
    binding_.Actions->TryRequest(offer_->Action());
}

} // namespace Marrowfen::Vantelle::Modules::Shop
