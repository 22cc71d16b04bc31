/*
 * Stacks an optional header above a child inside a material card and lays a border widget over
 * both. The setters store their value and then go through rebuildHeader() for the header's content
 * or applyCardStyle() for the card's look; a theme change arrives in restyle(). The border sits
 * outside the card's layout, so an event filter keeps its size and it is raised again whenever the
 * header or child changes. Whether it draws anything is decided at paint time, by comparing the
 * card's and header's colours with the page's.
 */
#include "ui/widget/header_card.h"

#include "core/colors_are_close.h"
#include "ui/widget/list_tile_reveal.h"

#include <material/components/card.h>
#include <material/components/list_tile.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>
#include <motion/motion.h>

#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <cmath>

namespace ostrivane {

namespace {

// Never returns null: a widget without a theme gets one shared default, so callers dereference the
// result directly.
std::shared_ptr<const material::Theme> themeOf(const QWidget* w)
{
    auto theme = material::ThemeScope::themeFor(w);
    static const auto fallback = std::make_shared<const material::Theme>();
    return theme ? theme : fallback;
}

// Square at the bottom, where the card's content follows on. The radius is capped at half the
// shorter side: for 200 x 16 and a radius of 12, d is 16 and the corners get 8. Both arcs turn
// clockwise, hence the negative sweeps.
QPainterPath roundedTop(const QRectF& r, double radius)
{
    QPainterPath path;
    const double d = std::min(radius, std::min(r.width(), r.height()) / 2) * 2;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + d / 2);
    path.arcTo(QRectF(r.left(), r.top(), d, d), 180, -90);
    path.lineTo(r.right() - d / 2, r.top());
    path.arcTo(QRectF(r.right() - d, r.top(), d, d), 90, -90);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

} // namespace

// The header's surface: its own colour, top corners following the card's.
class HeaderCard::HeaderSurface : public QWidget {
public:
    explicit HeaderSurface(HeaderCard* card) : QWidget(nullptr), m_card(card)
    {
        m_fade.setEasingCurve(QEasingCurve::InOutCubic);
        connect(&m_fade, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }
    void setColour(const QColor& colour)
    {
        // The first colour is taken as it is, since there is nothing to fade from.
        if (!m_current.isValid()) {
            m_current = colour;
            update();
            return;
        }
        // A fade already heading for this colour runs on; restarting it at every restyle would
        // keep putting off its end.
        if (colour == m_fade.endValue().value<QColor>() && m_fade.state() == QAbstractAnimation::Running)
            return;
        m_fade.stop();
        m_fade.setStartValue(shown());
        m_fade.setEndValue(colour);
        // From here m_current is the target, which shown() returns whenever no fade is running.
        m_current = colour;
        m_fade.setDuration(motion::duration(200));
        // A duration of zero means no animation, so the new colour is simply painted.
        if (m_fade.duration() == 0) {
            update();
            return;
        }
        m_fade.start();
    }
    QColor shown() const
    {
        return m_fade.state() == QAbstractAnimation::Running ? m_fade.currentValue().value<QColor>() : m_current;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(roundedTop(QRectF(rect()), m_card->radius()), shown());
    }

private:
    HeaderCard* m_card;
    QColor m_current;
    QVariantAnimation m_fade;
};

// The hairline border, painted over the card's content.
class HeaderCard::Border : public QWidget {
public:
    explicit Border(HeaderCard* card, QWidget* parent) : QWidget(parent), m_card(card)
    {
        // The border covers the whole card, and without this it would take the clicks meant for
        // the content below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!m_card->hasBorder())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = 0.7;
        const double r = m_card->radius();
        p.setPen(QPen(themeOf(this)->dividerColour, w));
        p.setBrush(Qt::NoBrush);
        // A tall card repaints a strip at a time: outline only the stretch that crosses it. A
        // corner beyond the strip moves to just outside it, where the straight sides stay the same.
        QRectF outline = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
        const QRect exposed = event->rect();
        // The margin beyond the radius keeps a moved corner out of the strip. With a radius of 12
        // and rows 400 to 499 of a 1000 pixel card exposed, the outline is cut to 384 through 515,
        // and its corners end at 396 and begin at 503.
        const double reach = r + 4;
        if (exposed.top() - reach > outline.top())
            outline.setTop(exposed.top() - reach);
        if (exposed.bottom() + reach < outline.bottom())
            outline.setBottom(exposed.bottom() + reach);
        // The rounded bands at the top and bottom are stroked; the straight sides between them
        // are copied from a short stroked piece, which costs far less to blend on a tall card.
        const int sideTop = int(std::ceil(outline.top() + r + 2));
        const int sideBottom = int(std::floor(outline.bottom() - r - 2));
        // Short sides gain nothing from copying, and under scaling or rotation the cached piece
        // would no longer match the pixels, so the outline is stroked whole.
        if (sideBottom - sideTop < 64 || p.transform().type() > QTransform::TxTranslate) {
            p.drawRoundedRect(outline, r, r);
            return;
        }
        // The bands end exactly where the sides begin, on whole pixels. An overlap would blend the
        // soft edge twice and show as a darker spot.
        for (const QRectF band : {QRectF(0, outline.top() - 1, width(), sideTop - outline.top() + 1),
                                  QRectF(0, sideBottom, width(), outline.bottom() + 1 - sideBottom)}) {
            p.save();
            p.setClipRect(band, Qt::IntersectClip);
            p.drawRoundedRect(outline, r, r);
            p.restore();
        }
        for (const double x : {outline.left(), outline.right()})
            paintSide(p, x, sideTop, sideBottom, p.pen());
    }

private:
    // The outline's straight side at `x` from `top` to `bottom` (whole pixels), blitted from a
    // cached piece stroked with the same pen at the same sub-pixel offset.
    void paintSide(QPainter& p, double x, int top, int bottom, const QPen& pen)
    {
        constexpr int kPiece = 128;
        // The piece is 3 pixels wide with the line near its middle: x = 0.35 gives an origin of -1
        // and an offset of 1.35.
        const int origin = int(std::floor(x)) - 1;
        const double dpr = devicePixelRatioF();
        // The key has to name everything that changes the piece's pixels: offset, colour, pen
        // width and device pixel ratio. The left and right sides usually differ in offset and so
        // get a piece each.
        const QString key = QString::number(x - origin) + QLatin1Char('/') + QString::number(pen.color().rgba(), 16)
                            + QLatin1Char('/') + QString::number(pen.widthF()) + QLatin1Char('/') + QString::number(dpr);
        // Shared by all cards, so those with the same border reuse the same pieces.
        static QHash<QString, QImage> pieces;
        auto it = pieces.find(key);
        if (it == pieces.end()) {
            QImage piece(int(std::ceil(3 * dpr)), int(std::ceil(kPiece * dpr)), QImage::Format_ARGB32_Premultiplied);
            piece.setDevicePixelRatio(dpr);
            piece.fill(Qt::transparent);
            QPainter q(&piece);
            q.setRenderHint(QPainter::Antialiasing);
            q.setPen(pen);
            // The line runs 8 past both ends, so the piece has no faded ends and can be repeated
            // without a visible seam.
            q.drawLine(QPointF(x - origin, -8), QPointF(x - origin, kPiece + 8));
            q.end();
            // A plain cap: colours from earlier themes are dropped all at once, and pieces still
            // in use are stroked again when next needed.
            if (pieces.size() > 32)
                pieces.clear();
            it = pieces.insert(key, piece);
        }
        // A stretch of 300 is copied as 128, 128 and 44. The source rectangle counts image pixels,
        // hence the factor dpr.
        for (int y = top; y < bottom; y += kPiece) {
            const int len = std::min(kPiece, bottom - y);
            p.drawImage(QRectF(origin, y, 3, len), *it, QRectF(0, 0, 3 * dpr, len * dpr));
        }
    }

    HeaderCard* m_card;
};

HeaderCard::HeaderCard(QWidget* child, QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_card = new material::Card(this);
    m_card->setObjectName(QStringLiteral("headerCardCard"));
    m_card->installEventFilter(this);
    outer->addWidget(m_card);
    m_cardLayout = new QVBoxLayout(m_card);
    m_cardLayout->setContentsMargins(0, 0, 0, 0);
    m_cardLayout->setSpacing(0);
    // Has to exist before applyCardStyle() and setChild(), which update and raise it.
    m_border = new Border(this, m_card);
    applyCardStyle();
    material::ThemeSubscriber::attach(this, [this] { restyle(); });
    setChild(child);
}

void HeaderCard::setTitle(const QString& title)
{
    m_title = title;
    rebuildHeader();
}

void HeaderCard::setTitleStyle(TitleStyle style)
{
    m_titleStyle = std::move(style);
    rebuildHeader();
}

void HeaderCard::setSubtitle(const QString& subtitle)
{
    m_subtitle = subtitle;
    rebuildHeader();
}

void HeaderCard::setTrailing(QWidget* trailing)
{
    // The card owns the trailing widget and disposes of the one it replaces; passing the same
    // widget again must not delete it.
    if (m_trailing && m_trailing != trailing)
        m_trailing->deleteLater();
    m_trailing = trailing;
    if (trailing)
        trailing->setParent(this);  // kept until the header exists
    rebuildHeader();
}

void HeaderCard::setChild(QWidget* child)
{
    // Without this, setting the current child again would schedule it for deletion and then keep
    // using it.
    if (m_child == child)
        return;
    if (m_child)
        m_child->deleteLater();
    m_child = child;
    if (child) {
        m_cardLayout->addWidget(child);
        child->show();
    }
    // A newly added child is stacked on top, which would hide the border.
    m_border->raise();
}

void HeaderCard::setMargin(const QMargins& margin)
{
    layout()->setContentsMargins(margin);
}

void HeaderCard::setColor(std::optional<QColor> colour)
{
    m_colour = colour;
    applyCardStyle();
}

void HeaderCard::setElevation(double elevation)
{
    m_elevation = elevation;
    applyCardStyle();
}

// The override reads m_colour and m_elevation when the card resolves its style, so the setters
// store first and then call this.
void HeaderCard::applyCardStyle()
{
    m_card->setStyleOverride([this](const material::Theme& theme) {
        material::CardTheme s = theme.card;
        s.colour = cardColourFor(theme, m_colour);
        s.elevation = m_elevation;
        // The space around the card comes from the outer layout, which setMargin() changes; a
        // margin in the style would add to it.
        s.margin = 0;
        return s;
    });
    restyle();
}

bool HeaderCard::eventFilter(QObject* watched, QEvent* event)
{
    // The border is in no layout, so this is what makes it follow the card's size.
    if (watched == m_card && event->type() == QEvent::Resize)
        m_border->setGeometry(m_card->rect());
    return QWidget::eventFilter(watched, event);
}

// An explicit colour wins. Otherwise a light theme gives the page's own background, and a dark one
// surfaceDim, or surface where the scheme lacks that role.
QColor HeaderCard::cardColourFor(const material::Theme& theme, std::optional<QColor> colour)
{
    if (colour)
        return *colour;
    if (!theme.isDark())
        return theme.scaffoldBackground;
    return theme.colors.has(material::Role::surfaceDim) ? theme.color(material::Role::surfaceDim)
                                                        : theme.color(material::Role::surface);
}

QColor HeaderCard::headerColourFor(const material::Theme& theme)
{
    return theme.colors.has(material::Role::surfaceBright) ? theme.color(material::Role::surfaceBright)
                                                           : theme.color(material::Role::surface);
}

QColor HeaderCard::cardColour() const
{
    return cardColourFor(*themeOf(this), m_colour);
}

QColor HeaderCard::headerColour() const
{
    return headerColourFor(*themeOf(this));
}

// Read from the card's resolved style, so the header's corners and the border follow the card's.
double HeaderCard::radius() const
{
    return m_card->resolvedStyle().radius;
}

// The border is there for surfaces that would melt into the page: the card's, or the header's when
// there is one. One close match is enough.
bool HeaderCard::hasBorder() const
{
    const auto theme = themeOf(this);
    const bool light = !theme->isDark();
    const QRgb scaffold = theme->scaffoldBackground.rgba();
    if (colorsAreClose(cardColour().rgba(), scaffold, light))
        return true;
    return hasHeader() && colorsAreClose(headerColour().rgba(), scaffold, light);
}

void HeaderCard::rebuildHeader()
{
    if (!hasHeader()) {
        if (m_header) {
            // The tile is a child of the surface and goes with it, so both pointers are cleared.
            delete m_header;
            m_header = nullptr;
            m_tile = nullptr;
        }
        return;
    }
    if (!m_header) {
        m_header = new HeaderSurface(this);
        m_header->setObjectName(QStringLiteral("headerCardHeader"));
        auto* layout = new QVBoxLayout(m_header);
        layout->setContentsMargins(0, 0, 0, 0);
        // Index 0 keeps the header above the child, whichever of them was set first.
        m_cardLayout->insertWidget(0, m_header);
    }
    // The tile keeps the trailing widget; a rebuild hands it over to the new tile.
    if (m_tile) {
        // A trailing widget that was only just set is not in the old tile yet, so it is taken out
        // only when the tile really holds it.
        if (m_trailing && m_tile->tile()->trailingWidget() == m_trailing)
            m_tile->tile()->takeTrailingWidget();
        delete m_tile;
    }
    m_tile = new ListTileReveal(m_title, m_subtitle, m_trailing, m_header);
    if (m_titleStyle) {
        // The style function is copied into the override, so a later change needs a new tile,
        // which setTitleStyle() brings about by rebuilding.
        m_tile->tile()->setStyleOverride([style = m_titleStyle](const material::Theme& theme) {
            material::ListTileTheme s = theme.listTile;
            s.titleStyle = style(theme);
            return s;
        });
    }
    m_header->layout()->addWidget(m_tile);
    m_header->setColour(headerColour());
    m_border->raise();
}

// The header fades to its new colour. The border is repainted as well, because a new theme can
// change its colour and whether it is drawn.
void HeaderCard::restyle()
{
    if (m_header)
        m_header->setColour(headerColour());
    m_card->update();
    m_border->update();
}

} // namespace ostrivane
