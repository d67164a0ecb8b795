#pragma once
#include "platform/Core/Errors.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Modules/FloatingText/FloatingTextView.h"

namespace Marrowfen::Vantelle::FloatingText {

// The floating text template: a FloatingTextView on an object built from a template.
class FloatingTextConfig {
public:
    explicit FloatingTextConfig(Platform::Engine::Ref<FloatingTextView> prefab) : prefab_(prefab) {
        if (!prefab_)
            throw Platform::ArgumentNullError("prefab");
    }
    const Platform::Engine::Ref<FloatingTextView>& Prefab() const { return prefab_; }

private:
    Platform::Engine::Ref<FloatingTextView> prefab_;
};

} // namespace Marrowfen::Vantelle::FloatingText
