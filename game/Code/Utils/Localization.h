#pragma once
// The game's access to localized texts: the current language's text of a term, and the
// language's name ("English", "Russian", ...).
#include <functional>
#include <memory>
#include <string>

namespace Marrowfen::Stickwright::Utils {

class Localization {
public:
    static std::string Get(const std::string& term);
    static std::string CurrentLanguage();

    // Where the texts come from. By default the platform's localization manager; a test or a
    // tool sets its own tables here and restores the default with nullptr.
    class ISource {
    public:
        virtual ~ISource() = default;
        virtual std::string Get(const std::string& term) const = 0;
        virtual std::string CurrentLanguage() const = 0;
    };
    static void SetSource(std::shared_ptr<const ISource> source);
};

} // namespace Marrowfen::Stickwright::Utils
