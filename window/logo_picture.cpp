#include "logo_picture.h"

#include "form_style.h"

#include <QMouseEvent>
#include <QPainter>

namespace valdrek {
namespace {

constexpr QSize kLogoSize{153, 133};

QPixmap loadLogo(bool scaled)
{
    QPixmap pixmap = loadPng(scaled ? QStringLiteral(":/art/logo@2x.png") : QStringLiteral(":/art/logo.png"));
    pixmap.setDevicePixelRatio(scaled ? 2 : 1);
    return pixmap;
}

} // namespace

LogoPicture::LogoPicture(QWidget* parent)
    : QWidget(parent)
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
}

void LogoPicture::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void LogoPicture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace valdrek
