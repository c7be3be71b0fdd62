#include "ship_paste.h"

#include "script_reader.h"

#include <algorithm>
#include <variant>

namespace valdrek {
namespace {

constexpr std::size_t kLongestShownLine = 120; // bytes; a longer line is cut short in the message

constexpr std::string_view kNoShip = "The clipboard holds no ship text.";
constexpr std::string_view kNotAShipLine = "The line belongs to no ship Valdrek writes.";
constexpr std::string_view kSecondShip = "A second ship starts here: the form holds one ship at a time.";
// Pasted text has no encoding to name: what is not text came into it before the copy.
constexpr std::string_view kNotText
    = "The line is not text (a UTF-16 script copied byte by byte holds NUL characters): open the script in an "
      "editor that reads its encoding, and copy the ship text from there.";

// Line `number` of the text, with the line breaks the reader knows (LF, CR LF, CR).
std::string_view lineOf(std::string_view text, std::size_t number)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    for (std::size_t at = 1;; ++at) {
        const std::size_t end = text.find_first_of("\r\n");
        if (at == number)
            return text.substr(0, end);
        if (end == std::string_view::npos)
            return {};
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
}

// Cut on a character boundary, so that the message stays UTF-8.
std::string shortened(std::string_view line)
{
    if (line.size() <= kLongestShownLine)
        return std::string(line);
    std::size_t end = kLongestShownLine;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return std::string(line.substr(0, end)) + "\xE2\x80\xA6"; // …
}

// Keeps the note about the earliest line; on the same line, the one found first.
class EarliestNote {
public:
    explicit EarliestNote(std::string_view clipboard)
        : clipboard_(clipboard)
    {
    }

    void offer(std::size_t line, std::string_view reason)
    {
        if (line == 0 || (note_ && note_->line <= line))
            return;
        note_ = PasteNote{line, shortened(lineOf(clipboard_, line)), std::string(reason)};
    }
    void offer(const ReadMessage& message) { offer(message.line, message.notUtf8 ? kNotText : message.text); }

    std::optional<PasteNote> take() { return std::move(note_); }

private:
    std::string_view clipboard_;
    std::optional<PasteNote> note_;
};

ShipPaste refused(std::optional<PasteNote> note)
{
    return {std::nullopt, note ? std::move(note) : PasteNote{0, {}, std::string(kNoShip)}};
}

} // namespace

ShipPaste pasteShip(const ShipRequest& current, std::string_view clipboard)
{
    ScriptRead read = readScript(clipboard);
    EarliestNote first(clipboard);
    if (read.ships.size() > 1) {
        first.offer(read.ships[1].lines.first, kSecondShip);
        return refused(first.take());
    }
    // Lines of no ship: refused when there is no ship, left out when there is one.
    for (const ReadMessage& message : read.messages)
        first.offer(message);
    first.offer(read.stray.first, kNotAShipLine);
    if (read.ships.empty())
        return refused(first.take());

    ShipRead& ship = read.ships.front();
    if (ship.hasErrors()) {
        EarliestNote error(clipboard);
        for (const ReadMessage& message : ship.messages) {
            if (message.severity == ReadSeverity::error)
                error.offer(message);
        }
        return refused(error.take());
    }
    for (const ReadMessage& message : ship.messages)
        first.offer(message);
    for (const RequestMember& member : ship.untold.members())
        std::visit([&](auto field) { ship.request.*field = current.*field; }, member);
    return {std::move(ship.request), first.take()};
}

std::string describePaste(const ShipPaste& paste)
{
    if (!paste.note)
        return {};
    const PasteNote& note = *paste.note;
    if (note.line == 0)
        return "Nothing was pasted. " + note.reason;
    const std::string line = std::to_string(note.line);
    std::string text = paste.wanted ? "The ship was pasted, but line " + line + " does not come back as it was."
                                    : "Nothing was pasted: line " + line + " could not be read.";
    if (!note.lineText.empty())
        text += "\n\n" + note.lineText;
    return text + "\n\n" + note.reason;
}

} // namespace valdrek
