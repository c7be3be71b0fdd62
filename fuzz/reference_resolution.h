#pragma once

#include "ship_request.h"

#include <string>

namespace valdrek::fuzz {

// What the resolver must yield, worked out from its own copy of the game
// vocabulary, so a wrong row in the catalogue shows up as a mismatch.
struct ReferenceResolution {
    std::string model;
    std::string classKeyword;
    std::string factionKeyword;
    std::string shapeInclude;
    std::string lwoFile;
    std::string textureTop;
    std::string textureBottom;
    std::string behaviour;
    std::string targetKeyword;
    bool writeTextureLines = false;
    bool isHulk = false;
    bool indieBoxEnabled = false;
    std::string targetCaption;
};

ReferenceResolution referenceResolve(const ShipRequest& request);

// The texts a user can pick from the lists, for building inputs.
extern const char* const kShipTypeTexts[11];
extern const char* const kAllegianceTexts[5];
extern const char* const kOrderTexts[6];

} // namespace valdrek::fuzz
