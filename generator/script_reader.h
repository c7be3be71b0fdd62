#pragma once

// Reading scripts back: the composer's inverse. Given mission-script text, it
// finds every ship Valdrek wrote (the CREATE_SHIP line, the #INCLUDE line, the
// option lines, the empty line, the ORDER and target lines, and the LOADMAP
// and REGLOAD lines that register its model, before or after it) and gives
// back the form that writes it: composing a ship's request gives its lines
// again, byte for byte, whenever the ship carries no message.

#include "ship_request.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace valdrek {

// The fields of one ship that its script does not tell, because they do not
// change what is written (the allegiance under a hulk's NEUTRAL, a tug's
// textures when no regload is given, the order while none is inserted, the
// hulk box of the player's ship) or because the script leaves them open,
// which a message then says.
class UntoldFields {
public:
    void add(RequestMember member);
    bool contains(RequestMember member) const;
    std::span<const RequestMember> members() const { return {members_.data(), count_}; }

private:
    // allegiance, order, targetName, indieTextures and hulk: no more can be untold
    std::array<RequestMember, 5> members_{};
    std::size_t count_ = 0;
};

enum class ReadSeverity {
    // The ship is read, but writing it again would differ from the script:
    // a line is lost, a number comes back in another form, a field is left open.
    warning,
    // The ship cannot be read into a form: Valdrek does not write what the
    // line holds, or a field cannot be told without guessing.
    error,
};

struct ReadMessage {
    ReadSeverity severity;
    std::size_t line; // from 1
    std::optional<RequestMember> field; // the field it is about, where one is
    std::string text; // one sentence, naming no field
    // The line is not UTF-8 text. The text's advice, to name the script's
    // encoding, suits a file; a front end reading pasted text says its own.
    bool notUtf8 = false;
};

// Where a ship came from, by line number; 0 where it has no such line.
struct ShipLines {
    std::size_t first = 0; // its CREATE_SHIP line
    std::size_t last = 0; // the last line of its ship text
    std::size_t regload = 0; // the REGLOAD line its registration was read from
    std::size_t textureLines = 0; // 2 when LOADMAP lines come before that REGLOAD, else 0
};

// Lines first to last, both included.
struct LineRange {
    std::size_t first;
    std::size_t last;
    bool operator==(const LineRange&) const = default;
};

struct ShipRead {
    // Every field the script tells, as the form held it. Untold fields hold
    // values that write the same text and draw no field mark (Neutral for a
    // hulk's allegiance, no order, no textures), so the request composes as is.
    ShipRequest request;
    UntoldFields untold;
    ShipLines lines;
    std::vector<ReadMessage> messages; // in line order
    // The lines of its text that Valdrek does not write, which a message
    // names: where the ship is written again into its script, they stay. In
    // runs, so that a ship of a million such lines holds one.
    std::vector<LineRange> keptLines;

    // Then the request is not the ship's: use none of it.
    bool hasErrors() const;
};

// Lines that hold something but belong to no ship, such as the rest of a
// mission or a registration no ship uses. Empty lines are not counted.
struct StrayLines {
    std::size_t count = 0;
    std::size_t first = 0; // line number of the first, 0 when there is none
};

// A model that ships of the script use but that nothing in it registers:
// writing them again adds its registration.
struct UnregisteredModel {
    std::string_view model;
    std::size_t firstShip = 0; // the CREATE_SHIP line of its first ship
    std::size_t ships = 0; // those read without an error
    // Only the registration tells whether they have indie textures: their indieTextures is untold.
    bool texturesUntold = false;
};

// Where a model is registered: the REGLOAD line of its first registration
// with texture lines before it, and of its first without; 0: none.
struct RegistrationLines {
    std::size_t withTextures = 0;
    std::size_t withoutTextures = 0;
};

// Reads a script handed over in pieces of any size, and hands out each ship
// once its block is complete, so memory does not grow with the script. The
// text is UTF-8, with or without a byte-order mark, with LF, CR LF or CR line
// breaks. A ship whose reading depends on a registration not yet seen (a tug,
// whose textures show only there) is held back, with the ships after it,
// until that registration comes or the script ends, or 4,096 ships wait: then
// it goes out with its textures untold, and a late registration says so.
// What becomes of a ship's lines that Valdrek does not write, which the
// messages about them say: a table of the ships cannot hold them, but a
// mission written again with its ships keeps them where they are, which
// the page says as its button does.
enum class KeptLines { lostInTable, keptInMission, keptBySaveMission };

class ScriptReader {
public:
    explicit ScriptReader(KeptLines kept = KeptLines::lostInTable);
    ~ScriptReader();
    ScriptReader(const ScriptReader&) = delete;
    ScriptReader& operator=(const ScriptReader&) = delete;

    void feed(std::string_view piece);
    // The end of the script: the last block ends and nothing is held back.
    void finish();

    // The next ship, in script order; nothing while none is complete.
    std::optional<ShipRead> nextShip();
    // Messages about lines of no single ship (not UTF-8 text, a registration
    // Valdrek does not write), taken out as they come.
    std::vector<ReadMessage> takeMessages();
    // Known in full after finish().
    StrayLines strayLines() const;
    // Known in full after finish(), once every ship is taken.
    std::vector<UnregisteredModel> unregisteredModels() const;
    // Known in full after finish(); `model` below modelCount().
    RegistrationLines registrationLines(std::size_t model) const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

struct ScriptRead {
    std::vector<ShipRead> ships;
    std::vector<ReadMessage> messages; // about lines of no single ship
    StrayLines stray;
    std::vector<UnregisteredModel> unregistered;
};

// The whole text at once, as for a paste: registrations and ships in any order.
ScriptRead readScript(std::string_view text);

// Whether the line begins as a line Valdrek writes: CREATE_SHIP, #INCLUDE,
// an option line, ORDER or a target line, LOADMAP or REGLOAD.
bool beginsScriptLine(std::string_view line);

} // namespace valdrek
