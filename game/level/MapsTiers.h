// MapsTiers.h: one tier of levels, an ordered list of level objects (designer data).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace slipway {

class MapLoader;

/// A designer-made level object: a template object that may carry a MapLoader.
struct LevelObject {
    std::string name;
    std::shared_ptr<MapLoader> loader;  // absent when the object carries none
};

class MapsTiers {
public:
    std::vector<std::shared_ptr<LevelObject>> mapLoaders;

    /// The MapLoader of each entry, same order and length; an entry without one is an empty slot.
    std::vector<std::shared_ptr<MapLoader>> maps() const {
        std::vector<std::shared_ptr<MapLoader>> loaders;
        loaders.reserve(mapLoaders.size());
        for (auto& entry : mapLoaders) loaders.push_back(entry ? entry->loader : nullptr);
        return loaders;
    }
};

}  // namespace slipway
