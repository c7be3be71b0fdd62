#pragma once

class QFont;

namespace valdrek {

// The desktop's default font family at the size the form was laid out for,
// so that every caption fits its fixed box.
QFont formFont(const QFont& desktopDefault);

} // namespace valdrek
