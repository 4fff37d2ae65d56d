// LevelsDBController.cpp: completing levels, and the stored JSON form of the progress records.
#include "game/level/LevelsDBController.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/EngineValue.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/json/ObjectJson.h"
#include "engine/store/PlayerPrefs.h"
#include "game/level/DamagedSaveCopy.h"

namespace slipway {
namespace {

// Where a damaged save is kept: chosen per engine, as the preference store is.
struct SavesFolder;
engine::EngineValue<std::filesystem::path, SavesFolder> g_dataFolder;

// The stored text as the field serializer reads it: the list stays absent when the text has no
// "levels" member, so that LoadDb can leave the records be.
struct StoredLevels {
    std::optional<std::vector<Level>> levels;
};
constexpr auto Describe(engine::Type<StoredLevels>) {
    return engine::Record<StoredLevels>("LevelsDB", engine::Field("levels", &StoredLevels::levels));
}

// Raised while reading the stored text; the message says what is wrong with it.
struct BadShape : engine::ParseError {
    using engine::ParseError::ParseError;
};

// Like every record the field serializer reads: members that are missing keep a new record's
// values, unknown members are ignored, a member of the wrong type spoils the whole text.
// Throws BadShape. Stars are read into 0 to 3, the ratings the game gives.
std::optional<std::vector<Level>> ReadLevels(const std::string& text) {
    StoredLevels stored;
    try {
        engine::ReadJsonInto(text, stored);
    } catch (const engine::ParseError& error) {
        throw BadShape(error.what());
    }
    if (stored.levels)
        for (Level& level : *stored.levels) {
            const int32_t stars = std::clamp(level.stars, 0, kMostStars);
            if (stars == level.stars) continue;
            engine::Log::Warning(std::string("\"") + LevelsDBController::kSaveKey +
                                 "\": the record of level " + std::to_string(level.index) +
                                 " holds " + std::to_string(level.stars) + " stars; read as " +
                                 std::to_string(stars));
            level.stars = stars;
        }
    return stored.levels;
}

// Reports damaged stored text and keeps a copy of it: the records in memory are not touched.
void ReportDamage(const std::string& text, const std::string& what) {
    std::string line = std::string("\"") + LevelsDBController::kSaveKey + "\" cannot be read (" +
                       what + "); the level records are left as they were";
    const std::filesystem::path folder = g_dataFolder;
    if (!text.empty() && !folder.empty()) line += "; " + KeepDamagedSave(folder, text);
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
    }
    return std::nullopt;
}

}  // namespace

void LevelsDBController::SetDataFolder(std::filesystem::path folder) {
    g_dataFolder = std::move(folder);
}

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

std::string LevelsDBController::ToJson(const LevelsDB& db) { return engine::WriteJson(db); }

void LevelsDBController::SaveDB(LevelsDB& db) {
    // Another game on the same data folder may save between the read and the write.
    engine::PlayerPrefs::Atomically([&db] {
        MergeStored(db);
        engine::PlayerPrefs::SetString(kSaveKey, ToJson(db));
    });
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
    std::vector<Level> all = levels;
    all.insert(all.end(), db.levels.begin(), db.levels.end());
    levels = std::move(all);
}

void LevelsDBController::ClearAll(LevelsDB& db) { db.levels = std::vector<Level>(); }

}  // namespace slipway
