#pragma once

#include <optional>
#include <sys/types.h>

namespace valdrek::batch {

// A file as the system knows it, whatever path leads to it: tells whether an
// output is also the input.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

// The regular file open on the descriptor; nothing for anything else.
std::optional<FileIdentity> regularFileOf(int fd);

} // namespace valdrek::batch
