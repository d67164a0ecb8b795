#pragma once
// Logs what a resource counter shows whenever it changes ("coins shows 251"), so a scripted run
// can tell when a counter held its value and when it counted.
#include <string>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceView.h"

namespace VantelleHost {

class HostCounterProbe : public Platform::Engine::Component {
public:
    std::string name;
    Platform::Engine::Ref<Marrowfen::Vantelle::ResourceView::IResourceView> display; // the object's own when empty

    void Start() override;
    void LateUpdate() override;

private:
    int shown_ = 0;
    bool started_ = false;
};

} // namespace VantelleHost
