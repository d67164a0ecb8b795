/*
 * Optional display capability that replaces the normal value text with a given string until
 * cleared.
 */
#pragma once
#include <string>

namespace Marrowfen::Vantelle::ResourceView {

class IResourceValueTextOverride {
public:
    virtual ~IResourceValueTextOverride() = default;
    virtual void SetValueTextOverride(const std::string& text) = 0;
    virtual void ClearValueTextOverride() = 0;
};

} // namespace Marrowfen::Vantelle::ResourceView
