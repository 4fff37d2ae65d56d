// LevelsDBController.cpp: completing levels, and the stored JSON form of the progress records.
#include "game/level/LevelsDBController.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/level/DamagedSaveCopy.h"

namespace slipway {
namespace {

std::filesystem::path& DataFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Raised while reading the stored text; the message says what is wrong with it.
struct BadShape : engine::ParseError {
    using engine::ParseError::ParseError;
};

int32_t ReadInt(const nlohmann::json& value, const char* member, size_t position) {
    const bool fits = value.is_number_integer() &&
                      (value.is_number_unsigned() ? value.get<uint64_t>() <= INT32_MAX
                                                  : value.get<int64_t>() >= INT32_MIN &&
                                                        value.get<int64_t>() <= INT32_MAX);
    if (!fits)
        throw BadShape("record " + std::to_string(position) + " member \"" + member +
                       "\" is not a 32-bit integer");
    return value.get<int32_t>();
}

bool ReadBool(const nlohmann::json& value, const char* member, size_t position) {
    if (!value.is_boolean())
        throw BadShape("record " + std::to_string(position) + " member \"" + member +
                       "\" is not true or false");
    return value.get<bool>();
}

// Like the engine's field serializer: members that are missing keep a new record's values,
// unknown members are ignored, a member of the wrong type spoils the whole text.
Level ReadLevel(const nlohmann::json& record, size_t position) {
    if (!record.is_object()) throw BadShape("record " + std::to_string(position) + " is not an object");
    Level level;
    if (auto it = record.find("index"); it != record.end()) level.index = ReadInt(*it, "index", position);
    if (auto it = record.find("isComplete"); it != record.end())
        level.isComplete = ReadBool(*it, "isComplete", position);
    if (auto it = record.find("isLocked"); it != record.end())
        level.isLocked = ReadBool(*it, "isLocked", position);
    if (auto it = record.find("stars"); it != record.end()) level.stars = ReadInt(*it, "stars", position);
    return level;
}

// The records of `text`, or nothing when it has no "levels" member. Throws BadShape.
std::optional<std::vector<Level>> ReadLevels(const std::string& text) {
    if (text.empty()) throw BadShape("the text is empty");
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw BadShape(std::string("not JSON: ") + error.what());
    }
    if (!root.is_object()) throw BadShape("the text is not a JSON object");
    auto found = root.find("levels");
    if (found == root.end()) return std::nullopt;
    if (!found->is_array()) throw BadShape("\"levels\" is not an array");
    std::vector<Level> levels;
    levels.reserve(found->size());
    for (size_t p = 0; p < found->size(); ++p) levels.push_back(ReadLevel((*found)[p], p));
    return levels;
}

// Reports damaged stored text and keeps a copy of it: the records in memory are not touched.
void ReportDamage(const std::string& text, const std::string& what) {
    std::string line = std::string("\"") + LevelsDBController::kSaveKey + "\" cannot be read (" +
                       what + "); the level records are left as they were";
    if (!text.empty() && !DataFolder().empty()) line += "; " + KeepDamagedSave(DataFolder(), text);
    engine::Log::Error(line);
}

// The records stored under "LastSave"; nothing when it has no "levels" member, or when the
// text is damaged.
std::optional<std::vector<Level>> ReadStored() {
    const std::string text = engine::PlayerPrefs::GetString(LevelsDBController::kSaveKey);
    try {
        return ReadLevels(text);
    } catch (const BadShape& error) {
        ReportDamage(text, error.what());
    } catch (const nlohmann::json::exception& error) {
        // JSON that the library cannot hold, such as a number out of its range.
        ReportDamage(text, std::string("JSON that cannot be read: ") + error.what());
    }
    return std::nullopt;
}

}  // namespace

std::vector<Level> LevelsDBController::levels;

void LevelsDBController::SetDataFolder(std::filesystem::path folder) { DataFolder() = std::move(folder); }

void LevelsDBController::CompleteLevel(int32_t index, int32_t stars, LevelsDB& db) {
    if (index < 0)
        throw engine::IndexOutOfRangeError("CompleteLevel: level index " + std::to_string(index) +
                                           " is negative");
    const auto position = static_cast<size_t>(index);
    if (position >= db.levels.size()) {
        // The menu had not made this level's record yet: make the records it would have made.
        engine::Log::Warning("CompleteLevel: no record for level index " + std::to_string(index) +
                             "; adding records up to it");
        AddMissingRecords(db, index + 1);
    }
    Level& level = db.levels[position];
    level.isComplete = true;
    level.isLocked = false;
    if (level.stars < stars) level.stars = stars;
    SaveDB(db);
}

std::string LevelsDBController::ToJson(const LevelsDB& db) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const Level& level : db.levels)
        records.push_back({{"index", level.index},
                           {"isComplete", level.isComplete},
                           {"isLocked", level.isLocked},
                           {"stars", level.stars}});
    nlohmann::ordered_json root;
    root["levels"] = std::move(records);
    return root.dump();
}

void LevelsDBController::SaveDB(LevelsDB& db) {
    MergeStored(db);
    engine::PlayerPrefs::SetString(kSaveKey, ToJson(db));
}

void LevelsDBController::LoadDb(LevelsDB& db) {
    if (auto stored = ReadStored()) db.levels = std::move(*stored);
}

void LevelsDBController::MergeStored(LevelsDB& db) {
    std::optional<std::vector<Level>> stored;
    if (engine::PlayerPrefs::HasKey(kSaveKey)) stored = ReadStored();
    db.levels = Merge(db.levels, stored.value_or(std::vector<Level>()));
}

std::vector<Level> LevelsDBController::Merge(const std::vector<Level>& mine,
                                             const std::vector<Level>& stored) {
    std::vector<Level> merged = mine.size() >= stored.size() ? mine : stored;
    const size_t common = std::min(mine.size(), stored.size());
    for (size_t p = 0; p < common; ++p) {
        const Level &a = mine[p], &b = stored[p];
        Level& level = merged[p];
        level.index = a.index;
        level.isComplete = a.isComplete || b.isComplete;
        level.stars = std::max(a.stars, b.stars);
        level.isLocked = a.isLocked && b.isLocked;
    }
    for (Level& level : merged) level.isLocked = level.isLocked && !level.isComplete;
    return merged;
}

void LevelsDBController::AddMissingRecords(LevelsDB& db, int32_t levelCount) {
    for (auto p = static_cast<int32_t>(db.levels.size()); p < levelCount; ++p)
        db.levels.push_back(Level{p + 1, false, p != 0, 0});
}

void LevelsDBController::Refresh(LevelsDB& db, int32_t levelCount) {
    MergeStored(db);
    AddMissingRecords(db, levelCount);
}

void LevelsDBController::Load(const LevelsDB& db) {
    levels.insert(levels.end(), db.levels.begin(), db.levels.end());
}

void LevelsDBController::ClearAll(LevelsDB& db) { db.levels = std::vector<Level>(); }

}  // namespace slipway
