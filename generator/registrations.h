#pragma once

#include "script_reader.h"
#include "type_readings.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace valdrek {

// Counts the lines that belong to no ship, which may come to light out of order.
class StrayCount {
public:
    void add(std::size_t line, std::size_t lines = 1);
    const StrayLines& lines() const { return lines_; }

private:
    StrayLines lines_;
};

// How a model is registered in the script so far.
struct ModelRegistration {
    std::size_t withTextures = 0; // REGLOAD line of its first registration with texture lines; 0: none yet
    std::size_t withoutTextures = 0; // the same without
    bool usedByShip = false;
    // A ship was handed out whose indie textures its registration told.
    bool toldAShip = false;
    // A ship was handed out, its indie textures left open, before any registration came.
    bool leftOpen = false;
    std::size_t lineCount = 0; // LOADMAP and REGLOAD lines, counted stray when no ship uses the model
    std::size_t firstLine = 0;
    // Its ships handed out without an error, the first of them, and whether
    // their indie textures waited for a registration.
    std::size_t shipsOut = 0;
    std::size_t firstShipOut = 0;
    bool texturesWaited = false;
};

// The LOADMAP and REGLOAD lines of the script, checked against what the
// composer writes for each ship type, kept per model (type_readings.h).
class Registrations {
public:
    Registrations();

    // Every line of the script, in order. Returns whether the line is part of
    // a registration; texture lines not followed by their REGLOAD line go stray.
    bool read(std::size_t number, std::string_view text, StrayCount& stray, std::vector<ReadMessage>& messages);
    // Texture lines still waiting, and the registrations of models no ship uses, go stray.
    void finish(StrayCount& stray);

    ModelRegistration& of(std::size_t model) { return models_[model]; }
    const ModelRegistration& of(std::size_t model) const { return models_[model]; }

private:
    void dropHeld(StrayCount& stray);
    void registerModel(std::size_t number, const TypeReading& reading, std::vector<ReadMessage>& messages);

    std::vector<ModelRegistration> models_;
    std::string held_; // texture lines read, each with its CR LF
    std::size_t heldLines_ = 0;
    std::size_t heldFirst_ = 0;
};

} // namespace valdrek
