/*
 * Wraps the raw read and write calls in loops that retry after a signal, so callers see either the
 * whole transfer or a failure with errno left set.
 */
#include "descriptor_io.h"

#include <array>
#include <cerrno>
#include <unistd.h>

namespace valdrek::batch {

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        // A partial write drops only the bytes taken and loops for the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool readToEnd(int fd, const std::function<bool(std::string_view piece)>& take)
{
    std::array<char, 1 << 16> chunk;
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        if (!take({chunk.data(), static_cast<std::size_t>(got)}))
            return false;
    }
}

} // namespace valdrek::batch
