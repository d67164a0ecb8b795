#pragma once
// The type key of each row; rows of one key share a template and a pool.
#include <string>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::ScrollView {

class IScrollViewTypeProvider {
public:
    virtual ~IScrollViewTypeProvider() = default;
    virtual std::string GetItemTypeKey(int index) = 0;
};

} // namespace Marrowfen::Vantelle::ScrollView
