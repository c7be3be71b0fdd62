#include "logo_picture.h"

#include "form_style.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace valdrek {
namespace {

constexpr QSize kLogoSize{153, 133};

QImage logoFor(bool scaled)
{
    QImage image = toImage(scaled ? bitmaps::logo2x : bitmaps::logo);
    image.setDevicePixelRatio(scaled ? 2 : 1);
    return image;
}

} // namespace

LogoPicture::LogoPicture(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void LogoPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn straight from the compiled-in pixels: a pixmap would copy them.
    painter.drawImage(QRect(QPoint(0, 0), kLogoSize), logoFor(devicePixelRatioF() > 1));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// Space is the button's own key; Enter opens the about message as well.
void LogoPicture::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

} // namespace valdrek
