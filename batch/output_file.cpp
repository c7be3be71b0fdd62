#include "output_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace valdrek::batch {
namespace {

std::string failure(std::string_view what, const std::string& path)
{
    return std::string(what) + " \"" + path + "\": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A replaced file keeps its permissions; a new one gets the usual ones.
mode_t permissionsFor(const std::string& path)
{
    struct stat existing;
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::optional<std::string> writeFileWhole(const std::string& path, std::span<const std::string_view> pieces)
{
    // Hidden, beside the target, so the rename stays within one file system.
    const std::filesystem::path target(path);
    std::filesystem::path temporaryName(".");
    temporaryName += target.filename();
    temporaryName += ".XXXXXX";
    std::string temporary = (target.parent_path() / temporaryName).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failure("cannot create a temporary file beside", path);

    const bool written = ::fchmod(fd, permissionsFor(path)) == 0
        && std::all_of(pieces.begin(), pieces.end(), [fd](std::string_view piece) { return writeAll(fd, piece); })
        && ::fsync(fd) == 0;
    std::string error = written ? std::string() : failure("cannot write", path);
    if (::close(fd) != 0 && error.empty())
        error = failure("cannot write", path);
    if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = failure("cannot replace", path);
    if (error.empty())
        return std::nullopt;
    ::unlink(temporary.c_str());
    return error;
}

} // namespace valdrek::batch
