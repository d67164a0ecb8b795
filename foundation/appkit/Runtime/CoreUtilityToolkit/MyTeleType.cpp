/*
 * Compares the text with the last seen copy in each update: a change restarts the reveal,
 * otherwise the elapsed time is added up until the next step is due.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/MyTeleType.h"

#include <algorithm>

#include "platform/Engine/Time.h"
#include "platform/UI/TextLayout.h"

namespace App::CoreUtilityToolkit {

void MyTeleType::Awake() {
    m_text = Platform::Engine::Ref<Platform::UI::Text>(GetComponent<Platform::UI::Text>());
}

void MyTeleType::Update() {
    auto* text = m_text.Get();
    if (text == nullptr)
        return;
    if (text->text() != _cachedText) {
        // The pace is reset too, so a SpeedUp lasts only for the text it was called on.
        revealStep = 1;
        _seconds = revealSeconds;
        _cachedText = text->text();
        TeletypeDone = false;
        // A changed text replaces the running reveal rather than racing it.
        StartReveal();
        return;
    }
    if (!revealing_)
        return;
    waited_ += Platform::Engine::Time::deltaTime();
    if (waited_ >= waitFor_)
        RevealStep();
}

void MyTeleType::StartReveal() {
    auto* text = m_text.Get();
    total_ = Platform::UI::VisibleCharacterCount(text->text(), text->richText);
    shown_ = 0;
    revealing_ = true;
    RevealStep();
}

void MyTeleType::RevealStep() {
    auto* text = m_text.Get();
    if (text == nullptr) {
        revealing_ = false;
        return;
    }
    // Shows the count prepared by the step before, so three characters at one per step take four
    // calls: 0, 1, 2, 3.
    text->maxVisibleCharacters = shown_;
    if (shown_ >= total_) {
        TeletypeDone = true;
        revealing_ = false;
        return;
    }
    shown_ = std::clamp(shown_ + revealStep, 0, total_);
    waitFor_ = _seconds;
    waited_ = 0;
}

void MyTeleType::SpeedUp() {
    revealStep = 10;
    // The running wait keeps its old length; after it, a value of 0 means one step per update.
    _seconds = speedUpSeconds;
}

} // namespace App::CoreUtilityToolkit
