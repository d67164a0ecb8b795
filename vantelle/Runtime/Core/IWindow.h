#pragma once
#include <string>

#include "vantelle/Runtime/Core/IView.h"

namespace Marrowfen::Vantelle::Core {

// The flags by which the window manager and the navigation service treat a window.
class IWindow : public IView {
public:
    virtual std::string Key() const = 0;
    virtual bool IsModal() const = 0;
    virtual bool CloseOnBackdrop() const = 0;
    virtual bool CloseOnBack() const = 0;
    virtual bool IsSingleInstance() const = 0;
};

} // namespace Marrowfen::Vantelle::Core
