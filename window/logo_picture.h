#pragma once

#include <QAbstractButton>

namespace valdrek {

// The logo, drawn at its own size from the top-left corner; a scaled desktop
// gets the double-size bitmap so it stays crisp. It acts as a button: a click,
// Space or Enter raises `clicked`, and it shows when it has the focus.
class LogoPicture : public QAbstractButton {
    Q_OBJECT

public:
    explicit LogoPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace valdrek
