#pragma once
// The brief: the puzzle's task text, shown at every level start and on the info button.
#include <optional>
#include <string>

#include "game/Code/Core/Navigation/IViewModel.h"
#include "platform/Reactive/ReactiveValue.h"

namespace Marrowfen::Stickwright::Features::Brief {

class BriefViewModel : public Core::Navigation::IViewModel {
public:
    // Shows the brief; without a text it keeps the previous message.
    void Open(const std::optional<std::string>& text);

    Platform::Reactive::ReactiveValue<std::string> Message;
};

} // namespace Marrowfen::Stickwright::Features::Brief
