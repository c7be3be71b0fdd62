/*
 * Reads a mission script back into the ship requests that would have written it, line by line, as
 * the text arrives in pieces of any size. Each line goes to Registrations first; a CREATE_SHIP
 * line opens a Block, and a small stage machine takes the #INCLUDE, option, empty, ORDER and
 * target lines after it, closing the block at the first line that does not fit. A closed block
 * becomes a Completed ship in a queue. nextShip hands ships out in script order, but holds back
 * one whose indie textures only its model's registration can tell, until that registration, the
 * end of the script or the queue bound comes. Lines outside any ship are counted stray, and
 * messages tied to no ship gather apart until taken.
 */
#include "script_reader.h"

#include "catalogue.h"
#include "coordinate.h"
#include "create_ship_line.h"
#include "quoted_text.h"
#include "registrations.h"
#include "script_format.h"
#include "script_lines.h"
#include "type_readings.h"
#include "utf8_text.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace valdrek {
namespace {

using namespace script_format;

// Indexed alongside fields.coordinates and fields.angles in openBlock.
constexpr std::array kCoordinates{&ShipRequest::coordX, &ShipRequest::coordY, &ShipRequest::coordZ};
constexpr std::array kAngles{&ShipRequest::angleX, &ShipRequest::angleY, &ShipRequest::angleZ};

// Up to the first space, or the whole line when it has none.
std::string_view firstWord(std::string_view line) { return line.substr(0, line.find(' ')); }

// The word that opens the ORDER line, taken from kOrderStart so the two stay the same.
const std::string_view kOrderWord = firstWord(kOrderStart);

// A NUL byte makes a line no text even when it is valid UTF-8.
bool isText(std::string_view line) { return line.find('\0') == std::string_view::npos && isUtf8(line); }

std::string joined(const ScaledCoordinate& scaled)
{
    std::string text;
    for (std::string_view piece : scaled.pieces)
        text += piece;
    return text;
}

// The form's allegiance for a faction keyword; the hulk's for none.
std::string_view allegianceOf(std::string_view factionKeyword)
{
    const auto allegiances = catalogue::allegiances();
    const auto found = std::find_if(allegiances.begin(), allegiances.end(),
        [&](const catalogue::Allegiance& a) { return a.factionKeyword == factionKeyword; });
    // An empty view when no allegiance has that keyword.
    return found == allegiances.end() ? std::string_view{} : found->listText;
}

// Ships held back for a registration that has not come yet, at most.
constexpr std::size_t kMostShipsHeld = 4096;

// What a line inside a ship's text that Valdrek does not write costs.
// What a line inside a ship's text that Valdrek does not write costs, one line and several.
struct LineCost {
    const char* one;
    const char* many;
};
constexpr LineCost kLost{": a table cannot hold it, and writing the ship again loses it.",
    ": a table cannot hold them, and writing the ship again loses them."};
constexpr LineCost kKept{": a table cannot hold it; the mission written again keeps it after the ship's text.",
    ": a table cannot hold them; the mission written again keeps them after the ship's text."};
constexpr LineCost kSaved{": a table cannot hold it; Save Mission keeps it after the ship's text.",
    ": a table cannot hold them; Save Mission keeps them after the ship's text."};

// Picks the ending for messages about lines a ship's text holds but Valdrek does not write, by
// what writing again does with them; keptBySaveMission, and any value outside the enum, give
// kSaved.
const LineCost& costOf(KeptLines kept)
{
    switch (kept) {
    case KeptLines::lostInTable:
        return kLost;
    case KeptLines::keptInMission:
        return kKept;
    case KeptLines::keptBySaveMission:
        break;
    }
    return kSaved;
}

constexpr const char* kNotUtf8Line = "The line is not UTF-8 text: name the script's encoding, or save it as UTF-8.";

// The lines a ship's text may hold any number of. Each kind (of each option)
// is one message, at its first line, that says how many there were, so that
// memory does not grow with the lines of one ship.
enum class Repeated {
    notWritten, // a line Valdrek does not write in a ship's text
    notUtf8,
    optionAgain, // an option line after the same line
    optionOtherwise, // an option's command written otherwise
};

// One counter per kind and option in a block; message points at the message of the first such
// line, so closeBlock can rewrite it with the count.
struct RepeatedLines {
    Repeated kind;
    std::size_t option; // its index in the option table, for the option kinds
    std::size_t message; // its index in the ship's messages
    std::size_t count;
};

// The message of a kind of line that came `count` times (more than once) in one ship's text.
std::string countedText(Repeated kind, std::size_t count, std::string_view optionLine, const LineCost& cost)
{
    const std::string n = std::to_string(count);
    switch (kind) {
    case Repeated::notWritten:
        return n + " lines of the ship's text are none Valdrek writes, the first of them here" + cost.many;
    case Repeated::notUtf8:
        return n
            + " lines of the ship's text are not UTF-8 text, the first of them here: name the script's "
              "encoding, or save it as UTF-8.";
    case Repeated::optionAgain:
        // count holds only the repeats, the first line having ticked the option: three equal lines
        // give count 2 and "comes 3 times".
        return "The option line comes " + std::to_string(count + 1)
            + " times, again here: writing the ship again writes it once.";
    case Repeated::optionOtherwise:
        return n + " lines give this option otherwise, the first of them here: Valdrek writes it only as "
            + quoted(optionLine) + ".";
    }
    return {};
}

// A ship whose text is read in full, waiting to be handed out.
struct Completed {
    ShipRead ship;
    // modelCount() stays for a ship whose CREATE_SHIP line could not be read; nextShip then does
    // no registration work for it.
    std::size_t model = modelCount();
    // How it is registered, once its ship type and indie box are known.
    const TypeReading* registeredAs = nullptr;
    // Set while only the registration can tell the indie box: the readings with and without texture lines.
    const TypeReading* withTextures = nullptr;
    const TypeReading* withoutTextures = nullptr;
};

// The ship whose lines are being read.
struct Block {
    ShipRead ship;
    bool readable = true; // its CREATE_SHIP line could be read
    // modelIndex of the model on the CREATE_SHIP line, set only when that line can be split.
    std::size_t model = modelCount();
    std::span<const TypeReading> readings; // those of its model
    std::string classKeyword;
    std::string factionKeyword;
    // Stays 0 when no #INCLUDE line came, which readShipType takes as a hulk.
    std::size_t includeLine = 0;
    std::string shapeInclude;
    std::size_t lastOption = 0; // index in the option table past the last option read
    std::size_t playerLine = 0;
    std::size_t orderLine = 0; // 0: no ORDER line Valdrek writes
    std::string behaviour;
    std::size_t targetLine = 0;
    std::string targetKeyword;
    std::string targetName;
    std::vector<RepeatedLines> repeated; // a few: one per kind, and per option
};

} // namespace

// Each member is held once; adding it again changes nothing.
void UntoldFields::add(RequestMember member)
{
    if (!contains(member))
        members_[count_++] = member;
}

bool UntoldFields::contains(RequestMember member) const
{
    return std::find(members_.begin(), members_.begin() + static_cast<std::ptrdiff_t>(count_), member)
        != members_.begin() + static_cast<std::ptrdiff_t>(count_);
}

bool ShipRead::hasErrors() const
{
    return std::any_of(
        messages.begin(), messages.end(), [](const ReadMessage& m) { return m.severity == ReadSeverity::error; });
}

class ScriptReader::Impl {
public:
    // cost_ refers to one of the namespace-scope LineCost tables, which outlive the reader.
    explicit Impl(KeptLines kept)
        : cost_(costOf(kept))
    {
    }

    void feed(std::string_view piece)
    {
        // A line may end in a later piece; each complete line goes to line() as soon as it is cut.
        lines_.feed(piece, [this](std::size_t number, std::string_view text) { line(number, text); });
    }

    void finish()
    {
        // The last line without a break is read first; the block is then closed as at the end, so
        // its missing empty line is not warned about. Registrations finish only after that, and
        // finished_ lets nextShip stop waiting for registrations.
        lines_.finish([this](std::size_t number, std::string_view text) { line(number, text); });
        closeBlock(true);
        registrations_.finish(stray_);
        finished_ = true;
    }

    std::optional<ShipRead> nextShip();
    // Hands over the messages gathered so far and leaves none behind.
    std::vector<ReadMessage> takeMessages() { return std::exchange(loose_, {}); }
    const StrayLines& strayLines() const { return stray_.lines(); }
    std::vector<UnregisteredModel> unregisteredModels() const;
    // The REGLOAD lines of the model's first registration with and without texture lines, 0 where
    // none was read.
    RegistrationLines registrationLines(std::size_t model) const
    {
        const ModelRegistration& registration = registrations_.of(model);
        return {registration.withTextures, registration.withoutTextures};
    }

private:
    enum class Stage {
        // Between ships: empty lines are skipped, and any other line is stray.
        outside,
        afterCreateShip, // the #INCLUDE line may come
        options, // up to the empty line
        afterEmptyLine, // the ORDER line may come
        afterOrder, // the target line may come
    };

    void line(std::size_t number, std::string_view text);
    void lineOutside(std::size_t number, std::string_view text);
    void openBlock(std::size_t number, std::string_view text);
    void readOption(std::size_t number, std::string_view text);
    void readOrder(std::size_t number, std::string_view text);
    void readTarget(std::size_t number, std::string_view text);
    void closeBlock(bool atEnd);
    // Both complete the ship in block_; the type also tells how `completed` is registered.
    void readShipType(Completed& completed);
    void readOrderFields();

    // Only while a block is open.
    void note(ReadSeverity severity, std::size_t number, std::optional<RequestMember> field, std::string text)
    {
        block_->ship.messages.push_back({severity, number, field, std::move(text)});
    }
    // A line of a kind a ship's text may hold any number of: its message comes once, and the rest are counted.
    void noteRepeated(Repeated kind, std::size_t option, ReadMessage message);
    // Each line taken as part of the ship moves the end of its line range.
    void inBlock(std::size_t number) { block_->ship.lines.last = number; }
    // A line of the ship's text that Valdrek does not write.
    void keep(std::size_t number)
    {
        std::vector<LineRange>& kept = block_->ship.keptLines;
        // Adjacent numbers extend the last range: keeping 7, 8 and then 10 gives {7, 8} and {10,
        // 10}.
        if (!kept.empty() && kept.back().last + 1 == number)
            kept.back().last = number;
        else
            kept.push_back({number, number});
    }

    const LineCost& cost_;
    ScriptLines lines_;
    Registrations registrations_;
    StrayCount stray_;
    std::vector<ReadMessage> loose_;
    std::optional<Block> block_;
    Stage stage_ = Stage::outside;
    // Ships in script order; nextShip takes from the front only, so a ship waiting for its
    // registration holds back every ship after it.
    std::deque<Completed> completed_;
    bool finished_ = false;
};

void ScriptReader::Impl::line(std::size_t number, std::string_view text)
{
    // Taken before anything can close the block: a line that is no text stays in the ship only
    // while its option lines are read.
    const bool beforeEmptyLine = stage_ == Stage::afterCreateShip || stage_ == Stage::options;
    if (!isText(text)) {
        registrations_.read(number, {}, stray_, loose_); // ends any texture lines held
        ReadMessage message{ReadSeverity::error, number, std::nullopt, kNotUtf8Line, true};
        if (beforeEmptyLine) {
            inBlock(number);
            noteRepeated(Repeated::notUtf8, 0, std::move(message));
        } else {
            closeBlock(false);
            loose_.push_back(std::move(message));
        }
        return;
    }
    // A LOADMAP or REGLOAD line, even a stray one, ends any ship being read.
    if (registrations_.read(number, text, stray_, loose_)) {
        closeBlock(false);
        return;
    }
    // A CREATE_SHIP line ends the ship before it in any stage.
    if (text.starts_with(kCreateShip)) {
        closeBlock(false);
        openBlock(number, text);
        return;
    }
    switch (stage_) {
    case Stage::outside:
        lineOutside(number, text);
        return;
    case Stage::afterCreateShip:
        // The stage moves on at once, so only the line straight after CREATE_SHIP can be taken as
        // the #INCLUDE line.
        stage_ = Stage::options;
        if (text.starts_with(kInclude)) {
            inBlock(number);
            block_->includeLine = number;
            block_->shapeInclude = text.substr(kInclude.size());
            return;
        }
        readOption(number, text);
        return;
    case Stage::options:
        readOption(number, text);
        return;
    case Stage::afterEmptyLine:
        // After the empty line, only an ORDER line or a target line stays in the ship; anything
        // else ends it.
        if (firstWord(text) == kOrderWord) {
            readOrder(number, text);
            return;
        }
        if (isTargetKeyword(firstWord(text))) {
            inBlock(number);
            keep(number);
            note(ReadSeverity::warning, number, &ShipRequest::targetName,
                std::string("A target line without an ORDER line, which Valdrek never writes") + cost_.one);
            closeBlock(false);
            return;
        }
        break;
    case Stage::afterOrder:
        if (isTargetKeyword(firstWord(text))) {
            readTarget(number, text);
            // The target line is the last a ship's text holds, so the block closes whether the
            // line was read or kept.
            closeBlock(false);
            return;
        }
        break;
    }
    // The line that did not fit is then read as if between ships.
    closeBlock(false);
    lineOutside(number, text);
}

// Empty lines between ships are not stray.
void ScriptReader::Impl::lineOutside(std::size_t number, std::string_view text)
{
    if (!text.empty())
        stray_.add(number);
}

// Sets the scene, name, coordinates and angles of the request directly; the model, class and
// faction wait on the block until closeBlock can tell the ship type from them and the lines after.
void ScriptReader::Impl::openBlock(std::size_t number, std::string_view text)
{
    block_.emplace();
    stage_ = Stage::afterCreateShip;
    ShipRead& ship = block_->ship;
    ship.lines.first = number;
    ship.lines.last = number;

    auto split = splitCreateShip(text.substr(kCreateShip.size()));
    // A line that cannot be split leaves the block unreadable: its later lines still join the
    // ship, but no ship type or order is read at close.
    if (auto* problem = std::get_if<LineProblem>(&split)) {
        block_->readable = false;
        note(ReadSeverity::error, number, problem->field, std::move(problem->text));
        return;
    }
    const CreateShipFields& fields = std::get<CreateShipFields>(split);
    ShipRequest& request = ship.request;
    request.sceneName = fields.sceneName;
    request.shipName = fields.shipName;
    block_->model = modelIndex(fields.model);
    block_->readings = readingsOfModel(fields.model);
    block_->classKeyword = fields.classKeyword;
    block_->factionKeyword = fields.factionKeyword;
    for (std::size_t i = 0; i < kCoordinates.size(); ++i) {
        const std::string_view written = fields.coordinates[i];
        std::optional<MetresReading> reading = metresFromScript(written);
        // A coordinate that cannot be read makes the block unreadable, but the others are still
        // checked, each with its own error.
        if (!reading) {
            block_->readable = false;
            note(ReadSeverity::error, number, kCoordinates[i],
                "The coordinate " + quoted(written)
                    + " is no number and does not end in 00: Valdrek does not write it.");
            continue;
        }
        // Read but not exact: the request takes the metres read, and the warning shows how they
        // would be written back.
        if (!reading->exact)
            note(ReadSeverity::warning, number, kCoordinates[i],
                "The coordinate " + quoted(written) + " comes back as " + reading->metres + " metres, which is written "
                    + joined(scaleCoordinate(reading->metres)) + ".");
        request.*kCoordinates[i] = std::move(reading->metres);
    }
    for (std::size_t i = 0; i < kAngles.size(); ++i)
        request.*kAngles[i] = fields.angles[i];
}

void ScriptReader::Impl::readOption(std::size_t number, std::string_view text)
{
    inBlock(number);
    // The empty line ends the options and is itself part of the ship.
    if (text.empty()) {
        stage_ = Stage::afterEmptyLine;
        return;
    }
    const auto options = catalogue::optionCommands();
    const auto option = std::find_if(
        options.begin(), options.end(), [text](const catalogue::OptionCommand& o) { return o.commandLine == text; });
    if (option != options.end()) {
        const auto index = static_cast<std::size_t>(option - options.begin());
        bool& ticked = block_->ship.request.*option->field;
        // A second equal line is a repeat. An option earlier in the table after a later one is out
        // of order: with A at index 0 and B at 1, B sets lastOption to 2, and A then has 0 < 2.
        if (ticked)
            noteRepeated(Repeated::optionAgain, index,
                {ReadSeverity::warning, number, option->field,
                    "The option line comes twice: writing the ship again writes it once."});
        else if (index < block_->lastOption)
            note(ReadSeverity::warning, number, option->field,
                "The option lines are not in Valdrek's order: writing the ship again puts them in it.");
        ticked = true;
        block_->lastOption = std::max(block_->lastOption, index + 1);
        if (option->field == &ShipRequest::playerShip)
            block_->playerLine = number;
        return;
    }
    // The same first word as some option but other text: the option is written in a way Valdrek
    // does not write, so the ship cannot be read back.
    const auto sameWord = std::find_if(options.begin(), options.end(),
        [text](const catalogue::OptionCommand& o) { return firstWord(o.commandLine) == firstWord(text); });
    if (sameWord != options.end()) {
        block_->readable = false;
        noteRepeated(Repeated::optionOtherwise, static_cast<std::size_t>(sameWord - options.begin()),
            {ReadSeverity::error, number, sameWord->field,
                "Valdrek writes this option only as " + quoted(sameWord->commandLine) + "."});
        return;
    }
    // Any other line stays in the ship's text as a kept line.
    keep(number);
    noteRepeated(Repeated::notWritten, 0,
        {ReadSeverity::warning, number, std::nullopt,
            std::string("Valdrek writes no such line in a ship's text") + cost_.one});
}

// Keyed by kind and option, the non-option kinds passing 0. Only the first line of a key adds a
// message, remembering its index, and later lines raise count, so memory stays the same however
// many such lines one ship holds.
void ScriptReader::Impl::noteRepeated(Repeated kind, std::size_t option, ReadMessage message)
{
    std::vector<RepeatedLines>& repeated = block_->repeated;
    const auto found = std::find_if(
        repeated.begin(), repeated.end(), [&](const RepeatedLines& r) { return r.kind == kind && r.option == option; });
    if (found != repeated.end()) {
        ++found->count;
        return;
    }
    std::vector<ReadMessage>& messages = block_->ship.messages;
    repeated.push_back({kind, option, messages.size(), 1});
    messages.push_back(std::move(message));
}

void ScriptReader::Impl::readOrder(std::size_t number, std::string_view text)
{
    inBlock(number);
    // The stage moves on even when the line is kept, so a target line after it still joins the
    // ship, and readTarget then finds no orderLine.
    stage_ = Stage::afterOrder;
    // The length check keeps the start and end from overlapping before the behaviour between them
    // is cut out: ORDER  1,0,LASTSHIP,"Attack",0,0,50,50,0 gives the behaviour Attack.
    if (text.size() >= kOrderStart.size() + kOrderEnd.size() && text.starts_with(kOrderStart)
        && text.ends_with(kOrderEnd)) {
        block_->orderLine = number;
        block_->behaviour = text.substr(kOrderStart.size(), text.size() - kOrderStart.size() - kOrderEnd.size());
        return;
    }
    keep(number);
    note(ReadSeverity::warning, number, &ShipRequest::order,
        "Valdrek writes an ORDER line only as " + quoted(std::string(kOrderStart) + "..." + std::string(kOrderEnd))
            + cost_.one);
}

void ScriptReader::Impl::readTarget(std::size_t number, std::string_view text)
{
    inBlock(number);
    const std::string_view keyword = firstWord(text);
    // rest keeps the spaces after the keyword, which kTargetMiddle begins with.
    const std::string_view rest = text.substr(keyword.size());
    if (!block_->orderLine) {
        keep(number);
        note(ReadSeverity::warning, number, &ShipRequest::targetName,
            std::string("A target line after an ORDER line Valdrek does not write") + cost_.one);
        return;
    }
    // Nothing after the middle means the line names no target.
    if (!rest.starts_with(kTargetMiddle) || rest.size() == kTargetMiddle.size()) {
        keep(number);
        note(ReadSeverity::warning, number, &ShipRequest::targetName,
            "Valdrek writes a target line only as " + quoted(std::string(keyword) + std::string(kTargetMiddle))
                + " and a name" + cost_.one);
        return;
    }
    // For the keyword followed by "  LASTSHIP,Kestrel", the target name is Kestrel.
    block_->targetLine = number;
    block_->targetKeyword = keyword;
    block_->targetName = rest.substr(kTargetMiddle.size());
}

void ScriptReader::Impl::closeBlock(bool atEnd)
{
    if (!block_)
        return;
    // A missing empty line at the very end is only a missing last line break.
    if ((stage_ == Stage::afterCreateShip || stage_ == Stage::options) && !atEnd)
        note(ReadSeverity::warning, block_->ship.lines.last, std::nullopt,
            "No empty line ends the ship's option lines: writing the ship again adds one.");
    // Only keys seen more than once get their message rewritten as a count.
    for (const RepeatedLines& lines : block_->repeated) {
        if (lines.count > 1)
            block_->ship.messages[lines.message].text
                = countedText(lines.kind, lines.count, catalogue::optionCommands()[lines.option].commandLine, cost_);
    }
    Completed completed;
    // An unreadable block becomes a ship with its lines and messages but with no ship type, order
    // or model.
    if (block_->readable) {
        completed.model = block_->model;
        // A used model's registration lines do not go stray at finish.
        registrations_.of(completed.model).usedByShip = true;
        readShipType(completed);
        readOrderFields();
    }
    completed.ship = std::move(block_->ship);
    completed_.push_back(std::move(completed));
    block_.reset();
    stage_ = Stage::outside;
}

// Fills the ship type, indie box, allegiance and hulk from the block; a check that fails notes an
// error and returns, leaving the fields it would set after that untouched.
void ScriptReader::Impl::readShipType(Completed& completed)
{
    ShipRead& ship = block_->ship;
    ShipRequest& request = ship.request;
    const Block& block = *block_;
    const std::size_t first = ship.lines.first;
    // Only a hulk is written without an #INCLUDE line, so its absence marks one.
    const bool isHulk = block.includeLine == 0;
    if (isHulk && block.classKeyword != catalogue::kHulkClassKeyword) {
        // first + 1 is the line where the #INCLUDE line was expected.
        note(ReadSeverity::error, first + 1, &ShipRequest::shipType,
            "The #INCLUDE line is missing, which Valdrek leaves out only for a hulk.");
        return;
    }
    if (isHulk && block.factionKeyword != catalogue::kHulkFactionKeyword) {
        note(ReadSeverity::error, first, &ShipRequest::allegiance,
            "A hulk is always NEUTRAL: Valdrek does not write it " + block.factionKeyword + ".");
        return;
    }
    if (!isHulk && block.classKeyword == catalogue::kHulkClassKeyword) {
        note(ReadSeverity::error, block.includeLine, &ShipRequest::hulk,
            "A hulk has no #INCLUDE line: Valdrek does not write one with HCORVETTE.");
        return;
    }

    // The ways the ship type could be written that give these lines.
    std::array<const TypeReading*, 2> fits{};
    std::size_t fitCount = 0;
    bool includeFound = false;
    // For a hulk every reading of the model fits, as there is no include to compare; includeFound
    // tells the two errors below apart.
    for (const TypeReading& reading : block.readings) {
        includeFound = includeFound || reading.shapeInclude == block.shapeInclude;
        if (!isHulk && (reading.shapeInclude != block.shapeInclude || reading.classKeyword != block.classKeyword))
            continue;
        // fits holds at most two readings of one ship type; a third, or a second of another type,
        // leaves the ship type undecided.
        if (fitCount == fits.size() || (fitCount > 0 && reading.shipType != fits[0]->shipType)) {
            note(ReadSeverity::error, first, &ShipRequest::shipType,
                "More than one ship type writes these lines: which one cannot be told.");
            return;
        }
        fits[fitCount++] = &reading;
    }
    if (fitCount == 0) {
        if (includeFound)
            note(ReadSeverity::error, first, &ShipRequest::shipType,
                "Valdrek does not write class " + block.classKeyword + " with model "
                    + std::string(block.readings.front().model) + ".");
        else
            note(ReadSeverity::error, block.includeLine, &ShipRequest::shipType,
                "Valdrek does not write this #INCLUDE line with model " + std::string(block.readings.front().model)
                    + ".");
        return;
    }
    request.shipType = fits[0]->shipType;
    // Two fits that agree on the box tell it as well as one does.
    const bool boxTold = fitCount == 1 || fits[0]->indieTextures == fits[1]->indieTextures;
    if (boxTold) {
        request.indieTextures = fits[0]->indieTextures;
        completed.registeredAs = fits[0];
    } else if (fits[0]->registersAs(*fits[1])) {
        ship.untold.add(&ShipRequest::indieTextures); // the box is disabled for this type
        request.indieTextures = false;
        completed.registeredAs = fits[0];
    } else {
        // Otherwise the registration decides: nextShip picks one of the pair once the model's
        // REGLOAD line is known.
        const bool firstWrites = fits[0]->writeTextureLines;
        completed.withTextures = firstWrites ? fits[0] : fits[1];
        completed.withoutTextures = firstWrites ? fits[1] : fits[0];
    }

    if (isHulk) {
        ship.untold.add(&ShipRequest::allegiance);
        // A hulk's allegiance is the form's entry for the hulk faction, not read from the script.
        request.allegiance = allegianceOf(catalogue::kHulkFactionKeyword);
    } else {
        request.allegiance = allegianceOf(block.factionKeyword);
    }

    // The PLAYER option line has already been read by readOption, so playerShip is final here.
    request.hulkEnabled = !request.playerShip;
    if (request.playerShip && isHulk) {
        note(ReadSeverity::error, block.playerLine, &ShipRequest::playerShip,
            "The player's ship is never a hulk: Valdrek does not write a PLAYER line without the #INCLUDE line.");
        return;
    }
    if (request.playerShip)
        ship.untold.add(&ShipRequest::hulk); // the box is disabled on the player's ship
    request.hulk = isHulk;
}

void ScriptReader::Impl::readOrderFields()
{
    ShipRead& ship = block_->ship;
    ShipRequest& request = ship.request;
    const Block& block = *block_;
    // Cleared first, so an ORDER line that fails below leaves no order or target text behind.
    request.order.clear();
    request.targetName.clear();
    if (!block.orderLine) {
        ship.untold.add(&ShipRequest::order);
        ship.untold.add(&ShipRequest::targetName);
        return;
    }
    if (request.playerShip) {
        note(ReadSeverity::error, block.orderLine, &ShipRequest::insertOrder,
            "The player's ship takes no order: Valdrek does not write an ORDER line after PLAYER.");
        return;
    }
    // Qualified, because inside Impl the member readOrder hides the free function of the same
    // name.
    const OrderReading order = valdrek::readOrder(block.factionKeyword, block.behaviour, block.targetKeyword);
    if (!order.found) {
        note(ReadSeverity::error, block.orderLine, &ShipRequest::order,
            "Valdrek writes no order " + quoted(block.behaviour)
                + (block.targetLine ? " with a " + block.targetKeyword + " line" : std::string()) + ".");
        return;
    }
    request.insertOrder = true;
    request.order = order.order;
    request.targetName = block.targetName;
}

std::optional<ShipRead> ScriptReader::Impl::nextShip()
{
    if (completed_.empty())
        return std::nullopt;
    Completed& next = completed_.front();
    // A ship whose CREATE_SHIP line could not be read carries modelCount() and is handed out at
    // once.
    if (next.model < modelCount()) {
        ModelRegistration& registration = registrations_.of(next.model);
        const std::size_t with = registration.withTextures;
        const std::size_t without = registration.withoutTextures;
        ShipRead& ship = next.ship;
        if (next.withTextures) {
            // Its registration may still come; past a bound, memory matters more.
            if (with == 0 && without == 0 && !finished_ && completed_.size() <= kMostShipsHeld)
                return std::nullopt;
            // Both kinds registered: the ship goes out with its indie box untold and a warning
            // quoting both lines.
            if (with != 0 && without != 0) {
                ship.untold.add(&ShipRequest::indieTextures);
                ship.messages.push_back({ReadSeverity::warning, ship.lines.first, &ShipRequest::indieTextures,
                    std::string(next.withTextures->model) + " is registered with texture lines at line "
                        + std::to_string(with) + " and without at line " + std::to_string(without)
                        + ": whether this ship has indie textures cannot be told."});
            } else if (with == 0 && without == 0) {
                // No registration, at the end of the script or past kMostShipsHeld ships; leftOpen
                // is true only when this happens before the end, the one case where a registration
                // may still follow.
                ship.untold.add(&ShipRequest::indieTextures);
                registration.leftOpen = !finished_;
            } else {
                // One kind only: its reading tells the box, and toldAShip lets a later
                // registration of the other kind warn about this ship.
                next.registeredAs = with != 0 ? next.withTextures : next.withoutTextures;
                ship.request.indieTextures = next.registeredAs->indieTextures;
                registration.toldAShip = true;
            }
        }
        // regload is the line of the first registration of the ship's kind, 0 when none of that
        // kind was read.
        if (next.registeredAs) {
            const bool textures = next.registeredAs->writeTextureLines;
            ship.lines.regload = textures ? with : without;
            ship.lines.textureLines = textures && ship.lines.regload != 0 ? 2 : 0;
        }
        // Only ships without errors count toward unregisteredModels, and firstShipOut keeps the
        // first of them.
        if (!ship.hasErrors()) {
            if (registration.shipsOut++ == 0)
                registration.firstShipOut = ship.lines.first;
            registration.texturesWaited = registration.texturesWaited || next.withTextures;
        }
    }
    ShipRead ship = std::move(next.ship);
    completed_.pop_front();
    // Stable, so messages on the same line keep the order in which they were noted.
    std::stable_sort(ship.messages.begin(), ship.messages.end(),
        [](const ReadMessage& a, const ReadMessage& b) { return a.line < b.line; });
    return ship;
}

// Models with ships handed out but with no registration of either kind; it reflects only the ships
// nextShip has already handed out.
std::vector<UnregisteredModel> ScriptReader::Impl::unregisteredModels() const
{
    std::vector<UnregisteredModel> models;
    for (std::size_t model = 0; model < modelCount(); ++model) {
        const ModelRegistration& registration = registrations_.of(model);
        if (registration.shipsOut > 0 && registration.withTextures == 0 && registration.withoutTextures == 0)
            models.push_back(
                {modelName(model), registration.firstShipOut, registration.shipsOut, registration.texturesWaited});
    }
    return models;
}

ScriptReader::ScriptReader(KeptLines kept)
    : impl_(std::make_unique<Impl>(kept))
{
}

ScriptReader::~ScriptReader() = default;

void ScriptReader::feed(std::string_view piece) { impl_->feed(piece); }
void ScriptReader::finish() { impl_->finish(); }
std::optional<ShipRead> ScriptReader::nextShip() { return impl_->nextShip(); }
std::vector<ReadMessage> ScriptReader::takeMessages() { return impl_->takeMessages(); }
StrayLines ScriptReader::strayLines() const { return impl_->strayLines(); }
std::vector<UnregisteredModel> ScriptReader::unregisteredModels() const { return impl_->unregisteredModels(); }
RegistrationLines ScriptReader::registrationLines(std::size_t model) const { return impl_->registrationLines(model); }

ScriptRead readScript(std::string_view text)
{
    // All the text goes in and finish comes before the ships are drained, so nextShip never waits;
    // unregisteredModels is asked last, after every ship has been counted.
    ScriptReader reader;
    reader.feed(text);
    reader.finish();
    ScriptRead read;
    while (std::optional<ShipRead> ship = reader.nextShip())
        read.ships.push_back(std::move(*ship));
    read.messages = reader.takeMessages();
    read.stray = reader.strayLines();
    read.unregistered = reader.unregisteredModels();
    return read;
}

// Whether a line starts like one the composer writes: by its fixed prefix, or by the first word of
// an ORDER, target or option line, even one written otherwise.
bool beginsScriptLine(std::string_view line)
{
    const std::string_view word = firstWord(line);
    const auto options = catalogue::optionCommands();
    return line.starts_with(kCreateShip) || line.starts_with(kInclude) || line.starts_with(kLoadmap)
        || line.starts_with(kRegload) || word == kOrderWord || isTargetKeyword(word)
        || std::any_of(options.begin(), options.end(),
            [word](const catalogue::OptionCommand& o) { return firstWord(o.commandLine) == word; });
}

} // namespace valdrek
