/*
 * Turns the text of the configuration resource into a shared object, with null as the result of
 * any failed step.
 */
#include "game/Code/Core/StickwrightConfig.h"

#include "platform/Core/Log.h"
#include "platform/Engine/Resources.h"
#include "platform/Json/Json.h"

namespace Marrowfen::Stickwright::Core {

std::shared_ptr<StickwrightConfig> StickwrightConfig::LoadResource() {
    // A missing resource returns null without the warning that Parse logs for unreadable text.
    auto text = Platform::Engine::Resources::LoadText(ResourceName);
    if (!text)
        return nullptr;
    return Parse(*text);
}

std::shared_ptr<StickwrightConfig> StickwrightConfig::Parse(std::string_view text) {
    auto read = Platform::Json::Read<StickwrightConfig>(text);
    if (!read) {
        Platform::Log::Warning(std::string("[StickwrightConfig] unreadable: ") + read.Reason());
        return nullptr;
    }
    // Moves the value out of read, which must not be used for it afterwards.
    return std::make_shared<StickwrightConfig>(std::move(read.Value()));
}

} // namespace Marrowfen::Stickwright::Core
