#pragma once
// Keeps a text showing the current language's text of a term. While enabled it writes the text
// to its sink on enable, when the term or the sink is set, and when the language changes; while
// disabled it leaves the sink alone, so the text can show something else meanwhile. The UI text
// component plugs its setter into the sink.
#include <functional>
#include <string>

#include "platform/Engine/Component.h"
#include "platform/Reactive/Subscription.h"

namespace Platform::Localization {

class LocalizationManager;

class LocalizedTextBinding : public Engine::Component {
public:
    using TextSink = std::function<void(const std::string&)>;

    LocalizedTextBinding();

    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);
    void SetSink(TextSink sink);
    // The manager to read from; Main() unless a test gives its own. Must outlive the binding.
    void SetManager(LocalizationManager& manager);

    // Writes the term's text to the sink now (nothing without a sink or a term).
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    std::string term_;
    TextSink sink_;
    LocalizationManager* manager_;
    Reactive::Subscription languageChanged_;
};

} // namespace Platform::Localization
