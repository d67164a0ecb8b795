#pragma once
#include "platform/Engine/Signal.h"
#include "vantelle/Runtime/Modules/ScrollView/ScrollViewChange.h"

namespace Marrowfen::Vantelle::ScrollView {

// A data source that announces its changes, so a binder can forward them to its list.
class IScrollViewChangeNotifier {
public:
    virtual ~IScrollViewChangeNotifier() = default;
    virtual Platform::Engine::Signal<const ScrollViewChange&>& Changed() = 0;
};

} // namespace Marrowfen::Vantelle::ScrollView
