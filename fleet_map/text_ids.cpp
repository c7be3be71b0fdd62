/*
 * Interns texts, numbering each distinct one 0, 1, 2 in order of first sight; the deque never
 * moves its strings, so keys and pointers stay valid.
 */
#include "text_ids.h"

namespace valdrek::fleet_map {

std::uint32_t TextIds::id(std::string_view text)
{
    if (const auto found = ids_.find(text); found != ids_.end())
        return found->second;
    const auto id = static_cast<std::uint32_t>(texts_.size());
    const std::string& kept = storage_.emplace_back(text);
    texts_.push_back(&kept);
    ids_.emplace(kept, id);
    return id;
}

} // namespace valdrek::fleet_map
