#include "script_writer.h"

#include <cerrno>

namespace valdrek::fleet {
namespace {

constexpr std::size_t kWriteSize = std::size_t{1} << 18;

} // namespace

ScriptWriter::ScriptWriter(TextSink ships)
    : shipSink_(std::move(ships))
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

int ScriptWriter::finishShipsAndTakeWriteError()
{
    writeOut();
    head_ += kLineBreak;
    return error_;
}

void ScriptWriter::writeOut()
{
    if (error_ == 0 && !shipSink_(ships_))
        error_ = errno;
    ships_.clear();
}

} // namespace valdrek::fleet
