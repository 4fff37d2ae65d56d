// Resources.cpp: resource names checked and mapped onto files under the assets folder.
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <set>

#include "engine/core/EngineContext.h"
#include "engine/core/Errors.h"
#include "engine/core/TextFileSize.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct AssetsFolder {
    fs::path root;
    // What following the links of a path costs is paid once a run: the root's real path, and
    // the folders below it found to be plain folders (no link), by their names below it. The
    // lock keeps both whole should two threads read at once.
    std::optional<fs::path> realRoot;
    std::set<fs::path> plainFolders;
    std::mutex lock;
};

AssetsFolder* FolderNow() { return EngineContext::Current().Find<AssetsFolder>(); }

const fs::path& RootNow() {
    static const fs::path none;
    const AssetsFolder* folder = FolderNow();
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
    AssetsFolder* folder = FolderNow();
    if (!folder) return false;
    std::error_code error;
    const std::lock_guard<std::mutex> held(folder->lock);
    if (!folder->realRoot) {
        fs::path real = fs::canonical(folder->root, error);
        if (error) return false;
        folder->realRoot = std::move(real);
    }
    const fs::path real = fs::canonical(file, error);
    if (error) return false;
    const fs::path& root = *folder->realRoot;
    const auto [stop, unused] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return stop == root.end();
}

// True when every folder between the root and `file` (named below the root as `name`) is a
// plain folder, not a link: then a file there that is no link itself lies inside the root.
bool InPlainFolders(AssetsFolder& folder, const fs::path& name) {
    const std::lock_guard<std::mutex> held(folder.lock);
    fs::path below;
    for (const fs::path& part : name.parent_path()) {
        below /= part;
        if (folder.plainFolders.count(below)) continue;
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(folder.root / below, error))) return false;
        folder.plainFolders.insert(below);
    }
    return true;
}

// True when `file` (`name` below the root) is a file, false when nothing or no file is there;
// a link that leads out of the assets folder is refused.
bool IsFileInside(const fs::path& file, const fs::path& name) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (error || !fs::exists(status)) return false;
    // A link may point anywhere; what the game reads stays in its own folder. A plain file in
    // plain folders is inside without following anything.
    AssetsFolder* folder = FolderNow();
    if (fs::is_regular_file(status) && folder && InPlainFolders(*folder, name)) return true;
    if (!fs::is_regular_file(file, error)) return false;
    if (!StaysInside(file))
        throw ArgumentError("resource file " + Quoted(file) +
                            " is refused: it is a link to a file outside the assets folder");
    return true;
}

// The whole text of the resource file `file`.
std::string ReadResourceText(const fs::path& file) {
    // Read in large pieces (a character at a time is slow in the web build), and held to the
    // cap as it is read: the file may grow after its size was looked at.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff end = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (end >= 0) in.seekg(0);
    const auto size = static_cast<std::uintmax_t>(std::max<std::streamoff>(end, 0));
    if (auto tooLarge = TextFileTooLarge(size))
        throw InvalidOperationError("resource file " + Quoted(file) + " is refused: " + *tooLarge);
    std::string text;
    if (in && end >= 0)
        if (auto tooLarge = ReadLimitedText(in, text, size))
            throw InvalidOperationError("resource file " + Quoted(file) +
                                        " is refused: " + *tooLarge);
    if (end < 0 || !in.is_open() || in.bad())
        throw InvalidOperationError("cannot read resource file " + Quoted(file));
    return text;
}

// The file that `name` stands for, or nothing when none is there.
std::optional<fs::path> FindResourceFile(std::string_view name) {
    Resources::CheckName(name);
    const fs::path& root = RootNow();
    if (root.empty())
        throw InvalidOperationError("no assets folder set: call Resources::SetRoot first");
    for (const char* extension : {".json", ".txt", ""}) {
        fs::path below(name);
        below += extension;
        if (IsFileInside(root / below, below)) return root / below;
    }
    return std::nullopt;
}
}  // namespace

void Resources::SetRoot(fs::path assetsFolder) {
    AssetsFolder& folder = EngineContext::Current().Own<AssetsFolder>();
    const std::lock_guard<std::mutex> held(folder.lock);
    folder.root = std::move(assetsFolder);
    folder.realRoot.reset();
    folder.plainFolders.clear();
}

const fs::path& Resources::Root() { return RootNow(); }

void Resources::CheckName(std::string_view name) {
    if (const char* why = Refusal(name))
        throw ArgumentError("resource name " + Shown(name) + " is refused: " + why);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const std::optional<fs::path> file = FindResourceFile(name);
    if (!file) return std::nullopt;
    return ReadResourceText(*file);
}

bool Resources::Exists(std::string_view name) { return FindResourceFile(name).has_value(); }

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
