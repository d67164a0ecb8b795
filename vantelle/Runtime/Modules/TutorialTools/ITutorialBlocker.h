#pragma once
#include <memory>

#include "vantelle/Runtime/Modules/TutorialTools/ITutorialTarget.h"

namespace Marrowfen::Vantelle::TutorialTools {

class ITutorialBlocker {
public:
    virtual ~ITutorialBlocker() = default;
    // False, with nothing changed, for a missing target or one without a valid rectangle.
    virtual bool Show(std::shared_ptr<ITutorialTarget> target) = 0;
    virtual void Hide() = 0;
    virtual bool IsActive() const = 0;
};

} // namespace Marrowfen::Vantelle::TutorialTools
