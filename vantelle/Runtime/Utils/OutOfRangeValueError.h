#pragma once
#include <string>

#include "platform/Core/Errors.h"

namespace Marrowfen::Vantelle::Utils {

// An argument out of its range that also carries the value it had, as text. Parameter() and
// Message() are those of the plain failure; the value follows them in what().
class OutOfRangeValueError : public Platform::ArgumentOutOfRangeError {
public:
    OutOfRangeValueError(std::string parameter, std::string actualValue, std::string message)
        : ArgumentOutOfRangeError(std::move(parameter), std::move(message)),
          actualValue_(std::move(actualValue)),
          text_(std::string(ArgumentOutOfRangeError::what()) + " Actual value was " + actualValue_ + ".") {}

    const std::string& ActualValue() const { return actualValue_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string actualValue_;
    std::string text_;
};

} // namespace Marrowfen::Vantelle::Utils
