#pragma once
// The height of each row, in UI units.
#include <string>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::ScrollView {

class IScrollViewHeightProvider {
public:
    virtual ~IScrollViewHeightProvider() = default;
    virtual float GetHeight(int index) = 0;
};

} // namespace Marrowfen::Vantelle::ScrollView
