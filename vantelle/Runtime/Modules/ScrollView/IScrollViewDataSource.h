#pragma once
// The rows of a list: their count and how a row object is filled.
#include <string>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::ScrollView {

class IScrollViewDataSource {
public:
    virtual ~IScrollViewDataSource() = default;
    virtual int Count() const = 0;
    virtual void Bind(Platform::Engine::SceneObject& item, int index) = 0;
};

} // namespace Marrowfen::Vantelle::ScrollView
