#pragma once
// Small visual effects shared by the screens.
#include <optional>
#include <string>

#include "foundation/poolkit/PoolManagerInst.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Stickwright::Utils {

class FxUtils {
public:
    // Floats a pooled copy of a text template up from position and fades it out; the copy goes
    // back to the pool when its animation ends or is killed. With a text, the copy shows it.
    static Platform::Engine::SceneObject* ShowFloatingText(PoolKit::PoolManagerInst& pool,
                                                           const std::optional<std::string>& text,
                                                           Platform::Engine::Vector3 position,
                                                           Platform::Engine::SceneObject& textTemplate,
                                                           Platform::Engine::Vector3 scale);
};

} // namespace Marrowfen::Stickwright::Utils
