// Helpers that every widget family of MaterialStyle paints with.

#include "material_style_parts.h"

#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"

#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QStaticText>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace material::stylepart {

bool keyboardFocus(const QStyleOption* o, const QWidget* w)
{
    if (!(o->state & QStyle::State_HasFocus))
        return false;
    if (o->state & QStyle::State_KeyboardFocusChange)
        return true;
    return w && w->property(kKeyboardFocusProperty).toBool();
}

InteractionState stateOf(const QStyleOption* o, const QWidget* w)
{
    InteractionState s;
    s.disabled = !(o->state & QStyle::State_Enabled);
    s.hovered = (o->state & QStyle::State_MouseOver) != 0;
    s.focused = keyboardFocus(o, w);
    s.pressed = (o->state & QStyle::State_Sunken) != 0;
    s.checked = (o->state & QStyle::State_On) != 0;
    return s;
}

const InkRipple* inkOf(const QWidget* w)
{
    return w ? w->findChild<InkRipple*>(QString::fromLatin1(kInkName), Qt::FindDirectChildrenOnly) : nullptr;
}

QPainterPath roundedPath(const QRectF& r, double radius)
{
    QPainterPath p;
    radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2.0);
    p.addRoundedRect(r, radius, radius);
    return p;
}

// p->fillPath(roundedPath(r, radius), c), served from the shape cache.
void fillRounded(QPainter* p, const QRectF& r, double radius, const QColor& c)
{
    ShapeCache::paint(p, r, {kFillRounded, {radius}, {keyColour(c)}},
                      [&](QPainter* q) { q->fillPath(roundedPath(r, radius), c); });
}

// An antialiased outline of roundedPath(r, radius), served from the shape cache.
void strokeRounded(QPainter* p, const QRectF& r, double radius, const QColor& c, double width)
{
    const double m = width / 2 + 1;
    ShapeCache::paint(p, r.adjusted(-m, -m, m, m), {kStrokeRounded, {radius, width, r.width(), r.height()}, {keyColour(c)}},
                      [&](QPainter* q) {
                          q->setPen(QPen(c, width));
                          q->setBrush(Qt::NoBrush);
                          q->drawPath(roundedPath(r, radius));
                      });
}

void drawFocusRing(QPainter* p, const Tokens& t, const QPainterPath& shape)
{
    focusring::paint(p, shape, t.focusRing, t.focusRingWidth);
}

QString materialIconName(const QIcon& icon)
{
    const QString n = icon.name();
    return n.startsWith(QLatin1String("material:")) ? n.mid(9) : QString();
}

// Paints an icon; our Material icons take `colour`, other icons keep their own colours.
void drawIcon(QPainter* p, const QRect& r, const QIcon& icon, const QColor& colour, bool enabled, bool rtl,
              const QWidget* w)
{
    if (icon.isNull() || r.isEmpty())
        return;
    const QString name = materialIconName(icon);
    if (!name.isEmpty()) {
        MaterialIcons::paint(p, r, name, colour, rtl && MaterialIcons::mirrorsInRtl(name));
        return;
    }
    const double dpr = w ? w->devicePixelRatioF() : p->device()->devicePixelRatioF();
    const QPixmap pm = icon.pixmap(r.size(), dpr, enabled ? QIcon::Normal : QIcon::Disabled);
    p->drawPixmap(r, pm);
}

namespace {

// Single-line labels repeat across repaints, and shaping them is the largest cost of a
// window's repaint: their laid-out glyphs are kept and drawn again as static text.
QString withoutMnemonic(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out.append(text[i]);
    }
    return out;
}

struct TextKey {
    QString text;
    QFont font;
    bool operator==(const TextKey& o) const { return text == o.text && font == o.font; }
};
size_t qHash(const TextKey& k, size_t seed = 0) { return qHashMulti(seed, k.text, k.font); }

const QStaticText& staticText(const QString& text, const QFont& font)
{
    static QHash<TextKey, QStaticText> cache;
    TextKey key{text, font};
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    if (cache.size() > 4096)
        cache.clear();
    QStaticText st(text);
    st.setTextFormat(Qt::PlainText);
    st.setPerformanceHint(QStaticText::AggressiveCaching);
    st.prepare(QTransform(), font);
    return *cache.insert(std::move(key), st);
}

} // namespace

// Width of a label as drawText() would lay it out.
int labelWidth(const QString& text, const QFont& font)
{
    return int(std::ceil(staticText(withoutMnemonic(text), font).size().width()));
}

// Draws one line of text aligned in `r` (horizontal and vertical flags of `align`).
void drawLabel(QPainter* p, const QRect& r, int align, const QString& text)
{
    if (text.isEmpty())
        return;
    const QString plain = withoutMnemonic(text);
    if (plain.contains(QLatin1Char('\n'))) {
        p->drawText(r, align, plain);
        return;
    }
    const QStaticText& st = staticText(plain, p->font());
    const QSizeF size = st.size();
    if (size.width() > r.width() + 0.5) {
        // Too long: elide, which static text cannot do.
        p->drawText(r, align & ~Qt::TextShowMnemonic, QFontMetrics(p->font()).elidedText(plain, Qt::ElideRight, r.width()));
        return;
    }
    double x = r.left();
    if (align & Qt::AlignRight)
        x = r.right() + 1 - size.width();
    else if (align & Qt::AlignHCenter)
        x = r.left() + (r.width() - size.width()) / 2.0;
    double y = r.top();
    if (align & Qt::AlignBottom)
        y = r.bottom() + 1 - size.height();
    else if (align & Qt::AlignVCenter)
        y = r.top() + (r.height() - size.height()) / 2.0;
    p->drawStaticText(QPointF(std::round(x), std::round(y)), st);
}

} // namespace material::stylepart
