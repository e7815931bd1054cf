/*
 * Paints each named picture with QPainter onto a transparent image of kIconSize pixels, in
 * coordinates laid out for a 16 by 16 square, and turns it into a pixmap. DrawnIcon picks the
 * painting routine by name, and each routine sets its own pens and brushes.
 */
#include "icons/DrawnIcons.h"

#include "icons/ImageList.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

void DrawCheck(QPainter& painter)
{
    QPainterPath tick;
    tick.moveTo(3, 8.5);
    tick.lineTo(6.5, 12);
    tick.lineTo(13, 4);
    // The same path is stroked twice, first with a 4.2-wide dark pen and then with a 2.2-wide
    // light one, so the tick gets a dark edge 1 pixel wide on each side.
    painter.setPen(QPen(QColor(0x2e, 0x57, 0x06), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QColor(0x73, 0xd2, 0x16), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
}

// A padlock; an open one has its shackle lifted out of the left side of the body.
void DrawLock(QPainter& painter, bool open)
{
    QPainterPath shackle;
    // An open lock lifts the arc by 2.5 and ends the left leg at y 4 instead of 8, above the body,
    // which starts at y 7.5.
    const qreal lift = open ? 2.5 : 0;
    shackle.moveTo(11, 8);
    shackle.lineTo(11, 5 - lift);
    shackle.arcTo(QRectF(5, 1.5 - lift, 6, 7), 0, 180);
    shackle.lineTo(5, open ? 4 : 8);
    // Like the tick, the shackle is stroked dark and wide, then light and narrow.
    painter.setPen(QPen(QColor(0x55, 0x57, 0x53), 3.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(shackle);
    painter.setPen(QPen(QColor(0xba, 0xbd, 0xb6), 1.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(shackle);

    // The gradient runs from the body's top down to y 15, light at the top and darker below.
    QLinearGradient gold(0, 7, 0, 15);
    gold.setColorAt(0, QColor(0xfc, 0xe9, 0x4f));
    gold.setColorAt(1, QColor(0xc4, 0xa0, 0x00));
    painter.setPen(QPen(QColor(0x8f, 0x59, 0x02), 1));
    painter.setBrush(gold);
    painter.drawRoundedRect(QRectF(2.5, 7.5, 11, 7.5), 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8f, 0x59, 0x02));
    // A dot with a short bar below it forms the keyhole.
    painter.drawEllipse(QPointF(8, 10.5), 1.2, 1.2);
    painter.drawRect(QRectF(7.5, 10.5, 1, 2.5));
}

void DrawInfo(QPainter& painter)
{
    QLinearGradient blue(0, 1, 0, 15);
    blue.setColorAt(0, QColor(0x72, 0x9f, 0xcf));
    blue.setColorAt(1, QColor(0x20, 0x4a, 0x87));
    painter.setPen(QPen(QColor(0x20, 0x4a, 0x87), 1));
    painter.setBrush(blue);
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(8, 4.8), 1.4, 1.4);
    painter.drawRoundedRect(QRectF(6.8, 7, 2.4, 5.8), 0.6, 0.6);
}

void DrawFallback(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x88, 0x8a, 0x85), 1));
    painter.setBrush(QColor(0xee, 0xee, 0xec));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    painter.setPen(QPen(QColor(0xcc, 0x00, 0x00), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5, 5), QPointF(11, 11));
    painter.drawLine(QPointF(11, 5), QPointF(5, 11));
}

} // namespace

QPixmap DrawnIcon(const QString& name)
{
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    // Filled transparent so that everything outside the shapes shows what lies behind the icon.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // An unknown name returns a null pixmap before anything is drawn.
    if (name == QLatin1String("check")) DrawCheck(painter);
    else if (name == QLatin1String("locked")) DrawLock(painter, false);
    else if (name == QLatin1String("unlocked")) DrawLock(painter, true);
    else if (name == QLatin1String("info")) DrawInfo(painter);
    else if (name == QLatin1String("fallback")) DrawFallback(painter);
    else return {};
    // Painting must end before the image is turned into a pixmap.
    painter.end();
    return QPixmap::fromImage(image);
}
