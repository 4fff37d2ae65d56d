// CheckCommand.cpp: `slipway-levels check [--assets DIR]`: every level of tier 0 against the
// shipping rules.
#include <cstdio>
#include <map>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "game/level/LevelCheck.h"
#include "game/level/TierFile.h"
#include "tools/slipway-levels/Commands.h"
#include "tools/slipway-levels/LevelFiles.h"
#include "tools/slipway-levels/StepsText.h"

namespace slipway {

namespace {

std::string Row(int32_t number, const std::string& size, const std::string& coins,
                const std::string& deadly, const LevelReport* report, const std::string& maxSteps,
                const std::string& verdict) {
    char line[160];
    auto steps = [&](int32_t stars) {
        return report ? StepsText(report->minSteps[stars - 1]) : "-";
    };
    std::snprintf(line, sizeof line, "%3d  %-6s %5s %6s %4s %4s %4s %8s  ", number, size.c_str(),
                  coins.c_str(), deadly.c_str(), steps(3).c_str(), steps(2).c_str(),
                  steps(1).c_str(), maxSteps.c_str());
    return line + verdict + "\n";
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
    return text;
}

}  // namespace

int RunCheck(const CheckOptions& options, std::ostream& out) {
    const std::filesystem::path assets = engine::Resources::FindAssetsFolder(options.assets);
    engine::Resources::SetRoot(assets);  // the files are read as the game reads them
    const std::string tierName = TierResourceName(0);
    const std::vector<TierEntry> entries = ReadTierFile(ReadResource(tierName), tierName);

    out << "  #  size   coins deadly   3*   2*   1* maxSteps  verdict\n";
    int32_t bad = 0;
    std::map<Board, int32_t> seen;  // each board and the first level that has it
    for (size_t i = 0; i < entries.size(); ++i) {
        const TierEntry& entry = entries[i];
        const int32_t number = static_cast<int32_t>(i) + 1;
        const std::string maxSteps = std::to_string(entry.maxSteps);
        LevelFile file;
        try {
            file = ReadLevelText(ReadResource(entry.map), entry.map);
        } catch (const engine::EngineError& error) {
            ++bad;
            out << Row(number, "?", "-", "-", nullptr, maxSteps,
                       std::string("BAD: cannot be read: ") + error.what());
            continue;
        }
        LevelReport report = CheckLevel(file.board, entry.spawn, entry.maxSteps);
        // The menu draws level n's preview from the file named for n: they must be the same.
        if (entry.map != LevelResourceName(number))
            report.problems.push_back("the entry names '" + entry.map + "', not '" +
                                      LevelResourceName(number) +
                                      "', which the menu's preview shows");
        if (file.mapName.empty()) report.problems.push_back("no \"MapName\"");
        if (file.rowsDeclared != report.rows) {
            report.problems.push_back("\"Columns\" says " + std::to_string(file.rowsDeclared) +
                                      " rows but \"Values\" make " + std::to_string(report.rows));
        }
        const auto [first, added] = seen.emplace(file.board, number);
        if (!added)
            report.problems.push_back("the same board as level " + std::to_string(first->second));
        if (!report.Passed()) ++bad;
        out << Row(number, std::to_string(report.columns) + "x" + std::to_string(report.rows),
                   std::to_string(report.coins), std::to_string(report.deadly), &report, maxSteps,
                   report.Passed() ? "ok" : "BAD: " + Joined(report.problems));
    }
    out << entries.size() << " levels, " << bad << " cannot ship\n";
    return bad == 0 ? 0 : 1;
}

}  // namespace slipway
