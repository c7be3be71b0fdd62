/*
 * Opens the program's inputs through POSIX calls. A table becomes a fleet::TableInput fed by a
 * callback that fills a buffer, returns the byte count (0 at the end or on failure) and reports a
 * failure through its out-parameter. A mission is instead read whole into a string. Each result
 * carries the file's device and inode when it is a regular file, so it can be compared with other
 * files.
 */
#include "table_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace valdrek::batch {
namespace {

// Closes the descriptor with the last copy of the source that reads it.
struct OwnedDescriptor {
    explicit OwnedDescriptor(int descriptor)
        : fd(descriptor)
    {
    }
    ~OwnedDescriptor() { ::close(fd); }
    // Copying is deleted so that close runs once per descriptor.
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;

    int fd;
};

} // namespace

std::optional<FileIdentity> regularFileOf(int fd)
{
    struct stat status;
    // A failed fstat and a non-regular file, such as a pipe or terminal, both give no identity.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

InputFile tableFromStandardInput(std::istream& in)
{
    return {
        std::make_unique<fleet::TableInput>([&in](char* data, std::size_t size, std::optional<std::string>& failure) {
            in.read(data, static_cast<std::streamsize>(size));
            if (in.bad())
                failure = "The table could not be read to its end.";
            // A short count at the end of the stream is not a failure; only badbit is reported.
            return static_cast<std::size_t>(in.gcount());
        }),
        regularFileOf(STDIN_FILENO)};
}

InputFile openTableFile(const std::string& path, std::string& reason)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return {};
    }
    // Shared so that the read callback can keep the descriptor open. The early returns below close
    // it when this copy goes.
    auto owned = std::make_shared<OwnedDescriptor>(fd);
    struct stat status;
    // If fstat itself fails, the file is still accepted; only a directory is refused.
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        reason = std::strerror(EISDIR);
        return {};
    }
    return {std::make_unique<fleet::TableInput>([owned](char* data, std::size_t size,
                                                    std::optional<std::string>& failure) -> std::size_t {
                for (;;) {
                    const ssize_t got = ::read(owned->fd, data, size);
                    if (got >= 0)
                        return static_cast<std::size_t>(got);
                    // Returning 0 with a message ends reading as a failure; 0 without one is the
                    // end of the file.
                    if (errno != EINTR) {
                        failure = "The table could not be read to its end: " + std::string(std::strerror(errno)) + '.';
                        return 0;
                    }
                }
            }),
        regularFileOf(fd)};
}

std::optional<WholeFile> readWholeFile(const std::string& path, std::string& reason)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    const OwnedDescriptor owned(fd);
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        reason = std::strerror(EISDIR);
        return std::nullopt;
    }
    WholeFile whole{{}, regularFileOf(fd)};
    if (whole.regularFile)
        whole.bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            whole.bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            return whole;
        } else if (errno != EINTR) {
            reason = std::strerror(errno);
            return std::nullopt;
        }
    }
}

} // namespace valdrek::batch
