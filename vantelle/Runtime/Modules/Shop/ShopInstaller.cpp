/*
 * Registers the action controller through a factory. The executor is resolved inside the factory
 * and not in Install, so the container must have an IShopActionExecutor by the time the controller
 * is created.
 */
#include "vantelle/Runtime/Modules/Shop/ShopInstaller.h"

#include "vantelle/Runtime/Modules/Shop/ShopActionController.h"

namespace Marrowfen::Vantelle::Modules::Shop {

void ShopInstaller<void>::Install(Platform::DI::ScopeBuilder& builder) {
    builder
        .Register<ShopActionController>(Platform::DI::ServiceLifetime::Singleton,
                                        [](Platform::DI::ServiceResolver& resolver) {
                                            return std::make_shared<ShopActionController>(
                                                resolver.Resolve<IShopActionExecutor>());
                                        })
        .As<IShopActionController>();
}

} // namespace Marrowfen::Vantelle::Modules::Shop
