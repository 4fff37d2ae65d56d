// PrivateFiles.cpp: folders made 0700 and files made 0600, whatever the umask allows; links
// refused.
#include "engine/core/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {
namespace fs = std::filesystem;
namespace {
// Creates and opens files through POSIX calls, so that the mode and the link rule are part of the
// call that makes the file. AppendToPrivateFile goes through OpenPrivateFile, and a failure
// travels in errno until LastError copies it into an error_code, which must happen before another
// call can overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }
}  // namespace

void CreatePrivateFolder(const fs::path& folder, std::error_code& error) {
    error.clear();
    std::vector<fs::path> missing;
    // Collects from the deepest folder up, so the second loop runs in reverse: with only /a there,
    // /a/b/c gives c then b, and b is made first.
    for (fs::path at = folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
        missing.push_back(at);
        // The parent of a root path is itself, so the walk would otherwise never end.
        if (at == at.parent_path()) break;
    }
    // A failed look at a folder doesn't count; mkdir decides what is reported.
    error.clear();
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // Two games starting together may both make it; the second finds it there.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            error = LastError();
            return;
        }
    }
}

void CreatePrivateFile(const fs::path& file, std::error_code& error) {
    error.clear();
    // O_EXCL never follows a link: a link there, even a dangling one, is "already there".
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EEXIST) {
        error = LastError();
    } else if (IsSymbolicLink(file)) {
        // EEXIST covers plain files and links alike, so only the extra look above tells them
        // apart.
        error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    }
}

std::FILE* OpenPrivateFile(const fs::path& file, const char* mode) {
    int flags = O_CLOEXEC | O_CREAT | O_NOFOLLOW;
    switch (mode[0]) {
        case 'w': flags |= O_WRONLY | O_TRUNC; break;
        case 'a': flags |= O_WRONLY | O_APPEND; break;
        default: errno = EINVAL; return nullptr;
    }
    // O_EXCL guarantees a new file, which leaves nothing to truncate.
    if (std::strchr(mode, 'x')) flags = (flags & ~O_TRUNC) | O_EXCL;
    const int fd = ::open(file.c_str(), flags, 0600);
    if (fd < 0) return nullptr;
    std::FILE* stream = ::fdopen(fd, mode[0] == 'a' ? "ab" : "wb");
    // Without a stream to own it, the descriptor would leak.
    if (!stream) ::close(fd);
    return stream;
}

bool AppendToPrivateFile(const fs::path& file, std::string_view text, std::error_code& error) {
    error.clear();
    std::FILE* stream = OpenPrivateFile(file, "ab");
    if (!stream) {
        error = LastError();
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // An error_code holding 0 would read as success, hence the fallback.
    if (!written) error = errno ? LastError() : std::make_error_code(std::errc::io_error);
    // Buffered text may reach the file only here, so a full disk can first show now; an earlier
    // error is kept.
    if (std::fclose(stream) != 0 && !error) error = LastError();
    return !error;
}

bool AppendToPrivateFile(const fs::path& file, std::string_view text) {
    std::error_code ignored;
    return AppendToPrivateFile(file, text, ignored);
}

bool IsSymbolicLink(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::string PrivateFileProblem(const std::error_code& error) {
    if (error == std::errc::too_many_symbolic_link_levels)
        return "it is a symbolic link, and the game writes its files only as plain files of its "
               "data folder";
    return error.message();
}

}  // namespace engine
