/*
 * Keeps one selected flag, shown through a mark object and changed by Select and Unselect.
 */
#pragma once
// An independent toggle with a selection mark.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace App::CoreUtilityToolkit::Selectable {

class MultipleChoiceSelectable : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> selection;
    // When false, Select leaves a selected item as it is, and clearing it takes a call to
    // Unselect.
    bool allowDeselectSelf = false;

    bool IsSelected() const { return isSelected_; }
    void Select();
    void Unselect();

private:
    bool isSelected_ = false;
};

} // namespace App::CoreUtilityToolkit::Selectable
