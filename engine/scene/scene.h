#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: its name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    // Live roots in order.
    std::vector<SceneObject*> GetRootObjects() const;
    int rootCount() const { return static_cast<int>(GetRootObjects().size()); }

private:
    friend class World;
    friend class SceneObject;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace engine
