#pragma once
// A list of 100,000 rows on a virtualized list, for dragging through. Even and odd rows differ in
// colour; each change of the first visible row is logged ("list first row N").
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Modules/ScrollView/VirtualizedScrollView.h"

namespace VantelleHost {

class HostList : public Platform::Engine::Component {
public:
    static constexpr int RowCount = 100000;

    Platform::Engine::Ref<Marrowfen::Vantelle::ScrollView::VirtualizedScrollView> list;

    void Start() override;
    void LateUpdate() override;

private:
    int loggedFirst_ = -1;
};

} // namespace VantelleHost
