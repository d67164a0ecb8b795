#pragma once
#include <string>

#include "vantelle/Runtime/Integration/AssetLoadHandle.h"

namespace Marrowfen::Vantelle::Integration {

// Loads template assets by address.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    // The service's name, as failure messages show it.
    virtual std::string Name() const = 0;
    // Starts loading the template at the address. The loaded object is an inactive template copy
    // that serves as a template (instantiate it); releasing the handle destroys it.
    virtual AssetLoadHandle LoadTemplateAsync(const std::string& address) = 0;
};

} // namespace Marrowfen::Vantelle::Integration
