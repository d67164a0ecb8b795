#pragma once
// The shape of the animated solution preview, and the durations one playback actually uses.
namespace Marrowfen::Stickwright::Features::Board {

struct SolutionPlaybackSettings {
    float StepDelay = 0.5f;
    float MoveFlightDuration = 0.45f;
    float MoveFlightArcHeight = 0.6f;
    float MoveFlightArcDistanceFactor = 0.12f;
    float MoveFlightScaleBoost = 1.08f;
    float MoveLiftHeight = 0.45f;
    float MoveLiftDuration = 0.16f;
    float MoveHoverDuration = 0.06f;
    float MaxSolutionPlaybackDuration = 3;
};

// The durations of one playback, shrunk together when the whole would outlast the cap.
struct PlaybackTiming {
    float StepDelay = 0;
    float MoveFlightDuration = 0;
    float MoveLiftDuration = 0;
    float MoveHoverDuration = 0;
};

} // namespace Marrowfen::Stickwright::Features::Board
