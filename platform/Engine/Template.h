#pragma once
// Template: a named factory standing for a template file. build receives the copy's root (already
// named, placed and parented) and adds its components and children. Instantiate runs build while
// the copy is held asleep, then wakes every object of the copy that is active (Awake, OnEnable),
// so components see the fields the builder set. The copy is named "<name>(Clone)".
#include <functional>
#include <optional>
#include <string>

#include "platform/Engine/Math.h"
#include "platform/Engine/SceneObject.h"

namespace Platform::Engine {

struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
    bool ui = false; // the root gets a UIRect

    bool IsEmpty() const { return !build; }
};

struct InstantiateOptions {
    std::optional<Vector3> position;    // world space
    std::optional<Quaternion> rotation; // world space
    // Runs after build and before the copy wakes (the container injects here).
    std::function<void(SceneObject& root)> beforeWake;
};

// Throws InvalidArgumentError for an empty template.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
SceneObject& Instantiate(const Template& source, SceneObject* parent, Vector3 position,
                         Quaternion rotation = Quaternion::Identity());
SceneObject& Instantiate(const Template& source, SceneObject* parent, const InstantiateOptions& options);
// Builds a copy of an object that came from a template (SourceTemplate()); the copy takes the
// original's name plus "(Clone)" and its own active flag. Throws InvalidOperationError otherwise.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const InstantiateOptions& options);

} // namespace Platform::Engine
