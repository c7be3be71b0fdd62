#pragma once

#include "audience.h"

#include <iconv.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace valdrek::fleet {

// The table's text as UTF-8, piece by piece. A byte-order mark decides the
// encoding (UTF-8, UTF-16 LE or BE) and is dropped; without one the bytes are
// UTF-8, or the encoding named, converted by iconv.
// Whether the bytes begin with a byte-order mark TableInput reads by (UTF-8, UTF-16 LE or BE).
bool startsWithByteOrderMark(std::string_view bytes);

class TableInput {
public:
    // Reads up to `size` bytes into `data`, 0 at the end; says what went wrong in `failure`.
    using ByteSource = std::function<std::size_t(char* data, std::size_t size, std::optional<std::string>& failure)>;

    explicit TableInput(ByteSource source);
    ~TableInput();
    TableInput(const TableInput&) = delete;
    TableInput& operator=(const TableInput&) = delete;

    // Before the first read. Returns what is wrong with the name.
    std::optional<std::string> decodeFrom(std::string_view encoding);
    // Before the first read: the text is a mission script, which the messages call it.
    void holdsScript() { holdsScript_ = true; }
    // Before the first read: who reads what is said of its encoding.
    void addressTo(Audience audience) { audience_ = audience; }

    // The next piece of text, valid until the next call; empty at the end or
    // after a failure.
    std::string_view read();

    const std::optional<std::string>& failure() const { return failure_; }

    // Once the first piece is read: the encoding the text is read in (empty:
    // UTF-8), and the bytes of the byte-order mark before it (0: none).
    const std::string& encoding() const { return encoding_; }
    std::size_t byteOrderMarkSize() const { return markSize_; }

private:
    void readMore();
    void dropUsed();
    void takeByteOrderMark();
    std::string_view convert(bool atEnd);
    int convertInto(char** in, std::size_t* inLeft);
    void makeRoom(std::size_t capacity);

    ByteSource source_;
    iconv_t converter_ = reinterpret_cast<iconv_t>(-1);
    std::string encoding_;
    std::size_t markSize_ = 0;
    std::unique_ptr<char[]> raw_;
    std::size_t rawCapacity_ = 0;
    std::size_t rawSize_ = 0;
    std::size_t rawUsed_ = 0; // bytes of raw_ already handed on
    std::unique_ptr<char[]> text_; // the piece converted to UTF-8
    std::size_t textCapacity_ = 0;
    std::size_t textSize_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool holdsScript_ = false;
    Audience audience_ = Audience::commandLine;
    std::optional<std::string> failure_;
};

// A table held in memory; the bytes must outlive the input.
std::unique_ptr<TableInput> tableOfBytes(std::string_view bytes);

} // namespace valdrek::fleet
