/*
 * Shows a title and a body, collapsing whichever is blank. Text is bound before the popover is
 * shown, so its layout reflects the new strings.
 */
#include "vantelle/Runtime/Modules/Popovers/TextPopover.h"

#include "vantelle/Runtime/Modules/ScrollView/TextTrim.h"

namespace Marrowfen::Vantelle::Popovers {

namespace {

// Toggles the part's root when set, so decoration around the label hides with it; otherwise the
// label's own object. With neither, nothing happens.
void SetPart(const Platform::Engine::Ref<Platform::UI::Text>& label,
             const Platform::Engine::Ref<Platform::Engine::SceneObject>& root, const std::string& text) {
    if (label)
        label->SetText(text);
    Platform::Engine::SceneObject* shown = root ? root.Get() : (label ? &label->Object() : nullptr);
    if (shown != nullptr)
        shown->SetActive(!ScrollView::Detail::IsBlank(text));
}

} // namespace

void TextPopover::Show(const std::string& title, const std::string& body, Platform::Engine::Transform& anchor,
                       Platform::Render::Camera* anchorCamera) {
    Bind(title, body);
    Show(anchor, anchorCamera);
}

void TextPopover::Bind(const std::string& title, const std::string& body) {
    SetPart(titleText, titleRoot, title);
    SetPart(bodyText, bodyRoot, body);
    // Refreshed once, after both parts have their text and visibility.
    RefreshLayout();
}

} // namespace Marrowfen::Vantelle::Popovers
