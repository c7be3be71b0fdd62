#include "temporary_file_guard.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <tuple>
#include <unistd.h>

namespace valdrek::batch {
namespace {

// The temporary file of a replacement, for the signal handler to remove: a
// fixed buffer, since a handler may not allocate.
char gTemporaryPath[PATH_MAX];
volatile std::sig_atomic_t gTemporaryExists = 0;
constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

extern "C" void removeTemporaryAndEnd(int signal)
{
    if (gTemporaryExists)
        ::unlink(gTemporaryPath);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Holds the signals that end the program while the handler's record of the
// temporary file changes, so the handler never sees half a change.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int signal : kEndingSignals)
            sigaddset(&set, signal);
        ::sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

} // namespace

TemporaryFileGuard::TemporaryFileGuard()
{
    static_assert(kEndingSignals.size() == std::tuple_size_v<decltype(previous_)>);
    struct sigaction action { };
    action.sa_handler = removeTemporaryAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        ::sigaction(kEndingSignals[i], &action, &previous_[i]);
}

TemporaryFileGuard::~TemporaryFileGuard()
{
    forget();
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
}

int TemporaryFileGuard::create(std::string& pattern)
{
    if (pattern.size() >= sizeof gTemporaryPath) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const SignalsHeld held;
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) {
        std::memcpy(gTemporaryPath, pattern.c_str(), pattern.size() + 1);
        gTemporaryExists = 1;
    }
    return fd;
}

void TemporaryFileGuard::forget()
{
    const SignalsHeld held;
    gTemporaryExists = 0;
}

} // namespace valdrek::batch
