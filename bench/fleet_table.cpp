/*
 * Writes a reproducible CSV fleet for the benchmarks: a header of 20 columns, then one CRLF-ended
 * row per ship whose every value follows from the row index. For row 3 this gives sceneName Ship3,
 * shipName `Fleet ship 3, the brave`, coordinates 3, -3 and 12.5, jumpIn 1, insertOrder 1 with
 * target Base1, and venting, indieTextures and hulk 0.
 */
#include "fleet_table.h"

#include "catalogue.h"

namespace valdrek::bench {

void writeFleetTable(std::ostream& out, std::size_t rows, FleetWarnings warnings)
{
    const auto types = catalogue::shipTypes();
    const auto allegiances = catalogue::allegiances();
    const auto orders = catalogue::orderList();
    // The doubled quotes inside the quoted cell give the shipName `Fleet ship 3, "the brave"`, and
    // the field checks warn about those quotes.
    const char* shipNameEnd = warnings == FleetWarnings::quoteInShipName ? ", \"\"the brave\"\"\"," : ", the brave\",";
    out << "shipType,allegiance,sceneName,shipName,coordX,coordY,coordZ,angleX,angleY,angleZ,jumpIn,indestructible,"
           "venting,playerShip,indieTextures,insertOrder,order,targetName,hulk,undetectable\r\n";
    for (std::size_t i = 0; i < rows; ++i) {
        const bool ordered = i % 3 == 0;
        const std::size_t sceneNumber = warnings == FleetWarnings::sameSceneName ? 0 : i;
        out << types[i % types.size()].listText << ',' << allegiances[i % allegiances.size()].listText << ",Ship"
            << sceneNumber << ",\"Fleet ship " << i << shipNameEnd << i % 5000 << ",-" << i % 700 << ",12.5," << i % 360
            << ",0,45," << i % 2 << ",0," << (i % 7 == 0) << ",0," << (i % 4 == 0) << ',' << ordered << ','
            << orders[i % orders.size()] << ',' << (ordered ? "Base1" : "") << ',' << (i % 11 == 0) << ",0\r\n";
    }
}

bool fleetWarningsFromName(std::string_view name, FleetWarnings& warnings)
{
    // An unknown name returns false and leaves warnings unchanged.
    if (name == "none")
        warnings = FleetWarnings::none;
    else if (name == "quote")
        warnings = FleetWarnings::quoteInShipName;
    else if (name == "same-name")
        warnings = FleetWarnings::sameSceneName;
    else
        return false;
    return true;
}

} // namespace valdrek::bench
