#include "logo_picture.h"

#include "form_style.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace valdrek {
namespace {

constexpr QSize kLogoSize{153, 133};

QPixmap loadLogo(bool scaled)
{
    QPixmap pixmap = toPixmap(scaled ? bitmaps::logo2x : bitmaps::logo);
    pixmap.setDevicePixelRatio(scaled ? 2 : 1);
    return pixmap;
}

} // namespace

LogoPicture::LogoPicture(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void LogoPicture::paintEvent(QPaintEvent*)
{
    const bool scaled = devicePixelRatioF() > 1;
    if (logo_.isNull() || (logo_.devicePixelRatio() > 1) != scaled)
        logo_ = loadLogo(scaled);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), kLogoSize), logo_);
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
