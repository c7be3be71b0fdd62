#pragma once

#include <iconv.h>

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace valdrek::batch {

// A file as the system knows it, whatever path leads to it.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

// The table's text as UTF-8, piece by piece. A byte-order mark decides the
// encoding (UTF-8, UTF-16 LE or BE) and is dropped; without one the bytes are
// UTF-8, or the encoding named, converted by iconv.
class TableInput {
public:
    explicit TableInput(std::istream& in); // standard input
    explicit TableInput(int fd); // takes the descriptor over
    ~TableInput();
    TableInput(const TableInput&) = delete;
    TableInput& operator=(const TableInput&) = delete;

    // Before the first read. Returns what is wrong with the name.
    std::optional<std::string> decodeFrom(std::string_view encoding);

    // The next piece of text, valid until the next call; empty at the end or
    // after a failure.
    std::string_view read();

    const std::optional<std::string>& failure() const { return failure_; }

    // Set when the table is a regular file, for telling whether it is also the output.
    std::optional<FileIdentity> regularFile() const { return regularFile_; }

private:
    std::size_t readBytes(char* data, std::size_t size);
    void readMore();
    void dropUsed();
    void takeByteOrderMark();
    std::string_view convert(bool atEnd);
    int convertInto(char** in, std::size_t* inLeft);
    void makeRoom(std::size_t capacity);

    std::istream* stream_ = nullptr;
    int fd_ = -1;
    std::optional<FileIdentity> regularFile_;
    iconv_t converter_ = reinterpret_cast<iconv_t>(-1);
    std::string encoding_;
    std::unique_ptr<char[]> raw_;
    std::size_t rawCapacity_ = 0;
    std::size_t rawSize_ = 0;
    std::size_t rawUsed_ = 0; // bytes of raw_ already handed on
    std::unique_ptr<char[]> text_; // the piece converted to UTF-8
    std::size_t textCapacity_ = 0;
    std::size_t textSize_ = 0;
    bool started_ = false;
    bool ended_ = false;
    std::optional<std::string> failure_;
};

// Opens a table file for reading; a directory is refused. Returns the
// descriptor or the reason (the system's words, e.g. "Is a directory").
int openTableFile(const std::string& path, std::string& reason);

} // namespace valdrek::batch
