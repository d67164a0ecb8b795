#pragma once
// A data source a designer can assign in the editor.
#include "platform/Engine/Component.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewDataSource.h"

namespace Marrowfen::Vantelle::ScrollView {

class ScrollViewDataSourceBehaviour : public Platform::Engine::Component, public IScrollViewDataSource {};

} // namespace Marrowfen::Vantelle::ScrollView
