/*
 * Lets a display show durations separately; other displays receive the duration as a value text
 * override.
 */
#pragma once
#include <string>

namespace Marrowfen::Vantelle::ResourceView {

class IResourceDurationPresentation {
public:
    virtual ~IResourceDurationPresentation() = default;
    virtual void SetDurationText(const std::string& text) = 0;
    virtual void ClearDurationText() = 0;
};

} // namespace Marrowfen::Vantelle::ResourceView
