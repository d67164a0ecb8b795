/*
 * Makes scene objects by running a template's builder on a fresh root, and copies an object by
 * running the builder it came from again. The Instantiate overloads check their input and all end
 * in Build, which holds the root asleep, builds it, applies layout and options, then releases and
 * wakes it. A copy of an object repeats what the builder makes and takes the root's layout and
 * active flag from the original.
 */
#include "platform/Engine/Template.h"

#include "platform/Engine/Detail/World.h"

namespace Platform::Engine {

using Detail::World;

namespace {

// Builds the copy asleep, so its components wake once every field the builder sets is in place.
SceneObject& Build(const std::shared_ptr<const Template>& source, std::string name, SceneObject* parent,
                   const InstantiateOptions& options, const SceneObject* original) {
    // When copying, an original with a UIRect makes a UI root even if the template's ui flag is
    // off.
    SceneObject& root = original != nullptr && original->GetUIRect() != nullptr
                            ? SceneObject::CreateUI(std::move(name), parent)
                            : (source->ui ? SceneObject::CreateUI(std::move(name), parent)
                                          : SceneObject::Create(std::move(name), parent));
    // Builders and beforeWake are arbitrary code and may destroy the root, so ref is tested before
    // each later use of it.
    Ref<SceneObject> ref(root);
    World::Hold(root, +1);
    try {
        // Recorded before build runs; SourceOf reads it when this copy is itself copied.
        World::SetSource(root, source);
        source->build(root);
        if (ref && original != nullptr) {
            // The original's layout replaces what the builder set, and the position and rotation
            // options below replace that in turn.
            World::CopyLayout(root, *original);
            root.SetActive(original->ActiveSelf());
        }
        if (ref && options.position)
            root.GetTransform().SetPosition(*options.position);
        if (ref && options.rotation)
            root.GetTransform().SetRotation(*options.rotation);
        if (ref && options.beforeWake)
            options.beforeWake(root);
    } catch (...) {
        if (ref) {
            // The hold is dropped and the half-built copy destroyed before the error reaches the
            // caller.
            World::Hold(root, -1);
            World::Get().DestroyNow(root);
        }
        throw;
    }
    if (!ref)
        return root; // the builder destroyed its own copy; it is missing
    World::Hold(root, -1);
    if (root.ActiveInHierarchy())
        World::Get().Wake(root);
    return root;
}

} // namespace

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
    return Instantiate(source, parent, InstantiateOptions{});
}

SceneObject& Instantiate(const Template& source, SceneObject* parent, Vector3 position, Quaternion rotation) {
    InstantiateOptions options;
    options.position = position;
    options.rotation = rotation;
    return Instantiate(source, parent, options);
}

SceneObject& Instantiate(const Template& source, SceneObject* parent, const InstantiateOptions& options) {
    if (source.IsEmpty())
        throw InvalidArgumentError("The template '" + source.name + "' has no builder.", "source");
    // The shared copy of the template lets the object outlive the caller's Template.
    return Build(std::make_shared<Template>(source), source.name + "(Clone)", parent, options, nullptr);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return Instantiate(original, parent, InstantiateOptions{});
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent,
                         const InstantiateOptions& options) {
    if (original.IsDestroyed())
        throw InvalidOperationError("Cannot copy the destroyed object '" + original.Name() + "'.");
    auto source = World::SourceOf(original);
    if (!source || source->IsEmpty())
        throw InvalidOperationError("The object '" + original.Name() +
                                    "' was not built from a template and cannot be copied.");
    // The name grows with each generation: copying "Coin(Clone)" gives "Coin(Clone)(Clone)".
    return Build(source, original.Name() + "(Clone)", parent, options, &original);
}

} // namespace Platform::Engine
