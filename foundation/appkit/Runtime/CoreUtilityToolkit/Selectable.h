#pragma once
// One selected item per group: a subclass keeps the group's selected item in Selected.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace App::CoreUtilityToolkit::Selectable {

class Selectable : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> selection; // the mark shown while selected
    bool allowDeselectSelf = false;

    virtual Platform::Engine::Ref<Selectable> GetSelected() const = 0;
    virtual void SetSelected(Platform::Engine::Ref<Selectable> selected) = 0;

    void Awake() override;
    bool IsSelected() const;
    void Select();
    void Unselect();

private:
    void ShowMark(bool shown);
};

} // namespace App::CoreUtilityToolkit::Selectable
