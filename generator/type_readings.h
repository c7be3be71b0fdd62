#pragma once

#include <span>
#include <string_view>

namespace valdrek {

// One way a ship type is written: the form's ship type and indie box, and
// what the resolver makes of them. Built by running the resolver over the
// catalogue, so reading follows the same tables as writing.
struct TypeReading {
    std::string_view shipType; // empty for a type typed in, outside the catalogue
    bool indieTextures;
    std::string_view model;
    std::string_view classKeyword;
    std::string_view shapeInclude;
    std::string_view lwoFile;
    bool writeTextureLines;
    std::string_view textureTop;
    std::string_view textureBottom;
    std::string_view regloadText; // as the composer writes it

    // Whether both write the same regload text.
    bool registersAs(const TypeReading& other) const { return regloadText == other.regloadText; }
};

// Every reading, ship type by ship type: unticked, then ticked.
std::span<const TypeReading> typeReadings();

// The readings that write `model`, which are next to each other; empty when
// no ship type writes it.
std::span<const TypeReading> readingsOfModel(std::string_view model);

// A number for each model written, below modelCount(), for tables kept per model.
std::size_t modelIndex(std::string_view model); // modelCount() when none writes it
std::size_t modelCount();
std::string_view modelName(std::size_t index); // below modelCount()

bool isClassKeyword(std::string_view text);
bool isFactionKeyword(std::string_view text);

// The order text the form had for an ORDER line's behaviour and, when the
// ship text shows it, its target keyword: the first entry of the order list
// that gives them, else the behaviour itself when typed it gives them; empty
// when no order text does.
struct OrderReading {
    bool found;
    std::string_view order; // points into the catalogue or into `behaviour`
};
OrderReading readOrder(std::string_view factionKeyword, std::string_view behaviour, std::string_view targetKeyword);

// The first word of every line a ship's order block can hold.
bool isTargetKeyword(std::string_view word);

} // namespace valdrek
