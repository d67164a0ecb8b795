/*
 * Offers one installer in two forms, chosen by the template argument. The form with an executor
 * type derives from the plain one and extends its Install, so both register the controller the
 * same way.
 */
#pragma once
// ShopInstaller<>: registers the action controller (one shared instance) as IShopActionController.
// ShopInstaller<TActionExecutor> also registers the host's executor as IShopActionExecutor.
#include <type_traits>

#include "platform/Core/Errors.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceInstaller.h"
#include "platform/DI/ServiceLifetime.h"
#include "platform/DI/ServiceResolver.h"
#include "vantelle/Runtime/Modules/Shop/IShopActionExecutor.h"

namespace Marrowfen::Vantelle::Modules::Shop {

// Declared without a body: void picks the specialization below, and other types pick the derived
// template.
template <class TActionExecutor = void> class ShopInstaller;

template <> class ShopInstaller<void> : public Platform::DI::ServiceInstaller {
public:
    void Install(Platform::DI::ScopeBuilder& builder) override;
};

template <class TActionExecutor> class ShopInstaller : public ShopInstaller<void> {
    // Checked when the template is instantiated, so TActionExecutor must be a complete type there.
    static_assert(std::is_base_of_v<IShopActionExecutor, TActionExecutor>,
                  "the executor must implement IShopActionExecutor");

public:
    // The lifetime applies to the executor's registration only; the controller stays a singleton.
    explicit ShopInstaller(
        Platform::DI::ServiceLifetime executorLifetime = Platform::DI::ServiceLifetime::Singleton)
        : executorLifetime_(executorLifetime) {}

    void Install(Platform::DI::ScopeBuilder& builder) override {
        ShopInstaller<void>::Install(builder);
        // The template keyword is needed because the type returned by Register depends on
        // TActionExecutor.
        builder.Register<TActionExecutor>(executorLifetime_).template As<IShopActionExecutor>();
    }

private:
    Platform::DI::ServiceLifetime executorLifetime_;
};

} // namespace Marrowfen::Vantelle::Modules::Shop
