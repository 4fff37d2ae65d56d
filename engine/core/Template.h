// Template.h: a template object, a builder that makes a fresh object tree each time it is cloned.
#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

/// Cloning runs `build` on a new object, so references made inside a clone point into that clone.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
