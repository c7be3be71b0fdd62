#pragma once

#include <array>
#include <csignal>
#include <string>

namespace valdrek::batch {

// While it lives, SIGINT, SIGTERM and SIGHUP remove the temporary file it
// made, then end the program as they would have. One at a time.
class TemporaryFileGuard {
public:
    TemporaryFileGuard();
    ~TemporaryFileGuard();
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;

    // Makes the file from a mkstemp pattern; -1 on failure.
    int create(std::string& pattern);

private:
    // The file is renamed, or removed.
    void forget();

    // What the three signals did before, given back at the end.
    std::array<struct sigaction, 3> previous_;
};

} // namespace valdrek::batch
