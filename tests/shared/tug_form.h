#pragma once

#include "ship_request.h"

namespace valdrek::test {

// The indie tug of the worked examples, as its script reads back: ship type,
// allegiance, names, coordinates and angles; the boxes as the form opens.
inline void toTug(ShipRequest& r)
{
    r.shipType = "tug";
    r.allegiance = "Indie";
    r.sceneName = "Tug1";
    r.shipName = "Wavy Tug";
    r.coordX = "10";
    r.coordY = "-20";
    r.coordZ = "3.5";
    r.angleX = "90";
    r.angleZ = "45";
}

} // namespace valdrek::test
