#pragma once
// ShopOfferRowView: the ready-made row of an offer: title, price, status, icon and a buy button
// that asks the controller to run the offer's action. Every widget is optional.
#include <memory>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Signal.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "vantelle/Runtime/Modules/Shop/IShopRowView.h"
#include "vantelle/Runtime/Modules/Shop/ShopOfferViewState.h"

namespace Marrowfen::Vantelle::Modules::Shop {

class ShopOfferRowView : public Platform::Engine::Component, public IShopRowView {
public:
    Platform::Engine::Ref<Platform::UI::Text> entryName;
    Platform::Engine::Ref<Platform::UI::Text> priceText;
    Platform::Engine::Ref<Platform::UI::Text> statusText;
    Platform::Engine::Ref<Platform::UI::Image> iconImage;
    Platform::Engine::Ref<Platform::UI::Button> buyButton; // the first button below when empty

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Bind(const ShopRowBinding& binding) override;
    void OnRecycle() override;

private:
    void Refresh();
    void AddBuyHandler();
    void RemoveBuyHandler();
    void OnBuyClicked();

    ShopRowBinding binding_;
    std::shared_ptr<const ShopOfferViewState> offer_;
    bool isBound_ = false;
    Platform::Engine::Ref<Platform::UI::Button> handlerButton_;
    Platform::Engine::Signal<>::Id handler_ = 0;
};

} // namespace Marrowfen::Vantelle::Modules::Shop
