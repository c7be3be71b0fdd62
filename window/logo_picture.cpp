#include "logo_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace valdrek {
namespace {

constexpr QSize kLogoSize{153, 133};

QPixmap renderLogo(qreal pixelRatio)
{
    QPixmap pixmap(kLogoSize * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QStringLiteral(":/art/logo.svg")).render(&painter, QRectF(QPointF(0, 0), kLogoSize));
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
    const qreal pixelRatio = devicePixelRatioF();
    if (logo_.isNull() || logo_.devicePixelRatio() != pixelRatio)
        logo_ = renderLogo(pixelRatio);
    QPainter(this).drawPixmap(0, 0, logo_);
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
