/*
 * Appends into the last block while it has room; otherwise opens a block of 1 MiB, or of the
 * text's size if larger, so stored text never moves.
 */
#include "text_blocks.h"

#include <algorithm>

namespace valdrek::batch {

void TextBlocks::append(std::string_view text)
{
    if (blocks_.empty() || blocks_.back().size() + text.size() > blocks_.back().capacity()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(kBlockCapacity, text.size()));
    }
    blocks_.back() += text;
}

} // namespace valdrek::batch
