#pragma once
// A host's own sound output that follows the toolkit's effects volume.
namespace App {

class IThirdPartySFXProvider {
public:
    virtual ~IThirdPartySFXProvider() = default;
    virtual void SetUp() = 0;
    virtual void UpdateFxVolume(float volume) = 0;
};

} // namespace App
