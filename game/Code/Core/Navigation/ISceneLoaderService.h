#pragma once
#include <string>

#include "platform/Async/FrameTask.h"

namespace Marrowfen::Stickwright::Core::Navigation {

class ISceneLoaderService {
public:
    virtual ~ISceneLoaderService() = default;
    // Completes once the scene is loaded and active; fails with the load's failure.
    virtual Platform::Async::FrameTask<> LoadSceneAsync(const std::string& sceneName) = 0;
};

} // namespace Marrowfen::Stickwright::Core::Navigation
