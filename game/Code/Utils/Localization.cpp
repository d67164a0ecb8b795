/*
 * Answers text and language queries by forwarding them to one replaceable source shared by the
 * whole program, at first the platform's manager.
 */
#include "game/Code/Utils/Localization.h"

#include "platform/Localization/LocalizationManager.h"

namespace Marrowfen::Stickwright::Utils {

namespace {

class DefaultSource final : public Localization::ISource {
public:
    std::string Get(const std::string& term) const override {
        return Platform::Localization::LocalizationManager::Main().Get(term);
    }
    std::string CurrentLanguage() const override {
        return Platform::Localization::LocalizationManager::Main().CurrentLanguage();
    }
};

std::shared_ptr<const Localization::ISource>& Current() {
    // Built on first use, so a lookup made while other statics are being initialized still finds a
    // source.
    static std::shared_ptr<const Localization::ISource> source = std::make_shared<DefaultSource>();
    return source;
}

} // namespace

std::string Localization::Get(const std::string& term) {
    return Current()->Get(term);
}
std::string Localization::CurrentLanguage() {
    return Current()->CurrentLanguage();
}

void Localization::SetSource(std::shared_ptr<const ISource> source) {
    // Strings handed out earlier are copies and keep the old source's text.
    Current() = source ? std::move(source) : std::make_shared<DefaultSource>();
}

} // namespace Marrowfen::Stickwright::Utils
