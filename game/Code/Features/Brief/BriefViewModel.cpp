/*
 * Turns visibility on before storing any new message; an empty string still replaces the old one.
 */
#include "game/Code/Features/Brief/BriefViewModel.h"

namespace Marrowfen::Stickwright::Features::Brief {

void BriefViewModel::Open(const std::optional<std::string>& text) {
    IsVisible.SetValue(true);
    if (text)
        Message.SetValue(*text);
}

} // namespace Marrowfen::Stickwright::Features::Brief
