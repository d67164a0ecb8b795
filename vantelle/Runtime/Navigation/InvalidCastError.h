#pragma once
#include <string>

#include "platform/Core/Errors.h"

namespace Marrowfen::Vantelle::Navigation {

// A window that is not of the type its caller asked for.
class InvalidCastError : public Platform::Error {
public:
    explicit InvalidCastError(const std::string& message) : Error(message) {}
};

} // namespace Marrowfen::Vantelle::Navigation
