#pragma once

// Reads back what a pop-up row's leading painter draws: its fill (left of the icon) and its
// border (the middle of the top edge).

#include <material/components/popup_list.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace popuprows {

inline QImage paint(const material::PopupListItem& item, bool selected)
{
    QImage img(item.leadingSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    item.leading(&p, QRectF(QPointF(0, 0), item.leadingSize), selected);
    p.end();
    return img;
}

inline QColor fill(const material::PopupListItem& item, bool selected)
{
    const QImage img = paint(item, selected);
    return img.pixelColor(8, img.height() / 2);
}

inline QColor border(const material::PopupListItem& item, bool selected)
{
    const QImage img = paint(item, selected);
    return img.pixelColor(img.width() / 2, 0);
}

inline bool same(const QColor& a, const QColor& b)
{
    const auto near = [](int x, int y) { return std::abs(x - y) <= 2; };
    if (a.alpha() == 0 && b.alpha() == 0)
        return true;
    return near(a.red(), b.red()) && near(a.green(), b.green()) && near(a.blue(), b.blue()) && near(a.alpha(), b.alpha());
}

} // namespace popuprows
