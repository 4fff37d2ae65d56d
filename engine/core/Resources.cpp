// Resources.cpp: resource names checked and mapped onto files under the assets folder.
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>

#include "engine/core/EngineContext.h"
#include "engine/core/Errors.h"
#include "engine/core/TextFileSize.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct AssetsFolder {
    fs::path root;
};

const fs::path& RootNow() {
    static const fs::path none;
    const AssetsFolder* folder = EngineContext::Current().Find<AssetsFolder>();
    return folder ? folder->root : none;
}

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// The name as the message shows it: quoted, a NUL spelled out so the text stays printable.
std::string Shown(std::string_view name) {
    std::string out = "\"";
    for (char c : name) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return out + "\"";
}

// Why a name may not be used, or nullptr when it may: a name must stay below the root.
const char* Refusal(std::string_view name) {
    if (name.empty()) return "it is empty";
    if (name.find('\0') != std::string_view::npos) return "it holds a NUL character";
    if (name.find('\\') != std::string_view::npos) return "it holds a backslash; names use '/'";
    if (name.front() == '/') return "it is an absolute path";
    for (const auto& part : fs::path(name))
        if (part == "..") return "it holds a \"..\" part";
    return nullptr;
}

// True when `file`, with every link in it followed, is still inside the assets folder.
bool StaysInside(const fs::path& file) {
    std::error_code error;
    const fs::path real = fs::canonical(file, error);
    if (error) return false;
    const fs::path root = fs::canonical(RootNow(), error);
    if (error) return false;
    const auto [stop, unused] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return stop == root.end();
}

std::optional<std::string> ReadIfFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    // A link may point anywhere; what the game reads stays in its own folder.
    if (!StaysInside(file))
        throw ArgumentError("resource file " + Quoted(file) +
                            " is refused: it is a link to a file outside the assets folder");
    // Read in large pieces (a character at a time is slow in the web build), and held to the
    // cap as it is read: the file may grow after its size was looked at.
    const auto size = fs::file_size(file, error);
    if (auto tooLarge = error ? std::nullopt : TextFileTooLarge(size))
        throw InvalidOperationError("resource file " + Quoted(file) + " is refused: " + *tooLarge);
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in && !error)
        if (auto tooLarge = ReadLimitedText(in, text))
            throw InvalidOperationError("resource file " + Quoted(file) +
                                        " is refused: " + *tooLarge);
    if (error || !in.is_open() || in.bad())
        throw InvalidOperationError("cannot read resource file " + Quoted(file));
    return text;
}
}  // namespace

void Resources::SetRoot(fs::path assetsFolder) {
    EngineContext::Current().Own<AssetsFolder>().root = std::move(assetsFolder);
}

const fs::path& Resources::Root() { return RootNow(); }

void Resources::CheckName(std::string_view name) {
    if (const char* why = Refusal(name))
        throw ArgumentError("resource name " + Shown(name) + " is refused: " + why);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    CheckName(name);
    const fs::path& root = RootNow();
    if (root.empty())
        throw InvalidOperationError("no assets folder set: call Resources::SetRoot first");
    const fs::path base = root / fs::path(name);
    for (const char* extension : {".json", ".txt", ""}) {
        fs::path file = base;
        file += extension;
        if (auto text = ReadIfFile(file)) return text;
    }
    return std::nullopt;
}

fs::path Resources::FindAssetsFolder(const std::optional<std::string>& assetsFlag) {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error && !assetsFlag)
        throw ArgumentError("cannot find the running program (/proc/self/exe: " + error.message() +
                            "); pass --assets DIR");
    return FindAssetsFolder(assetsFlag, executable);
}

fs::path Resources::FindAssetsFolder(const std::optional<std::string>& assetsFlag,
                                     const fs::path& executable) {
    std::error_code error;
    if (assetsFlag) {
        fs::path given = fs::absolute(*assetsFlag, error);
        if (error || !fs::is_directory(given, error))
            throw ArgumentError("--assets " + Quoted(*assetsFlag) + " is not a folder");
        return given;
    }
    const fs::path beside = executable.parent_path() / "assets";
    const fs::path installed =
        (executable.parent_path() / ".." / "share" / "slipway" / "assets").lexically_normal();
    for (const fs::path& candidate : {beside, installed})
        if (fs::is_directory(candidate, error)) return candidate;
    throw ArgumentError("no assets folder: looked for " + Quoted(beside) + " and " +
                        Quoted(installed) + "; pass --assets DIR");
}

}  // namespace engine
