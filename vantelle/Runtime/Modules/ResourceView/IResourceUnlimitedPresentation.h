/*
 * Optional display capability for unlimited amounts; without it, the widget falls back to an
 * infinity-sign text override.
 */
#pragma once

namespace Marrowfen::Vantelle::ResourceView {

class IResourceUnlimitedPresentation {
public:
    virtual ~IResourceUnlimitedPresentation() = default;
    virtual void SetUnlimitedPresentation(bool isUnlimited) = 0;
};

} // namespace Marrowfen::Vantelle::ResourceView
