// EditorWords.cpp: the author's words for cells, problems and what a change took away.
#include "game/editor/EditorWords.h"

#include <algorithm>
#include <vector>

#include "game/level/Board.h"

namespace slipway {
namespace {

// Turns cell codes and the level check's problem strings into wording for the author. The kind
// table serves both KindOf and Listed through NameOf; road is left out of it, so each of them
// handles road before looking a code up. ForTheAuthor matches on the exact text of a problem, so
// its conditions must change together with the wording of the check.
constexpr std::pair<int32_t, const char*> kKinds[] = {
    {Coin, "coin"}, {kDeadlyCode, "deadly cell"}, {Wall, "wall"}, {Exit, "exit"}};

const char* NameOf(int32_t code) {
    for (const auto& [kind, name] : kKinds)
        if (kind == code) return name;
    return nullptr;
}

}  // namespace

std::string Place(engine::GridPoint at) {
    return "(" + std::to_string(at.x) + "," + std::to_string(at.y) + ")";
}

std::string KindOf(int32_t code) {
    if (code == Road) return "road";
    if (const char* name = NameOf(code)) return std::string(code == Exit ? "the " : "a ") + name;
    return "the code " + std::to_string(code) + ", which is no kind of cell";
}

std::string ForTheAuthor(const std::string& problem, const LevelAnalysis& analysis) {
    // Must come before the suffix test below, which "0 exits, not exactly one" would also pass.
    if (problem == "0 exits, not exactly one") return "Add an exit on the border (5 picks it).";
    if (problem.ends_with(" exits, not exactly one"))
        return "There are " + problem.substr(0, problem.find(' ')) +
               " exits: a level has exactly one.";
    // The cell is cut out of the problem from "(" through ")", the + 1 keeping the closing
    // bracket: "(3,2)" comes out whole.
    if (problem.find(" is not on the border") != std::string::npos)
        return "The exit must be on the border of the board: " +
               problem.substr(problem.find('('), problem.find(')') - problem.find('(') + 1) +
               " is inside.";
    if (problem.ends_with(" is on a wall")) return "The ball starts on a wall: place it on road.";
    if (problem.ends_with(" is not on open road"))
        return "The ball must start on plain road, not on a coin, the exit or a deadly cell.";
    if (problem == "cannot be won") return "No move list wins this level yet.";
    if (problem == "3 stars cannot be reached") {
        if (!analysis.unreachableCoins.empty())
            return "3 stars cannot be reached: no road takes the coin at " +
                   Place(analysis.unreachableCoins[0]) + ".";
        return "3 stars cannot be reached: no road takes every coin and then leaves.";
    }
    // A problem with no wording of its own is still shown, with a capital first letter and a full
    // stop.
    std::string said = problem;
    if (!said.empty() && said[0] >= 'a' && said[0] <= 'z')
        said[0] = static_cast<char>(said[0] - 'a' + 'A');
    return said + ".";
}

std::string Listed(const std::map<int32_t, int>& countsByCode) {
    std::vector<std::string> parts;
    int others = 0;
    // The map iterates by ascending code, which fixes the order of the parts; unknown codes are
    // summed into one part at the end.
    for (const auto& [code, count] : countsByCode) {
        if (code == Road) continue;
        const char* name = NameOf(code);
        if (!name) {
            others += count;
            continue;
        }
        parts.push_back(std::to_string(count) + " " + name + (count == 1 ? "" : "s"));
    }
    if (others)
        parts.push_back(std::to_string(others) + " cell" + (others == 1 ? "" : "s") +
                        " of unknown codes");
    std::string text;
    // Three parts join as "A, B and C", two as "A and B"; with none, as for a map holding only
    // road, the text stays empty.
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

}  // namespace slipway
