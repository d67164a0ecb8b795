#pragma once
// The game's page of the in-game debug console: the saved level of each mode as an integer
// option. The model is looked up at every access, so the page works before and after the root
// scope exists; without a model an option reads 0 and a write does nothing.
#include "game/Code/Core/GameDataModel.h"
#include "platform/Reactive/EventStream.h"

#include <functional>
#include <memory>
#include <string>

namespace Marrowfen::Stickwright::Core {

class DebugConsoleOptions {
public:
    // Finds the progress model (the service locator's resolver); may throw or give none.
    using ModelLookup = std::function<std::shared_ptr<GameDataModel>()>;
    explicit DebugConsoleOptions(ModelLookup lookup);

    std::int32_t ShapesLevel() const;
    void SetShapesLevel(std::int32_t value);
    std::int32_t NumbersLevel() const;
    void SetNumbersLevel(std::int32_t value);

    // The name of the option that changed: "ShapesLevel" or "NumbersLevel".
    Platform::Reactive::EventStream<std::string> PropertyChanged;

private:
    std::shared_ptr<GameDataModel> Model() const;
    ModelLookup lookup_;
};

} // namespace Marrowfen::Stickwright::Core
