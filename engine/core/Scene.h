// Scene.h: a loaded scene (its root objects) and the build list entry it was made from.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SceneObject;

/// One entry of the build list: a scene made in code by its builder.
struct SceneDefinition {
    std::string name;
    std::function<void(Engine&)> build;
};

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }

private:
    friend class Engine;
    friend class SceneObject;
    std::string name_;
    int buildIndex_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

/// The handle of a background scene load; done once the new scene has replaced the old one.
struct SceneLoadOperation {
    std::string sceneName;
    bool isDone = false;
    float progress = 0;
};

}  // namespace engine
