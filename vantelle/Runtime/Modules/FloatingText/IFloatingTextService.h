#pragma once
#include <string>

namespace Marrowfen::Vantelle::FloatingText {

// Shows a short message over everything that rises and fades away by itself.
class IFloatingTextService {
public:
    virtual ~IFloatingTextService() = default;
    virtual void Show(const std::string& message) = 0;
};

} // namespace Marrowfen::Vantelle::FloatingText
