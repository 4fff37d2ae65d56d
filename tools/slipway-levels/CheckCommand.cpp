// CheckCommand.cpp: `slipway-levels check [--assets DIR] [--json]`: every level of tier 0 against
// the shipping rules, with its difficulty.
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "game/level/BoardSymmetry.h"
#include "game/level/DifficultyRise.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelDifficulty.h"
#include "game/level/Solver.h"
#include "game/level/TierFile.h"
#include "tools/slipway-levels/Commands.h"
#include "tools/slipway-levels/LevelFiles.h"
#include "tools/slipway-levels/StepsText.h"

namespace slipway {

namespace {

// One level as the check found it.
struct CheckedLevel {
    int32_t number = 0;
    int32_t maxSteps = 0;
    std::optional<LevelReport> report;  // nothing when the file cannot be read
    std::optional<LevelDifficulty> difficulty;
    std::vector<std::string> problems;

    bool Passed() const { return problems.empty(); }
};

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
    return text;
}

std::string DifficultyText(const CheckedLevel& level) {
    if (!level.difficulty) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", level.difficulty->difficulty);
    return text;
}

std::string Row(const CheckedLevel& level) {
    const LevelReport* report = level.report ? &*level.report : nullptr;
    // A figure of the report, "-" when the file could not be read.
    const auto text = [&](auto figure) {
        return report ? std::to_string(figure(*report)) : std::string("-");
    };
    const auto steps = [&](int32_t stars) {
        return report ? StepsText(report->minSteps[stars - 1]) : "-";
    };
    const std::string size =
        report ? std::to_string(report->columns) + "x" + std::to_string(report->rows) : "?";
    char line[160];
    std::snprintf(line, sizeof line, "%3d  %-6s %5s %6s %4s %4s %4s %8s %10s  ", level.number,
                  size.c_str(), text([](const LevelReport& r) { return r.coins; }).c_str(),
                  text([](const LevelReport& r) { return r.deadly; }).c_str(), steps(3).c_str(),
                  steps(2).c_str(), steps(1).c_str(), std::to_string(level.maxSteps).c_str(),
                  DifficultyText(level).c_str());
    return line + (level.Passed() ? std::string("ok") : "BAD: " + Joined(level.problems)) + "\n";
}

engine::Json JsonRow(const CheckedLevel& level) {
    const LevelReport* report = level.report ? &*level.report : nullptr;
    // A figure of the report, null when the file could not be read.
    const auto figure = [&](auto get) {
        return report ? engine::Json(get(*report)) : engine::Json(nullptr);
    };
    engine::Json row = {{"level", level.number}, {"ok", level.Passed()}};
    row["width"] = figure([](const LevelReport& r) { return r.columns; });
    row["height"] = figure([](const LevelReport& r) { return r.rows; });
    row["coins"] = figure([](const LevelReport& r) { return r.coins; });
    row["deadly"] = figure([](const LevelReport& r) { return r.deadly; });
    row["bestSteps"] = report ? engine::OrNull(report->minSteps[2]) : nullptr;
    row["difficulty"] = level.difficulty ? engine::Json(level.difficulty->difficulty) : nullptr;
    row["problems"] = level.problems;
    return row;
}

// Whether the pack gets harder as it goes on: printed under the table when every level is rated.
std::string RiseText(const std::vector<CheckedLevel>& levels) {
    std::vector<double> difficulties;
    for (const CheckedLevel& level : levels) {
        if (!level.difficulty) return "";
        difficulties.push_back(level.difficulty->difficulty);
    }
    const std::optional<double> rho = SpearmanRho(difficulties);
    if (!rho || difficulties.size() < 4) return "";
    const std::array<double, 4> quarters = QuarterMeans(difficulties);
    char text[200];
    std::snprintf(text, sizeof text,
                  "difficulty by level number: Spearman's rho %.3f; quarter means %.2f, %.2f, "
                  "%.2f, %.2f\n",
                  *rho, quarters[0], quarters[1], quarters[2], quarters[3]);
    return text;
}

}  // namespace

int RunCheck(const CheckOptions& options, std::ostream& out) {
    const std::filesystem::path assets = engine::Resources::FindAssetsFolder(options.assets);
    engine::Resources::SetRoot(assets);  // the files are read as the game reads them
    const std::string tierName = TierResourceName(0);
    const std::vector<TierEntry> entries = ReadTierFile(ReadResource(tierName), tierName);

    std::vector<CheckedLevel> levels;
    // Each board, as the least of its turns and mirrorings: the first level that has it, and how.
    std::map<Board, std::pair<int32_t, Board>> seen;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TierEntry& entry = entries[i];
        CheckedLevel& level = levels.emplace_back();
        level.number = static_cast<int32_t>(i) + 1;
        level.maxSteps = entry.maxSteps;
        LevelFile file;
        try {
            file = ReadLevelText(ReadResource(entry.map), entry.map);
        } catch (const engine::EngineError& error) {
            level.problems.push_back(std::string("cannot be read: ") + error.what());
            continue;
        }
        LevelReport& report =
            level.report.emplace(CheckLevel(file.board, entry.spawn, entry.maxSteps));
        level.problems = report.problems;
        // The menu draws level n's preview from the file named for n: they must be the same.
        if (entry.map != LevelResourceName(level.number))
            level.problems.push_back("the entry names '" + entry.map + "', not '" +
                                     LevelResourceName(level.number) +
                                     "', which the menu's preview shows");
        if (file.mapName.empty()) level.problems.push_back("no \"MapName\"");
        if (file.rowsDeclared != report.rows) {
            level.problems.push_back("\"Columns\" says " + std::to_string(file.rowsDeclared) +
                                     " rows but \"Values\" make " + std::to_string(report.rows));
        }
        // A board turned or mirrored is the same puzzle, and its preview the same picture turned.
        const auto [first, added] =
            seen.emplace(CanonicalBoard(file.board), std::make_pair(level.number, file.board));
        if (!added) {
            const auto& [number, board] = first->second;
            level.problems.push_back("the same board as level " + std::to_string(number) +
                                     (board == file.board ? "" : ", turned or mirrored"));
        }
        if (report.minSteps[2]) level.difficulty = RateDifficulty(file.board, entry.spawn);
    }

    int32_t bad = 0;
    for (const CheckedLevel& level : levels) bad += level.Passed() ? 0 : 1;
    if (options.json) {
        engine::Json rows = engine::Json::array();
        for (const CheckedLevel& level : levels) rows.push_back(JsonRow(level));
        out << engine::Json{{"levels", rows}}.dump() << "\n";
    } else {
        out << "  #  size   coins deadly   3*   2*   1* maxSteps difficulty  verdict\n";
        for (const CheckedLevel& level : levels) out << Row(level);
        out << RiseText(levels);
        out << entries.size() << " levels, " << bad << " cannot ship\n";
    }
    return bad == 0 ? 0 : 1;
}

}  // namespace slipway
