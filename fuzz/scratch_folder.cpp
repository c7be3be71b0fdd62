/*
 * Gives a fuzz run a folder of its own under the system temporary folder, made by mkdtemp and
 * removed with all it holds when the object is destroyed. Files are named relative to that folder.
 * A failed write stops the run, while read returns nothing for a file it cannot open.
 */
#include "scratch_folder.h"

#include "require.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace valdrek::fuzz {

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "valdrek-batch-fuzz.XXXXXX").string();
    // mkdtemp fills in the X's of the buffer in place, which is why the pattern is copied into
    // path_ only after the call succeeds.
    require(::mkdtemp(pattern.data()) != nullptr, "the scratch folder can be made");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::path(const std::string& name) const { return path_ + '/' + name; }

void ScratchFolder::write(const std::string& name, const std::string& bytes) const
{
    std::ofstream file(path(name), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    require(file.good(), "a scratch file can be written");
}

std::optional<std::string> ScratchFolder::read(const std::string& name) const
{
    std::ifstream file(path(name), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void ScratchFolder::remove(const std::string& name) const { std::filesystem::remove(path(name)); }

std::vector<std::string> ScratchFolder::names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // The order of directory iteration is unspecified, so the names are sorted to give callers a
    // fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace valdrek::fuzz
