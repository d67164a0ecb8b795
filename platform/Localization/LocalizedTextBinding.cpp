/*
 * Pushes a term's text into a sink whenever the text may have changed. The setters store their
 * value and act on it at once only while the component is enabled; otherwise OnEnable, which
 * subscribes and refreshes, picks it up later.
 */
#include "platform/Localization/LocalizedTextBinding.h"

#include "platform/Localization/LocalizationManager.h"

namespace Platform::Localization {

LocalizedTextBinding::LocalizedTextBinding() : manager_(&LocalizationManager::Main()) {}

void LocalizedTextBinding::SetTerm(std::string term) {
    term_ = std::move(term);
    if (IsActiveAndEnabled())
        Refresh();
}

void LocalizedTextBinding::SetSink(TextSink sink) {
    sink_ = std::move(sink);
    if (IsActiveAndEnabled())
        Refresh();
}

void LocalizedTextBinding::SetManager(LocalizationManager& manager) {
    manager_ = &manager;
    if (IsActiveAndEnabled()) {
        Subscribe();
        Refresh();
    }
}

void LocalizedTextBinding::Refresh() {
    if (!sink_ || term_.empty())
        return;
    sink_(manager_->Get(term_));
}

void LocalizedTextBinding::Subscribe() {
    languageChanged_ = manager_->LanguageChanged().Subscribe([this](const std::string&) { Refresh(); });
}

void LocalizedTextBinding::OnEnable() {
    Subscribe();
    // The language may have changed while there was no subscription, so the text is written anew.
    Refresh();
}

void LocalizedTextBinding::OnDisable() {
    languageChanged_.Dispose();
}

} // namespace Platform::Localization
