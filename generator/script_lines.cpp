#include "script_lines.h"

namespace valdrek {

std::string_view ScriptLines::skipStart(std::string_view piece)
{
    while (!started_ && !piece.empty()) {
        if (piece.front() != kByteOrderMark[pendingMark_]) {
            // Not a mark after all: what was held back is text.
            started_ = true;
            partial_.append(kByteOrderMark.substr(0, pendingMark_));
            pendingMark_ = 0;
            break;
        }
        piece.remove_prefix(1);
        started_ = ++pendingMark_ == kByteOrderMark.size();
        if (started_)
            pendingMark_ = 0;
    }
    return piece;
}

} // namespace valdrek
