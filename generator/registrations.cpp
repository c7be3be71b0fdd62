/*
 * Matches the script's LOADMAP and REGLOAD lines against the regload texts of the known type
 * readings, and keeps, per model, where and how each model is registered. LOADMAP lines are held,
 * each with its line break, for as long as together they still begin some reading's regload text.
 * A REGLOAD line then completes a registration either with the held lines or alone, and held lines
 * that fit no registration go to the StrayCount. registerModel records the first line of each kind
 * and warns when the two kinds mix, repeat, or come after ships were already handed out. finish
 * must come after every line is read: it counts the lines still held, and the registrations of
 * models no ship uses, as stray.
 */
#include "registrations.h"

#include "composer.h"
#include "script_format.h"
#include "type_readings.h"

#include <algorithm>

namespace valdrek {
namespace {

using script_format::kLoadmap;
using script_format::kRegload;

// The reading whose regload text is `held` followed by `regload`.
const TypeReading* readingRegisteredBy(std::string_view held, std::string_view regload)
{
    const auto readings = typeReadings();
    const auto found = std::find_if(readings.begin(), readings.end(), [&](const TypeReading& r) {
        // The sizes must add up as well as the prefix and suffix match, so the two cannot overlap:
        // the text is exactly `held` followed by `regload`.
        return r.regloadText.size() == held.size() + regload.size() && r.regloadText.starts_with(held)
            && r.regloadText.ends_with(regload);
    });
    return found == readings.end() ? nullptr : &*found;
}

// Whether some regload text begins with these texture lines.
bool beginsARegistration(std::string_view textureLines)
{
    const auto readings = typeReadings();
    return std::any_of(readings.begin(), readings.end(),
        [&](const TypeReading& r) { return r.writeTextureLines && r.regloadText.starts_with(textureLines); });
}

// Expects text that starts with kRegload. The model is the text up to the first comma; with no
// comma, find gives npos and substr keeps the whole rest.
std::string_view modelNamedBy(std::string_view regload)
{
    regload.remove_prefix(kRegload.size());
    return regload.substr(0, regload.find(','));
}

const char* withOrWithout(bool withTextures) { return withTextures ? "with" : "without"; }

} // namespace

void StrayCount::add(std::size_t line, std::size_t lines)
{
    // Zero lines changes nothing, so dropping when nothing is held neither counts nor moves first.
    if (lines == 0)
        return;
    lines_.count += lines;
    // first keeps the lowest line seen, 0 meaning none yet, as lines may be added out of order:
    // add(10, 2) then add(4) gives count 3 and first 4.
    if (lines_.first == 0 || line < lines_.first)
        lines_.first = line;
}

// One entry per model, indexed by modelIndex.
Registrations::Registrations()
    : models_(modelCount())
{
}

bool Registrations::read(
    std::size_t number, std::string_view text, StrayCount& stray, std::vector<ReadMessage>& messages)
{
    const bool loadmap = text.starts_with(kLoadmap);
    // Any other line ends the held texture lines, including the empty text the reader passes for a
    // line that is not text.
    if (!loadmap && !text.starts_with(kRegload)) {
        dropHeld(stray);
        return false;
    }
    if (heldLines_ > 0 && heldFirst_ + heldLines_ != number)
        dropHeld(stray);
    if (loadmap) {
        // The next texture line of those held, or else the first of new ones.
        std::string lines = held_;
        lines.append(text).append(kLineBreak);
        // The held lines with this one begin no registration any more, so they go stray and this
        // line is tried as the start of a new one.
        if (!beginsARegistration(lines)) {
            dropHeld(stray);
            lines.assign(text).append(kLineBreak);
            if (!beginsARegistration(lines)) {
                // A LOADMAP line that begins no registration is counted stray, yet true is still
                // returned, so the caller does not take it as a ship's text.
                stray.add(number);
                return true;
            }
        }
        if (heldLines_ == 0)
            heldFirst_ = number;
        ++heldLines_;
        held_ = std::move(lines);
        return true;
    }
    // First the REGLOAD line with the held texture lines in front of it.
    const TypeReading* reading = readingRegisteredBy(held_, text);
    if (!reading && heldLines_ > 0) {
        dropHeld(stray); // the texture lines do not go with this model
        reading = readingRegisteredBy({}, text);
    }
    if (reading) {
        registerModel(number, *reading, messages);
        return true;
    }
    held_.clear();
    heldLines_ = 0;
    // text starts with kRegload here, since LOADMAP lines have returned above.
    const std::string_view model = modelNamedBy(text);
    // modelIndex gives modelCount() for a model it does not know.
    if (modelIndex(model) == modelCount())
        stray.add(number); // someone else's model
    else
        messages.push_back({ReadSeverity::warning, number, std::nullopt,
            "Valdrek registers " + std::string(model)
                + " with other lines: writing its ships again writes Valdrek's own."});
    return true;
}

// Runs right after the REGLOAD line at `number` matched, with heldLines_ being the texture lines
// directly before it.
void Registrations::registerModel(std::size_t number, const TypeReading& reading, std::vector<ReadMessage>& messages)
{
    const std::size_t textureLines = heldLines_;
    held_.clear();
    heldLines_ = 0;
    ModelRegistration& model = models_[modelIndex(reading.model)];
    model.lineCount += 1 + textureLines;
    // LOADMAP at 20 and 21 and REGLOAD at 22: textureLines is 2, first is 20, and lineCount grows
    // by 3.
    const std::size_t first = number - textureLines;
    if (model.firstLine == 0 || first < model.firstLine)
        model.firstLine = first;

    const bool withTextures = reading.writeTextureLines;
    std::size_t& seen = withTextures ? model.withTextures : model.withoutTextures;
    const std::size_t other = withTextures ? model.withoutTextures : model.withTextures;
    // The first registration of this kind after one of the other kind, once the other already told
    // some ship its indie textures.
    if (seen == 0 && other != 0 && model.toldAShip)
        messages.push_back({ReadSeverity::warning, number, &ShipRequest::indieTextures,
            std::string(reading.model) + " is registered here " + withOrWithout(withTextures)
                + " texture lines and at line " + std::to_string(other) + " " + withOrWithout(!withTextures)
                + ": the ships before this line were read " + withOrWithout(!withTextures)
                + " indie textures, which the script cannot tell."});
    if (seen != 0)
        messages.push_back({ReadSeverity::warning, number, std::nullopt,
            std::string(reading.model) + " is registered here again, as at line " + std::to_string(seen)
                + ": writing its ships again registers it once."});
    // leftOpen is set by the script reader when it handed out ships of this model before any
    // registration was read.
    if (seen == 0 && other == 0 && model.leftOpen)
        messages.push_back({ReadSeverity::warning, number, &ShipRequest::indieTextures,
            std::string(reading.model) + " is registered only here, after thousands of its ships: their indie "
                + "textures were left open."});
    // Only the first registration of each kind keeps its line; the messages and the reader quote
    // it.
    if (seen == 0)
        seen = number;
}

void Registrations::dropHeld(StrayCount& stray)
{
    // Adds nothing when no lines are held.
    stray.add(heldFirst_, heldLines_);
    held_.clear();
    heldLines_ = 0;
}

void Registrations::finish(StrayCount& stray)
{
    dropHeld(stray);
    // A model that was never registered has lineCount 0 and adds nothing.
    for (const ModelRegistration& model : models_) {
        if (!model.usedByShip)
            stray.add(model.firstLine, model.lineCount);
    }
}

} // namespace valdrek
