/*
 * Builds a script from two parts: each distinct regload text once, kept in head_, and every ship
 * text, buffered in ships_ and written to the ship descriptor once 256 KiB have gathered.
 * finishShips flushes the rest and returns the first write error, or 0.
 */
#include "script_writer.h"

#include <cerrno>
#include <unistd.h>

namespace valdrek::batch {
namespace {

constexpr std::size_t kWriteSize = std::size_t{1} << 18;

} // namespace

ScriptWriter::ScriptWriter(int shipFile)
    : shipFile_(shipFile)
{
    ships_.reserve(kWriteSize * 2);
}

void ScriptWriter::add(const ScriptTexts& texts)
{
    if (registered_.insert(texts.regload).second) {
        head_ += texts.regload;
        head_ += kLineBreak;
    }
    ships_ += texts.ship;
    // A ship text ending with its target line has no line break of its own.
    if (!texts.ship.ends_with(kLineBreak))
        ships_ += kLineBreak;
    if (ships_.size() >= kWriteSize)
        writeOut();
}

int ScriptWriter::finishShips()
{
    writeOut();
    head_ += kLineBreak;
    return error_;
}

void ScriptWriter::writeOut()
{
    std::string_view rest = ships_;
    while (!rest.empty() && error_ == 0) {
        // EINTR retries, and a partial write leaves the rest for the next pass. Any other error
        // sets error_, which stops this flush and every later one.
        const ssize_t written = ::write(shipFile_, rest.data(), rest.size());
        if (written < 0 && errno != EINTR)
            error_ = errno;
        if (written > 0)
            rest.remove_prefix(static_cast<std::size_t>(written));
    }
    ships_.clear();
}

} // namespace valdrek::batch
