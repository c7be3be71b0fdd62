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

namespace valdrek {
namespace {

// Fusion's group frame, drawn as Fusion draws it.
class FrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox || baseStyle()->name() != QLatin1String("fusion")) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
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

private:
    mutable QPixmap frame_;
};

} // namespace

QStyle* frameStyle(QObject& owner)
{
    auto* style = new FrameStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(&owner);
    return style;
}

QFont formFont(const QFont& desktopDefault)
{
    QFont font = desktopDefault;
    // 8 pt at 96 dpi; a family with a narrower face (DejaVu Sans Condensed) uses it.
    font.setPixelSize(11);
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

QPixmap toPixmap(const bitmaps::Bitmap& bitmap)
{
    const QImage image(reinterpret_cast<const uchar*>(bitmap.pixels), bitmap.width, bitmap.height,
        bitmap.width * 4, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
}

} // namespace valdrek
