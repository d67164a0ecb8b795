#pragma once
// A type provider a designer can assign in the editor.
#include "platform/Engine/Component.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewTypeProvider.h"

namespace Marrowfen::Vantelle::ScrollView {

class ScrollViewTypeProviderBehaviour : public Platform::Engine::Component, public IScrollViewTypeProvider {};

} // namespace Marrowfen::Vantelle::ScrollView
