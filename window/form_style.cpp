#include "form_style.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace valdrek {
namespace {

// Qt's raster engine hands the blending of 96 spans or more (rows of a shape,
// or the pieces of rows between opaque children) to worker threads, and
// starting them costs more than painting the whole form. A tall control is
// therefore painted band by band into a small image and copied: the same
// pixels, on this thread. Only at whole-number scales, where every band
// starts on a device pixel.
template <typename Paint> void paintInBands(QPainter& painter, const QRect& rect, Paint paint)
{
    constexpr int kBandDeviceRows = 32;
    const qreal ratio = painter.device()->devicePixelRatio();
    const int bandRows = std::max(1, kBandDeviceRows / qRound(ratio));
    if (rect.isEmpty() || rect.height() <= bandRows || ratio != qRound(ratio)) {
        paint(painter);
        return;
    }
    QImage band(QSize(rect.width(), bandRows) * ratio, QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(ratio);
    for (int top = rect.top(); top <= rect.bottom(); top += bandRows) {
        band.fill(Qt::transparent);
        QPainter bandPainter(&band);
        bandPainter.setRenderHints(painter.renderHints());
        bandPainter.setPen(painter.pen());
        bandPainter.setBrush(painter.brush());
        bandPainter.setFont(painter.font());
        bandPainter.translate(-rect.left(), -top);
        paint(bandPainter);
        bandPainter.end();
        painter.drawImage(QPoint(rect.left(), top), band);
    }
}

class FormStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        paintInBands(*painter, option->rect, [&](QPainter& band) { drawGroupFrame(option, &band, widget); });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (control != CC_ScrollBar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        paintInBands(*painter, option->rect,
            [&](QPainter& band) { QProxyStyle::drawComplexControl(control, option, &band, widget); });
    }

private:
    // Fusion's group frame, drawn as Fusion draws it.
    void drawGroupFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        if (baseStyle()->name() != QLatin1String("fusion")) {
            QProxyStyle::drawPrimitive(PE_FrameGroupBox, option, painter, widget);
            return;
        }
        if (frame_.isNull())
            frame_ = toPixmap(bitmaps::fusionFrame);
        constexpr int kFusionTopMargin = 3;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int topMargin = box && !box->isCheckable() && box->title().isEmpty()
            ? kFusionTopMargin
            : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kFusionTopMargin;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), QMargins(6, 6, 6, 6), frame_);
    }

    mutable QPixmap frame_;
};

} // namespace

QStyle* formStyle(QObject& owner)
{
    auto* style = new FormStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(&owner);
    return style;
}

QFont formFont(const QFont& desktopDefault)
{
    QFont font = desktopDefault;
    // A family with a narrower face (DejaVu Sans Condensed) uses it.
    font.setPixelSize(kFormPixelSize);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

void useFormBackground(QWidget& box)
{
    QPalette palette = box.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    box.setPalette(palette);
}

QImage toImage(const bitmaps::Bitmap& bitmap)
{
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels), bitmap.width, bitmap.height, bitmap.width * 4,
        bitmap.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}

QPixmap toPixmap(const bitmaps::Bitmap& bitmap)
{
    return QPixmap::fromImage(toImage(bitmap));
}

} // namespace valdrek
