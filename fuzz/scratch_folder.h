#pragma once

#include <optional>
#include <string>
#include <vector>

namespace valdrek::fuzz {

// A folder of its own under the temporary folder, removed with everything in
// it when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path(const std::string& name) const;
    void write(const std::string& name, const std::string& bytes) const;
    std::optional<std::string> read(const std::string& name) const; // nothing when there is no such file
    void remove(const std::string& name) const;
    std::vector<std::string> names() const; // sorted

private:
    std::string path_;
};

} // namespace valdrek::fuzz
