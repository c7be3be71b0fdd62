#pragma once

class QWidget;

namespace valdrek {

// Modal; closing it changes nothing.
void showAboutMessage(QWidget* parent);

} // namespace valdrek
