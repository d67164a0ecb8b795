#pragma once
// Starts the board once its scope is built: in the editor, the configured start level first.
#include <memory>

#include "platform/DI/IInjectable.h"
#include "platform/DI/IStartupEntry.h"

namespace Marrowfen::Stickwright::Features::Board {
class BoardLevelFlow;
}

namespace Marrowfen::Stickwright::Core {

class GameDataModel;
class StickwrightConfig;

class BoardEntryPoint : public Platform::DI::IStartupEntry, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<Features::Board::BoardLevelFlow> boardViewModel,
                   std::shared_ptr<GameDataModel> gameDataModel, std::shared_ptr<StickwrightConfig> config);
    void Start() override;

private:
    std::shared_ptr<Features::Board::BoardLevelFlow> boardViewModel_;
    std::shared_ptr<GameDataModel> gameDataModel_;
    std::shared_ptr<StickwrightConfig> config_;
};

} // namespace Marrowfen::Stickwright::Core
