#pragma once

#include <string>
#include <variant>

namespace valdrek {

// Everything one regeneration pass reads from the form. The defaults are the
// form's state when it opens, so a request built by hand only names what differs.
struct ShipRequest {
    std::string shipType = "corvette";
    std::string allegiance = "Navy";
    std::string order = "Attack target";
    std::string sceneName = "Dreadnt";
    std::string shipName = "Dreadnaught CNV-301";
    std::string coordX = "0";
    std::string coordY = "0";
    std::string coordZ = "0";
    std::string angleX = "0";
    std::string angleY = "0";
    std::string angleZ = "0";
    std::string targetName;

    bool jumpIn = false;
    bool indestructible = false;
    bool venting = false;
    bool playerShip = false;
    bool indieTextures = false;
    bool insertOrder = false;
    bool hulk = false;
    bool undetectable = false;

    bool indieTexturesEnabled = true;
    bool hulkEnabled = true;

    bool operator==(const ShipRequest&) const = default;
};

// One field of the request: a text, or a check box's tick. The script library
// names fields only this way; the form's field table gives their names.
using RequestMember = std::variant<std::string ShipRequest::*, bool ShipRequest::*>;

} // namespace valdrek
