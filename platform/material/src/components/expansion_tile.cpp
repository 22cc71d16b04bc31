/*
 * A header row that opens and closes a body of child widgets. A click on the header runs toggle,
 * which calls setExpanded; that flips m_expanded at once and starts an animation whose steps go to
 * setFraction. The fraction m_t, from 0 closed to 1 open, is what the parts share: setFraction
 * turns it into the height of the body, applyHeaderStyle into blended header colours, and the
 * arrow's paintEvent into an angle.
 */
#include "material/components/expansion_tile.h"

#include "component_support.h"

#include "material/components/list_tile.h"
#include "material/material_icons.h"
#include "material/theme_subscriber.h"

#include <motion/motion.h>

#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace material {

namespace {

// Blends each channel, alpha included, in a straight line: a channel going from 0.2 to 0.6 stands
// at 0.3 when t = 0.25. Callers pass m_t, which setFraction keeps within 0 to 1.
QColor mix(const QColor& a, const QColor& b, double t)
{
    auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF())), float(lerp(a.greenF(), b.greenF())),
                            float(lerp(a.blueF(), b.blueF())), float(lerp(a.alphaF(), b.alphaF())));
}

// The header of an expansion tile: a tile that reports itself expandable.
class ExpansionHeader : public ListTile {
public:
    ExpansionHeader(const QString& title, const QString& subtitle, ExpansionTile* owner)
        : ListTile(title, subtitle, owner), m_owner(owner)
    {
    }
    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    void accessibleState(QAccessible::State& state) const override
    {
        state.expandable = true;
        state.expanded = m_owner->isExpanded();
        state.collapsed = !m_owner->isExpanded();
    }

private:
    ExpansionTile* m_owner;
};

} // namespace

// The arrow (or custom icon) in the header; it turns half a circle as the tile opens.
class ExpansionArrow : public QWidget {
public:
    explicit ExpansionArrow(ExpansionTile* owner) : QWidget(nullptr), m_owner(owner)
    {
        // Lets a click on the arrow reach the header under it, so the arrow toggles the tile too.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(24, 24);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ExpansionTileTheme s = m_owner->resolvedStyle();
        const auto theme = detail::themeOf(this);
        const double t = m_owner->m_t;
        const QColor c = !isEnabled() ? theme->disabledColour : mix(s.collapsedIcon, s.icon, t);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(0, 0, width(), height());
        // A custom icon returns before the rotation and stays upright; it still takes the blended
        // colour.
        if (!m_owner->m_trailingIcon.isEmpty()) {
            MaterialIcons::paint(&p, r, m_owner->m_trailingIcon, c);
            return;
        }
        // Moves the origin to the centre so the turn pivots there and not at the top left corner;
        // at t = 0.5 the arrow has turned 90 degrees.
        p.translate(r.center());
        p.rotate(180.0 * t);
        p.translate(-r.center());
        MaterialIcons::paint(&p, r, u"expand_more", c);
    }

private:
    ExpansionTile* m_owner;
};

ExpansionTile::ExpansionTile(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent),
      m_header(new ExpansionHeader(title, subtitle, this)),
      m_arrow(new ExpansionArrow(this)),
      m_body(new QWidget(this)),
      m_bodyLayout(new QVBoxLayout(m_body)),
      m_anim(new QVariantAnimation(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(0);
    m_body->setMaximumHeight(0);
    m_body->hide();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_header->setTrailingWidget(m_arrow);
    connect(m_header, &ListTile::clicked, this, &ExpansionTile::toggle);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setFraction(v.toDouble()); });
    connect(m_anim, &QVariantAnimation::finished, this, [this] { setFraction(m_expanded ? 1.0 : 0.0); });
    ThemeSubscriber::attach(this, [this] { applyHeaderStyle(); });
    applyHeaderStyle();
}

// Running setFraction again with the same m_t recomputes the height limit, which depends on the
// total height of the children.
void ExpansionTile::addChild(QWidget* child)
{
    m_bodyLayout->addWidget(child);
    setFraction(m_t);
}

int ExpansionTile::childCount() const { return m_bodyLayout->count(); }

QWidget* ExpansionTile::child(int index) const
{
    QLayoutItem* item = m_bodyLayout->itemAt(index);
    return item ? item->widget() : nullptr;
}

void ExpansionTile::toggle()
{
    setExpanded(!m_expanded);
    emit expansionChanged(m_expanded);
}

// Does not emit expansionChanged; toggle does that, so a caller that sets the state from code gets
// no signal back. A call with the current state returns early and leaves a running animation
// alone.
void ExpansionTile::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    m_anim->stop();
    const int ms = motion::duration(resolvedStyle().durationMs);
    if (ms <= 0) {
        setFraction(expanded ? 1.0 : 0.0);
    } else {
        m_body->show();
        // Starts from where the tile stands, so a reversal does not jump: closing at m_t = 0.4
        // runs from 0.4 to 0.
        m_anim->setStartValue(m_t);
        m_anim->setEndValue(expanded ? 1.0 : 0.0);
        m_anim->setDuration(ms);
        m_anim->setEasingCurve(QEasingCurve::OutCubic);
        m_anim->start();
    }
    applyHeaderStyle();
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // These bits say which states changed, not their new values. Those are read through
        // accessibleState, so m_expanded has to be set before the event goes out.
        changed.expanded = changed.collapsed = true;
        QAccessibleStateChangeEvent ev(m_header, changed);
        QAccessible::updateAccessibility(&ev);
    }
}

// Limits the body to a share of its natural height: 200 pixels of content at t = 0.25 give 50. At
// 1 the limit is lifted, so children that grow later are not cut off; at 0 the body is hidden,
// which also takes its children out of the tab order.
void ExpansionTile::setFraction(double t)
{
    m_t = std::clamp(t, 0.0, 1.0);
    const int full = m_bodyLayout->sizeHint().height();
    if (m_t <= 0) {
        m_body->setMaximumHeight(0);
        m_body->hide();
    } else {
        m_body->show();
        m_body->setMaximumHeight(m_t >= 1 ? QWIDGETSIZE_MAX : int(std::lround(full * m_t)));
    }
    m_arrow->update();
    updateGeometry();
    applyHeaderStyle();
}

void ExpansionTile::setArrowPosition(ArrowPosition position)
{
    if (m_arrowPosition == position)
        return;
    m_arrowPosition = position;
    placeArrow();
}

void ExpansionTile::setTrailingIcon(const QString& name)
{
    m_trailingIcon = name;
    m_arrow->update();
}

void ExpansionTile::placeArrow()
{
    // Moving the arrow between slots hands it over without deleting it.
    if (m_arrowPosition == ArrowPosition::leading) {
        if (m_header->trailingWidget() == m_arrow)
            m_header->takeTrailingWidget();
        m_header->setLeadingWidget(m_arrow);
    } else {
        if (m_header->leadingWidget() == m_arrow)
            m_header->takeLeadingWidget();
        m_header->setTrailingWidget(m_arrow);
    }
}

void ExpansionTile::setStyleOverride(StyleOverride style)
{
    m_style = std::move(style);
    applyHeaderStyle();
    update();
}

ExpansionTileTheme ExpansionTile::resolvedStyle() const
{
    const auto theme = detail::themeOf(this);
    return m_style ? m_style(*theme) : theme->expansionTile;
}

void ExpansionTile::applyHeaderStyle()
{
    const ExpansionTileTheme e = resolvedStyle();
    const double t = m_t;
    const EdgeInsets& cp = e.childrenPadding;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Qt takes left and right, the padding has start and end: with start 16 and end 8, a
    // right-to-left layout gets 8 on the left and 16 on the right.
    m_bodyLayout->setContentsMargins(qRound(rtl ? cp.end : cp.start), qRound(cp.top), qRound(rtl ? cp.start : cp.end),
                                     qRound(cp.bottom));
    const int icon = qRound(e.iconSize);
    if (m_arrow->width() != icon)
        m_arrow->setFixedSize(icon, icon);
    // The function holds copies of the style and the fraction, so it stays valid after this method
    // returns. Since t is fixed inside it, each animation step has to install a new one.
    m_header->setStyleOverride([e, t](const Theme& theme) {
        ListTileTheme s = theme.listTile;
        s.text = mix(e.collapsedText, e.text, t);
        s.titleStyle.colour = s.text;
        s.contentPadding = e.tilePadding;
        s.tile = mix(e.collapsedBackground, e.background, t);
        return s;
    });
    m_arrow->update();
}

QSize ExpansionTile::sizeHint() const { return QWidget::sizeHint(); }
QSize ExpansionTile::minimumSizeHint() const { return QWidget::minimumSizeHint(); }

} // namespace material
