#pragma once

#include "audience.h"
#include "field_checks.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace valdrek::fleet {

// Each kind is shown at most kShownPerKind times; the rest are counted.
enum class MessageKind {
    file,
    table,
    unknownColumn,
    repeatedColumn,
    rowWidth,
    notUtf8,
    lineBreak,
    controlCharacter,
    boxValue,
    blankRow,
    sceneNameUsed,
    orderOnPlayerShip,
    scriptShip, // what reading a script found in a ship
    scriptLine, // and in lines of no single ship
    missionLine, // a table row naming the mission's ship it is
    missionShip, // what writing a mission again changes in it
    fieldCheck, // then one kind per RequestField
};

inline constexpr std::size_t kShownPerKind = 20;

// How the reader names the encoding of the table read: after "not UTF-8 text: ".
std::string_view nameTheEncoding(Audience audience);
// The same, of a text that is not the encoding named from some point on.
std::string_view nameItsEncoding(Audience audience);

MessageKind fieldCheckKind(RequestField field);

// Where in the table a message points: a row, a column of it (0 and empty: the whole table).
struct Place {
    std::size_t row = 0;
    std::string_view column;
    // The header's cell the message is about, for a front end to mark it;
    // not written, as the line names the column by its name. -1: none.
    std::ptrdiff_t headerCell = -1;
};

// One message as it is written out: the whole line without its line break,
// and where it points (row 0: no row; column empty: no column).
struct MessageLine {
    std::string_view text;
    Place place;
    bool isError;
};
using MessageOut = std::function<void(const MessageLine& line)>;

// A message kept before it is written out, with no row: the fleet's records
// keep each row's messages, and write them where the row stands then.
struct HeldMessage {
    MessageKind kind;
    std::string column;
    std::ptrdiff_t headerCell;
    bool isError;
    std::string text;
};
using MessageHold = std::function<void(HeldMessage message)>;

// The program's messages in GNU form, one line each:
//   valdrek-batch: fleet.csv:7: coordX: warning: A comma splits the script line: use a point: 1.5.
// With strict set, every warning counts and is written as an error.
class Messages {
public:
    Messages(MessageOut out, bool strict, std::string tableName);
    // Every message to `hold`, none left out, as it is about to be written.
    explicit Messages(MessageHold hold);
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;

    void warning(MessageKind kind, const Place& place, std::string_view text);
    void error(MessageKind kind, const Place& place, std::string_view text);

    // For texts that cost something to build: made only when shown.
    template <std::invocable MakeText> void warning(MessageKind kind, const Place& place, MakeText makeText)
    {
        if (isShownOnceCounted(kind, strict_))
            write(kind, tableName_, place, strict_, makeText());
    }
    template <std::invocable MakeText> void error(MessageKind kind, const Place& place, MakeText makeText)
    {
        if (isShownOnceCounted(kind, true))
            write(kind, tableName_, place, true, makeText());
    }
    // A held message, written as if it came now from `row`.
    void add(const HeldMessage& message, std::size_t row);
    // About a file other than the table, such as the output; empty: about none.
    void fileError(std::string_view file, std::string_view text);
    // A warning about the whole input, such as how many lines were not
    // reported one by one: never left out, however many messages came before.
    void summary(MessageKind kind, const Place& place, std::string_view text);

    bool hasErrors() const { return hasErrors_; }

    // Says how many errors and how many warnings of each kind were left out.
    void finish();

private:
    // One kind for each RequestField, up to the last one.
    static constexpr std::size_t kKinds
        = static_cast<std::size_t>(MessageKind::fieldCheck) + static_cast<std::size_t>(RequestField::targetName) + 1;
    static std::size_t index(MessageKind kind) { return static_cast<std::size_t>(kind); }

    // Whether the message is still shown.
    bool isShownOnceCounted(MessageKind kind, bool isError);
    void write(MessageKind kind, std::string_view file, const Place& place, bool isError, std::string_view text);

    MessageOut out_;
    MessageHold hold_;
    bool strict_;
    std::string tableName_;
    bool hasErrors_ = false;
    std::array<std::size_t, kKinds> shown_{};
    struct NotShown {
        std::size_t errors = 0;
        std::size_t warnings = 0;
    };
    std::array<NotShown, kKinds> notShown_{};
    std::string line_;
};

} // namespace valdrek::fleet
