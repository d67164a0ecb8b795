#pragma once
// TextPopover: an anchored popover with a title and a body; a blank part is hidden.
#include <string>

#include "platform/Engine/SceneObject.h"
#include "platform/UI/Text.h"
#include "vantelle/Runtime/Modules/Popovers/AnchoredPopover.h"

namespace Marrowfen::Vantelle::Popovers {

class TextPopover : public AnchoredPopover {
public:
    Ref<Platform::UI::Text> titleText;
    Ref<Platform::UI::Text> bodyText;
    Ref<Platform::Engine::SceneObject> titleRoot; // wraps the title label; the label's own object when empty
    Ref<Platform::Engine::SceneObject> bodyRoot;

    using AnchoredPopover::Show;
    void Show(const std::string& title, const std::string& body, Platform::Engine::Transform& anchor,
              Platform::Render::Camera* anchorCamera = nullptr);
    void Bind(const std::string& title, const std::string& body);

    Ref<Platform::UI::Text> TitleText() const { return titleText; }
    Ref<Platform::UI::Text> BodyText() const { return bodyText; }
};

} // namespace Marrowfen::Vantelle::Popovers
