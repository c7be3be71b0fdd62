/*
 * Stores each ship's six own texts end to end in one string, with a record holding where they
 * start and how long each is; repeating texts are kept as ids in a TextIds. add appends, and
 * operator[] and ownText rebuild views by summing lengths, so a later append that grows the string
 * can move the bytes under earlier views.
 */
#include "fleet.h"

namespace valdrek::fleet_map {

void Fleet::add(const MapShip& ship)
{
    Record record{};
    // Only where this ship's texts begin is kept; each text is then found by summing the lengths
    // before it.
    record.start = ownTexts_.size();
    record.row = static_cast<std::uint32_t>(ship.row);
    const std::string_view own[ownTextCount]
        = {ship.sceneName, ship.shipName, ship.coordX, ship.coordY, ship.coordZ, ship.targetName};
    for (int i = 0; i < ownTextCount; ++i) {
        ownTexts_ += own[i];
        record.lengths[i] = static_cast<std::uint32_t>(own[i].size());
    }
    record.shipType = repeated_.id(ship.shipType);
    record.allegiance = repeated_.id(ship.allegiance);
    record.order = repeated_.id(ship.order);
    record.playerShip = ship.playerShip;
    record.hulk = ship.hulk;
    records_.push_back(record);
}

MapShip Fleet::operator[](std::size_t index) const
{
    const Record& record = records_[index];
    std::string_view own[ownTextCount];
    std::size_t at = record.start;
    for (int i = 0; i < ownTextCount; ++i) {
        // Each text follows the one before: from start 10 with lengths 3, 0, 2, sceneName is 10 to
        // 13, shipName an empty view at 13 and coordX 13 to 15.
        own[i] = std::string_view(ownTexts_).substr(at, record.lengths[i]);
        at += record.lengths[i];
    }
    return {
        .row = record.row,
        .sceneName = own[sceneNameText],
        .shipName = own[shipNameText],
        .shipType = repeated_.text(record.shipType),
        .allegiance = repeated_.text(record.allegiance),
        .coordX = own[coordXText],
        .coordY = own[coordYText],
        .coordZ = own[coordZText],
        .order = repeated_.text(record.order),
        .targetName = own[targetNameText],
        .playerShip = record.playerShip,
        .hulk = record.hulk,
    };
}

std::string_view Fleet::ownText(std::size_t index, OwnText which) const
{
    const Record& record = records_[index];
    std::size_t at = record.start;
    // Adds the lengths of the texts before `which`, so targetName, the last, walks past all five
    // others.
    for (int i = 0; i < which; ++i)
        at += record.lengths[i];
    return std::string_view(ownTexts_).substr(at, record.lengths[which]);
}

} // namespace valdrek::fleet_map
