#pragma once
// A height provider a designer can assign in the editor.
#include "platform/Engine/Component.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewHeightProvider.h"

namespace Marrowfen::Vantelle::ScrollView {

class ScrollViewHeightProviderBehaviour : public Platform::Engine::Component,
                                          public IScrollViewHeightProvider {};

} // namespace Marrowfen::Vantelle::ScrollView
