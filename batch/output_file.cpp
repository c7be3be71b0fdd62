/*
 * Decides where the script goes and writes it there at the end. choose follows symbolic links and
 * sorts the path into standard output, a file to replace, or one to write where it stands.
 * openScratch makes an unnamed scratch file whose descriptor the caller fills, and write then puts
 * the head first and the whole scratch file after it. Replacement goes through a hidden temporary
 * file that is synced and renamed over the target, so a failed write leaves the old file whole.
 */
#include "output_file.h"

#include "descriptor_io.h"
#include "temporary_file_guard.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace valdrek::batch {
namespace {

namespace fs = std::filesystem;

std::string systemReason() { return std::strerror(errno); }

std::string failure(std::string_view what) { return std::string(what) + ": " + systemReason() + '.'; }

// The whole of `from`, from its start, to the end of `to`.
bool copyFile(int from, int to)
{
    // The source is rewound first, since its offset stands wherever the earlier writing left it.
    if (::lseek(from, 0, SEEK_SET) != 0)
        return false;
    for (;;) {
        // With a null offset, sendfile advances the source's own offset, so if it proves
        // unsupported part way through, the read/write fallback goes on from where it stopped.
        const ssize_t sent = ::sendfile(to, from, nullptr, std::size_t{1} << 30);
        if (sent == 0)
            return true;
        if (sent < 0 && errno == EINTR)
            continue;
        // These errors mean the descriptors do not support sendfile, not that the copy failed.
        if (sent < 0 && (errno == EINVAL || errno == ENOSYS))
            break;
        if (sent < 0)
            return false;
    }
    return readToEnd(from, [to](std::string_view piece) { return writeAll(to, piece); });
}

// A file nobody can open by name: it is gone as soon as it is closed or the process ends.
int unnamedFile(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // Only missing O_TMPFILE support falls back to a named file; any other error, such as a denied
    // folder, is returned as -1.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    std::string name = (folder / ".valdrek-batch.XXXXXX").string();
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(name.c_str());
    return named;
}

fs::path temporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp.
    return folder && *folder ? folder : "/tmp";
}

struct Destination {
    std::string path; // where the chain of symbolic links ends
    bool throughDescriptor = false; // /dev/stdout, /dev/fd/N and the like name an open file, not a place
};

bool isDescriptorFolder(const fs::path& folder)
{
    std::error_code error;
    const fs::path real = fs::canonical(folder.empty() ? "." : folder, error);
    return !error && real.string().starts_with("/proc/");
}

Destination followLinks(const std::string& path)
{
    Destination destination{path};
    for (int hop = 0; hop < 40; ++hop) {
        const fs::path current(destination.path);
        // The flag is sticky: if /dev/stdout links to /proc/self/fd/1, the second hop sees a
        // folder under /proc, and the flag stays set for the rest of the chain.
        destination.throughDescriptor = destination.throughDescriptor || isDescriptorFolder(current.parent_path());
        struct stat status;
        // A path that does not exist yet ends the chain, so a dangling link leads to the file it
        // names.
        if (::lstat(destination.path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            break;
        std::error_code error;
        const fs::path target = fs::read_symlink(current, error);
        if (error)
            break;
        // A relative target is resolved against the folder of the link that holds it.
        destination.path = (target.is_absolute() ? target : current.parent_path() / target).string();
    }
    return destination;
}

mode_t newFileMode()
{
    // The mask can only be read by setting it, so it is set to 0 and then put back; with a mask of
    // 022 this gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::optional<OutputFile> OutputFile::choose(
    const std::string& path, std::string_view contents, std::ostream& out, std::string& reason)
{
    if (path == "-")
        return OutputFile(Kind::standardOutput, {}, {}, contents, out);
    struct stat status;
    const bool exists = ::stat(path.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode)) {
        reason = std::strerror(EISDIR);
        return std::nullopt;
    }
    const Destination destination = followLinks(path);
    // A new file, or a regular one reached by name, is replaced at the end of its link chain; a
    // FIFO, a device or a path through a descriptor is written under the name as given.
    const bool inPlace = exists && (!S_ISREG(status.st_mode) || destination.throughDescriptor);
    OutputFile output(inPlace ? Kind::inPlace : Kind::replaced, path, inPlace ? path : destination.path, contents, out);
    // Recorded only for an existing regular file, so it can be compared with the input's identity.
    if (exists && S_ISREG(status.st_mode))
        output.regularFile_ = FileIdentity{status.st_dev, status.st_ino};
    return output;
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : kind_(other.kind_)
    , name_(std::move(other.name_))
    , target_(std::move(other.target_))
    , contents_(other.contents_)
    , out_(other.out_)
    , regularFile_(other.regularFile_)
    , scratch_(std::exchange(other.scratch_, -1))
{
}

OutputFile::~OutputFile()
{
    if (scratch_ >= 0)
        ::close(scratch_);
}

std::optional<std::string> OutputFile::openScratch()
{
    // Beside the file it will be copied into, so the copy stays within one file system.
    if (kind_ == Kind::replaced) {
        const fs::path folder = fs::path(target_).parent_path();
        scratch_ = unnamedFile(folder.empty() ? "." : folder);
        if (scratch_ < 0)
            return failure("Cannot create a temporary file beside it");
    } else {
        scratch_ = unnamedFile(temporaryFolder());
        if (scratch_ < 0)
            return failure("Cannot create a temporary file in " + temporaryFolder().string());
    }
    return std::nullopt;
}

std::optional<std::string> OutputFile::write(std::string_view head)
{
    switch (kind_) {
    case Kind::standardOutput:
        return writeToStream(head);
    case Kind::replaced:
        return replace(head);
    case Kind::inPlace:
        return writeInPlace(head);
    }
    return std::nullopt;
}

std::optional<std::string> OutputFile::replace(std::string_view head)
{
    // Hidden, beside the target, so the rename stays within one file system.
    const fs::path target(target_);
    fs::path hiddenName(".");
    hiddenName += target.filename();
    hiddenName += ".XXXXXX";
    std::string temporary = (target.parent_path() / hiddenName).string();
    struct stat existing;
    // An existing file's permission bits, including setuid and sticky, carry over; a new file gets
    // 0666 less the umask.
    const mode_t mode = ::stat(target_.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();

    TemporaryFileGuard guard;
    const int fd = guard.create(temporary);
    if (fd < 0)
        return failure("Cannot create a temporary file beside it");
    // fsync comes before the rename, so the target name never points at a file whose data is not
    // yet on disk.
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, head) && copyFile(scratch_, fd) && ::fsync(fd) == 0;
    std::optional<std::string> error;
    if (!written)
        error = failure("Cannot write it");
    // A failing close can report a lost write, so it counts unless an earlier step already failed.
    if (::close(fd) != 0 && !error)
        error = failure("Cannot write it");
    if (!error && std::rename(temporary.c_str(), target_.c_str()) != 0)
        error = failure("Cannot replace it");
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

std::optional<std::string> OutputFile::writeInPlace(std::string_view head)
{
    // Appending keeps what a shell redirection with >> expects of /dev/stdout.
    const int fd = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failure("Cannot open it");
    std::optional<std::string> error;
    if (!writeAll(fd, head) || !copyFile(scratch_, fd))
        error = failure("Cannot write it");
    if (::close(fd) != 0 && !error)
        error = failure("Cannot write it");
    return error;
}

std::optional<std::string> OutputFile::writeToStream(std::string_view head)
{
    out_.write(head.data(), static_cast<std::streamsize>(head.size()));
    if (::lseek(scratch_, 0, SEEK_SET) != 0)
        return failure("Cannot read the " + std::string(contents_) + " back");
    // The taker never refuses, so only a read error makes this false.
    const bool readBack = readToEnd(scratch_, [this](std::string_view piece) {
        out_.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        return true;
    });
    if (!readBack)
        return failure("Cannot read the " + std::string(contents_) + " back");
    out_.flush();
    // Stream errors are sticky, so one check after the flush covers the head and every piece.
    if (!out_)
        return "Cannot write the " + std::string(contents_) + " to standard output.";
    return std::nullopt;
}

} // namespace valdrek::batch
