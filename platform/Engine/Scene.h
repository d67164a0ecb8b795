#pragma once
// Scene: one loaded scene and the root objects it owns. The scene manager owns scenes; a
// reference to one is good until the next scene load.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {

class SceneObject;
class Transform;

namespace Detail {
class World;
}

class Scene {
public:
    Scene(std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    // Live root objects in order.
    std::vector<SceneObject*> GetRootObjects() const;
    std::size_t RootCount() const;

    bool operator==(const Scene& other) const { return handle_ == other.handle_; }

private:
    friend class SceneObject;
    friend class Transform;
    friend class SceneManager;
    friend class Detail::World;

    std::string name_;
    int handle_;
    bool loaded_ = true;
    bool building_ = false; // objects of a scene being built wake when the builder is done
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

} // namespace Platform::Engine
