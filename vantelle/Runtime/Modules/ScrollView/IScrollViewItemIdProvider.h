#pragma once
// A stable id per row (empty for none), so a reload can keep a moved row under the top edge.
#include <string>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::ScrollView {

class IScrollViewItemIdProvider {
public:
    virtual ~IScrollViewItemIdProvider() = default;
    virtual std::string GetItemId(int index) = 0;
};

} // namespace Marrowfen::Vantelle::ScrollView
