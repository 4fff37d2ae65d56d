// TierFile.cpp: reading the tier file and making its level objects.
#include "game/level/TierFile.h"

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "engine/json/JsonRead.h"
#include "game/level/MapLoader.h"
#include "game/level/MapsTiers.h"

namespace slipway {

using engine::Json;

namespace {
// Turns the text of a tier file into a tier of playable levels in two passes: ReadTierFile checks
// the JSON and yields plain entries, then LoadTier gives each entry a MapLoader inside a
// LevelObject. The whole list is parsed before the first loader is made, so a bad entry anywhere
// stops the load early. Damaged content is reported as a ParseError and an absent file as an
// ArgumentError, both naming the file.
int32_t EntryInt(const Json& object, const std::string& key, const std::string& where) {
    const Json* v = engine::FindMember(object, key);
    if (!v || !v->is_number_integer())
        throw engine::ParseError(where + ": \"" + key + "\" must be an integer");
    // An integer in the JSON may be wider than 32 bits, so the narrowing is checked apart from the
    // type: 3000000000 is an integer but does not fit.
    const std::optional<int32_t> n = engine::IntegerAs<int32_t>(*v);
    if (!n) throw engine::ParseError(where + ": \"" + key + "\" is out of range");
    return *n;
}
}  // namespace

std::vector<TierEntry> ReadTierFile(const std::string& text, const std::string& fileName) {
    Json root;
    try {
        root = engine::ParseJson(text);
    } catch (const engine::JsonParseError& error) {
        throw engine::ParseError("tier file '" + fileName + "': not valid JSON (" + error.reason() +
                                 ")");
    }
    const Json* levels = engine::FindMember(root, "levels");
    if (!levels || !levels->is_array())
        throw engine::ParseError("tier file '" + fileName +
                                 "': expected an object with a \"levels\" array");
    std::vector<TierEntry> entries;
    for (size_t i = 0; i < levels->size(); ++i) {
        const Json& e = (*levels)[i];
        // Counted from 1 for a human reader: i = 0 is reported as entry 1.
        const std::string where = "tier file '" + fileName + "', entry " + std::to_string(i + 1);
        if (!e.is_object()) throw engine::ParseError(where + ": not an object");
        const Json* mapMember = engine::FindMember(e, "map");
        const std::string* map = mapMember ? engine::TextOf(*mapMember) : nullptr;
        if (!map || map->empty())
            throw engine::ParseError(where + ": \"map\" must be a resource name");
        // A refused name is rethrown as a ParseError, so it reaches the level author with its
        // entry number like other damage in the file.
        try {
            engine::Resources::CheckName(*map);
        } catch (const engine::ArgumentError& refused) {
            throw engine::ParseError(where + ": \"map\": " + refused.what());
        }
        const Json* spawn = engine::FindMember(e, "spawn");
        if (!spawn || !spawn->is_object())
            throw engine::ParseError(where + ": \"spawn\" must be an object {x, y}");
        // Braced values are evaluated left to right, so with several bad numbers the error names
        // the first of x, y, maxSteps.
        TierEntry entry{
            *map,
            {EntryInt(*spawn, "x", where + ", spawn"), EntryInt(*spawn, "y", where + ", spawn")},
            EntryInt(e, "maxSteps", where)};
        entries.push_back(std::move(entry));
    }
    // An empty "levels" array is accepted and gives no entries, so LoadTier then adds no levels.
    return entries;
}

std::string TierResourceName(int tier) { return "Data/Tiers/tier" + std::to_string(tier); }

std::string LevelResourceName(int32_t number) {
    return "Data/StreamingAssets/JSONMaps/level" + std::to_string(number);
}

// One missing level file stops the whole load: the tier being built is dropped with the exception,
// so a caller never gets part of one.
std::shared_ptr<MapsTiers> LoadTier(const std::string& tierResource) {
    std::optional<std::string> text = engine::Resources::LoadText(tierResource);
    if (!text)
        throw engine::ArgumentError("tier file '" + tierResource + "' not found under " +
                                    engine::Resources::Root().string());
    // Errors name the file on disk, so a level author can find it.
    const auto shown = [](const std::string& resource) {
        return (engine::Resources::Root() / resource).string();
    };
    auto tier = std::make_shared<MapsTiers>();
    int number = 0;
    for (const TierEntry& entry : ReadTierFile(*text, shown(tierResource))) {
        ++number;
        // Each level file is looked for now and read when the level is first played: reading
        // all of them held the web page's start-up up.
        if (!engine::Resources::Exists(entry.map))
            throw engine::ArgumentError("tier file '" + shown(tierResource) + "', entry " +
                                        std::to_string(number) + ": level file '" +
                                        shown(entry.map) + "' not found");
        auto loader = std::make_shared<MapLoader>();
        // MapResource takes the name relative to the resource root, MapJsonName the same name
        // joined to that root.
        loader->MapResource = entry.map;
        loader->MapJsonName = shown(entry.map);
        loader->spawnPoint = entry.spawn;
        loader->MaxSteps = entry.maxSteps;
        // Pushed in file order, so entry n lands n - 1 places after the first.
        tier->mapLoaders.push_back(std::make_shared<LevelObject>(LevelObject{entry.map, loader}));
    }
    return tier;
}

}  // namespace slipway
