/*
 * Polls a resource counter late in every frame and logs its first value and each later change.
 */
#include "tests/host/HostCounterProbe.h"

#include "tests/host/HostUi.h"

namespace VantelleHost {

void HostCounterProbe::Start() {
    if (display.IsMissing())
        display = GetComponent<Marrowfen::Vantelle::ResourceView::IResourceView>();
}

void HostCounterProbe::LateUpdate() {
    if (display.IsMissing())
        return;
    const int value = display->Value();
    // Without started_, a first value of 0 would match shown_ and never be logged.
    if (started_ && value == shown_)
        return;
    started_ = true;
    shown_ = value;
    Note(name + " shows " + std::to_string(value));
}

} // namespace VantelleHost
