#pragma once
// The victory overlay's state: shown on a win, hidden by a tap, which then raises the close.
#include "game/Code/Core/Firebase/AnalyticsService.h"
#include "platform/Reactive/EventStream.h"
#include "platform/Reactive/ReactiveValue.h"

#include <memory>

namespace Marrowfen::Stickwright::Features::Victory {

class VictoryViewModel {
public:
    explicit VictoryViewModel(std::shared_ptr<Core::Firebase::AnalyticsService> analyticsService);

    void Open();
    void OnClick();

    Platform::Reactive::ReactiveValue<bool> IsVisible{false};
    Platform::Reactive::EventStream<> VictoryViewClosed;

private:
    std::shared_ptr<Core::Firebase::AnalyticsService> analyticsService;
};

} // namespace Marrowfen::Stickwright::Features::Victory
