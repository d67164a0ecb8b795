#include "game/Code/Features/Victory/VictoryViewModel.h"

namespace Marrowfen::Stickwright::Features::Victory {

VictoryViewModel::VictoryViewModel(std::shared_ptr<Core::Firebase::AnalyticsService> analytics)
    : analyticsService(std::move(analytics)) {}

void VictoryViewModel::Open() {
    IsVisible.SetValue(true);
    if (analyticsService)
        analyticsService->TrackLevelCompleted();
}

void VictoryViewModel::OnClick() {
    // Hidden first, so a handler of the close sees the overlay gone.
    IsVisible.SetValue(false);
    VictoryViewClosed.Raise();
}

} // namespace Marrowfen::Stickwright::Features::Victory
