#pragma once
// Loads a scene over the next frames, replacing the loaded ones, and logs its progress once a frame.
#include <string>

#include "game/Code/Core/Navigation/ISceneLoaderService.h"

namespace Marrowfen::Stickwright::Core::Navigation {

class SceneLoaderService : public ISceneLoaderService {
public:
    // An empty name gives a failed task (InvalidArgumentError, parameter "sceneName") and loads nothing.
    Platform::Async::FrameTask<> LoadSceneAsync(const std::string& sceneName) override;

private:
    static Platform::Async::FrameTask<> Load(std::string sceneName);
};

} // namespace Marrowfen::Stickwright::Core::Navigation
