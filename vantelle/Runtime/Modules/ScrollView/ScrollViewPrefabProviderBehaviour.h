#pragma once
// A template provider a designer can assign in the editor.
#include "platform/Engine/Component.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewPrefabProvider.h"

namespace Marrowfen::Vantelle::ScrollView {

class ScrollViewPrefabProviderBehaviour : public Platform::Engine::Component,
                                          public IScrollViewPrefabProvider {};

} // namespace Marrowfen::Vantelle::ScrollView
