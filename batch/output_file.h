#pragma once

#include "file_identity.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace valdrek::batch {

// Where the script goes, chosen before the table is read so that a bad name
// costs no reading. While the table is read, the ship texts collect in an
// unnamed scratch file, which vanishes with the process whatever ends it.
class OutputFile {
public:
    enum class Kind {
        standardOutput,
        replaced, // a regular file, or none yet: a temporary file beside it is renamed over it
        inPlace, // a FIFO, a device, a file named by a descriptor: written where it is
    };

    // "-" is standard output; `contents` names what it gets ("script", "table", "map") in messages.
    // Returns nothing and sets `reason` when the name cannot be written to.
    static std::optional<OutputFile> choose(
        const std::string& path, std::string_view contents, std::ostream& out, std::string& reason);
    ~OutputFile();
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    OutputFile(const OutputFile&) = delete;

    // The name for messages: the path as given, empty for standard output.
    const std::string& name() const { return name_; }
    std::string_view contents() const { return contents_; }
    // The existing regular file that would be replaced or written.
    const std::optional<FileIdentity>& regularFile() const { return regularFile_; }

    // Makes the file where the ship texts go meanwhile; returns what went wrong.
    std::optional<std::string> openScratch();
    int scratch() const { return scratch_; }

    // The head, then everything written to the scratch file. Standard output
    // goes through `out`. Returns what went wrong.
    std::optional<std::string> write(std::string_view head);

private:
    OutputFile(Kind kind, std::string name, std::string target, std::string_view contents, std::ostream& out)
        : kind_(kind)
        , name_(std::move(name))
        , target_(std::move(target))
        , contents_(contents)
        , out_(out)
    {
    }

    std::optional<std::string> replace(std::string_view head);
    std::optional<std::string> writeInPlace(std::string_view head);
    std::optional<std::string> writeToStream(std::string_view head);

    Kind kind_;
    std::string name_;
    std::string target_; // the path written, after following symbolic links
    std::string_view contents_;
    std::ostream& out_;
    std::optional<FileIdentity> regularFile_;
    int scratch_ = -1;
};

} // namespace valdrek::batch
