/*
 * Ties each request field and each check box to the form control it is read from, in two fixed
 * tables handed out as spans.
 */
#include "request_sources.h"

#include <array>

namespace valdrek {
namespace {

using enum RequestField;

// Kept in RequestField order: controlOf indexes it by the field's value, so the enum and this
// table must change together.
constexpr std::array kTextSources{
    TextSource{shipType, &ShipRequest::shipType, "Combo1"},
    TextSource{allegiance, &ShipRequest::allegiance, "Combo2"},
    TextSource{order, &ShipRequest::order, "Combo3"},
    TextSource{sceneName, &ShipRequest::sceneName, "Text3"},
    TextSource{shipName, &ShipRequest::shipName, "Text2"},
    TextSource{coordX, &ShipRequest::coordX, "coordx"},
    TextSource{coordY, &ShipRequest::coordY, "coordy"},
    TextSource{coordZ, &ShipRequest::coordZ, "coordz"},
    TextSource{angleX, &ShipRequest::angleX, "Anglex"},
    TextSource{angleY, &ShipRequest::angleY, "Angley"},
    TextSource{angleZ, &ShipRequest::angleZ, "Anglez"},
    TextSource{targetName, &ShipRequest::targetName, "Text8"},
};

// Only Check5 and Check7 also name the member that holds the box's enabled state.
constexpr std::array kBoxSources{
    BoxSource{"Check1", &ShipRequest::jumpIn, nullptr},
    BoxSource{"Check2", &ShipRequest::indestructible, nullptr},
    BoxSource{"Check3", &ShipRequest::venting, nullptr},
    BoxSource{"Check4", &ShipRequest::playerShip, nullptr},
    BoxSource{"Check5", &ShipRequest::indieTextures, &ShipRequest::indieTexturesEnabled},
    BoxSource{"Check6", &ShipRequest::insertOrder, nullptr},
    BoxSource{"Check7", &ShipRequest::hulk, &ShipRequest::hulkEnabled},
    BoxSource{"Check8", &ShipRequest::undetectable, nullptr},
};

} // namespace

// The spans view namespace-scope tables, so they stay valid for as long as the program runs.
std::span<const TextSource> textSources() { return kTextSources; }

std::span<const BoxSource> boxSources() { return kBoxSources; }

std::string_view controlOf(RequestField field) { return kTextSources[static_cast<std::size_t>(field)].control; }

} // namespace valdrek
