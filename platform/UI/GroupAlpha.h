#pragma once
// GroupAlpha: fades a UI subtree (its alpha multiplies every graphic below it, through nested
// groups unless one ignores its parents), and switches the subtree's interactivity and pointer hits.
#include "platform/Engine/Component.h"
#include "platform/Tweening/IAlphaTarget.h"

namespace Platform::UI {

class GroupAlpha : public Engine::Component, public Tweening::IAlphaTarget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

    // Products and conjunctions over the enabled groups from the object up.
    static float AlphaAt(const Engine::SceneObject& object);
    static bool InteractableAt(const Engine::SceneObject& object);
    static bool BlocksRaycastsAt(const Engine::SceneObject& object);
};

} // namespace Platform::UI
