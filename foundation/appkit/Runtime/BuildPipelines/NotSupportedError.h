#pragma once
// A call that this setup cannot serve (the build tooling's missing configuration).
#include <string>

#include "platform/Core/Errors.h"

namespace BuildPipelines {

class NotSupportedError : public Platform::Error {
public:
    explicit NotSupportedError(const std::string& message) : Platform::Error(message) {}
};

} // namespace BuildPipelines
