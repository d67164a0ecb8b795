#pragma once
// Typewriter reveal of the text on the same object: whenever the text changes, it shows again
// from nothing, revealStep characters every _seconds of scaled time.
#include <string>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/UI/Text.h"

namespace App::CoreUtilityToolkit {

class MyTeleType : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Text> m_text;
    bool TeletypeDone = false;
    float revealSeconds = 0.025f;
    float speedUpSeconds = 0;
    int revealStep = 1;

    void Awake() override;
    void Update() override;
    // Reveals the running text faster: ten characters at a time.
    void SpeedUp();

private:
    void StartReveal();
    void RevealStep();

    std::string _cachedText;
    float _seconds = 0;
    bool revealing_ = false;
    int total_ = 0;
    int shown_ = 0;
    float waitFor_ = 0; // the length of the current wait, fixed when it starts
    float waited_ = 0;
};

} // namespace App::CoreUtilityToolkit
