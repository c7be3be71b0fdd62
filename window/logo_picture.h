#pragma once

#include <QPixmap>
#include <QWidget>

namespace valdrek {

// The logo, drawn at its own size from the top-left corner and rendered for
// the screen's pixel ratio so it stays crisp when the desktop is scaled.
class LogoPicture : public QWidget {
    Q_OBJECT

public:
    explicit LogoPicture(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap logo_; // rendered on first paint, and again when the pixel ratio changes
    bool pressed_ = false;
};

} // namespace valdrek
