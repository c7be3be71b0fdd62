#pragma once

#include "map_ship.h"
#include "text_ids.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace valdrek::fleet_map {

// Every ship of a fleet, kept small: a fleet of a million ships is held
// whole until the map is drawn. Texts that repeat from ship to ship (type,
// allegiance, order) are kept once.
class Fleet {
public:
    void add(const MapShip& ship);

    std::size_t size() const { return records_.size(); }
    // Views into the fleet, valid until the next add().
    MapShip operator[](std::size_t index) const;
    // The same as operator[]'s, each without the rest, for passes over the
    // whole fleet that need one or two of them.
    std::string_view sceneName(std::size_t index) const { return ownText(index, sceneNameText); }
    std::string_view targetName(std::size_t index) const { return ownText(index, targetNameText); }
    bool hasOrder(std::size_t index) const { return !repeated_.text(records_[index].order).empty(); }
    bool playerShip(std::size_t index) const { return records_[index].playerShip; }

    // Allegiances numbered in order of first appearance, for grouping ships by them.
    std::uint32_t allegianceId(std::size_t index) const { return records_[index].allegiance; }
    std::string_view allegiance(std::uint32_t id) const { return repeated_.text(id); }

private:
    enum OwnText { sceneNameText, shipNameText, coordXText, coordYText, coordZText, targetNameText, ownTextCount };

    struct Record {
        std::uint64_t start; // of the ship's own texts in ownTexts_, one after the other
        std::uint32_t row;
        std::uint32_t lengths[ownTextCount];
        std::uint32_t shipType;
        std::uint32_t allegiance;
        std::uint32_t order;
        bool playerShip;
        bool hulk;
    };

    std::string_view ownText(std::size_t index, OwnText which) const;

    std::string ownTexts_;
    std::vector<Record> records_;
    TextIds repeated_; // the texts that repeat from ship to ship
};

} // namespace valdrek::fleet_map
