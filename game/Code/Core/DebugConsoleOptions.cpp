/*
 * Turns reads and writes of the console's options into calls on the progress model, which is
 * looked up afresh each time and never kept.
 */
#include "game/Code/Core/DebugConsoleOptions.h"

namespace Marrowfen::Stickwright::Core {

DebugConsoleOptions::DebugConsoleOptions(ModelLookup lookup) : lookup_(std::move(lookup)) {}

// An empty lookup, a lookup that throws and one that gives null all end as null, the one case the
// callers test for.
std::shared_ptr<GameDataModel> DebugConsoleOptions::Model() const {
    if (!lookup_)
        return nullptr;
    try {
        return lookup_();
    } catch (...) {
        // The console may be opened before the root scope is built.
        return nullptr;
    }
}

std::int32_t DebugConsoleOptions::ShapesLevel() const {
    auto model = Model();
    return model ? model->Save.ShapesLevel : 0;
}

void DebugConsoleOptions::SetShapesLevel(std::int32_t value) {
    auto model = Model();
    if (!model)
        return;
    // The model clamps and saves the value, so a later read can differ from what was typed: 500
    // reads back as 160. The event follows the change, so listeners read the new level.
    model->SetShapesLevel(value);
    PropertyChanged.Raise("ShapesLevel");
}

std::int32_t DebugConsoleOptions::NumbersLevel() const {
    auto model = Model();
    return model ? model->Save.NumbersLevel : 0;
}

void DebugConsoleOptions::SetNumbersLevel(std::int32_t value) {
    auto model = Model();
    if (!model)
        return;
    model->SetNumbersLevel(value);
    PropertyChanged.Raise("NumbersLevel");
}

} // namespace Marrowfen::Stickwright::Core
