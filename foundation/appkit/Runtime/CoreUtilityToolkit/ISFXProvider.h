#pragma once
// Plays sound effects for the toolkit's components. Clips are named as the audio device names them.
#include <string>

namespace App {

class ISFXProvider {
public:
    virtual ~ISFXProvider() = default;
    virtual void PlayOneShot(const std::string& clip) = 0;
    virtual void Play(const std::string& clip) = 0;
};

} // namespace App
