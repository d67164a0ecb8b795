#pragma once
// The one completion rule of the window transitions: a built sequence settles one task, exactly
// once. It ends done when the sequence completes (after the end state is applied), cancelled for
// the caller's token when that token is cancelled (the sequence stops where it is, no end state),
// and done when the sequence is killed for any other reason (a newer play, the linked object's
// destruction).
#include <functional>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Tweening/TweenSequence.h"

namespace Marrowfen::Vantelle::Transitions {

class TransitionSequencePlayback {
public:
    // link: the object whose destruction kills the sequence, or null.
    static Platform::Async::FrameTask<> Run(Platform::Tweening::TweenSequence& sequence,
                                            Platform::Engine::SceneObject* link, bool ignoreTimeScale,
                                            Platform::Async::StopToken cancellationToken,
                                            std::function<void()> endState);
};

} // namespace Marrowfen::Vantelle::Transitions
