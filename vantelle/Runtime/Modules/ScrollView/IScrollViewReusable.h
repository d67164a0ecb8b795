#pragma once
// Implemented by a component on a row: told before the row is rebound, pooled or destroyed.
#include <string>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::ScrollView {

class IScrollViewReusable {
public:
    virtual ~IScrollViewReusable() = default;
    virtual void OnRecycle() = 0;
};

} // namespace Marrowfen::Vantelle::ScrollView
