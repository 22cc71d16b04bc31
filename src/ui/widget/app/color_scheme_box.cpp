/*
 * Paints a rounded colour swatch and fades its fill when the colour changes. Setters store a value
 * and ask for a repaint; painting gathers the current state and hands it to the static
 * paintSwatch, which needs no widget. During a fade the fill comes from the animation, while
 * backgroundColor and the icon's contrast already use the new colour.
 */
#include "ui/widget/app/color_scheme_box.h"

#include <colour/colour_ops.h>
#include <material/material_icons.h>
#include <motion/motion.h>

#include <QPainter>
#include <QPainterPath>

namespace ostrivane {

namespace {
// With no constraints from the theme: 45 wide plus 16, 35 high.
constexpr int kWidth = 45 + 16;
constexpr int kHeight = 35;
} // namespace

ColorSchemeBox::ColorSchemeBox(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_fade.setEasingCurve(QEasingCurve::InOutCubic);
    // The animation stores no colour in the box; each step asks for a repaint, and shownBackground
    // reads the value then.
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

bool ColorSchemeBox::isLight(const QColor& colour)
{
    // The comparison includes alpha, so the fixed answers hold for the opaque colours alone. They
    // can differ from the general rule: 0xFFCF6679 has a luminance of about 0.24, and (0.24 +
    // 0.05)^2 is about 0.08, which would count as dark.
    switch (colour.rgba()) {
    case 0xFFCF6679:
    case 0xFF9B374D:
        return true;
    case 0xFFB00020:
    case 0xFF790000:
        return false;
    default:
        return colour::estimateBrightness(colour.rgba()) == colour::Brightness::light;
    }
}

void ColorSchemeBox::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void ColorSchemeBox::setIconColor(std::optional<QColor> colour)
{
    m_iconColour = colour;
    update();
}

void ColorSchemeBox::setBackgroundColor(const QColor& colour)
{
    if (colour == m_background)
        return;
    // Must be read before m_background changes and the fade stops. A change in the middle of a
    // fade then starts from the colour on screen instead of jumping.
    const QColor from = shownBackground();
    m_background = colour;
    m_fade.stop();
    m_fade.setDuration(motion::duration(200));
    // A zero duration or a hidden box skips the fade, and the update below shows the new colour
    // directly.
    if (m_fade.duration() > 0 && isVisible()) {
        m_fade.setStartValue(from);
        m_fade.setEndValue(colour);
        m_fade.start();
    }
    update();
}

void ColorSchemeBox::setBorderColor(const QColor& colour)
{
    m_border = colour;
    update();
}

void ColorSchemeBox::setTextured(bool textured)
{
    m_textured = textured;
    update();
}

void ColorSchemeBox::setChild(QWidget* child)
{
    // The box owns its child, so the former one is deleted here. Passing null leaves no child and
    // brings the icon back.
    delete m_child;
    m_child = child;
    if (child) {
        child->setParent(this);
        child->setGeometry(rect());
        // Qt leaves a child hidden when it is added to a parent that is already visible, so it is
        // shown explicitly.
        child->show();
    }
    update();
}

QColor ColorSchemeBox::effectiveIconColor() const
{
    if (m_iconColour)
        return *m_iconColour;
    // Alpha 204 of 255 is 80 %. The target colour decides, so the icon switches at once while the
    // fill is still fading.
    return isLight(m_background) ? QColor(0, 0, 0, 204) : QColor(255, 255, 255, 204);
}

QString ColorSchemeBox::iconName() const
{
    return m_textured ? QStringLiteral("texture_outlined") : QStringLiteral("palette_outlined");
}

QSize ColorSchemeBox::sizeHint() const
{
    return {kWidth, kHeight};
}

QColor ColorSchemeBox::shownBackground() const
{
    return m_fade.state() == QAbstractAnimation::Running ? m_fade.currentValue().value<QColor>() : m_background;
}

void ColorSchemeBox::resizeEvent(QResizeEvent*)
{
    if (m_child)
        m_child->setGeometry(rect());
}

QSize ColorSchemeBox::swatchSize()
{
    return {kWidth, kHeight};
}

void ColorSchemeBox::paintSwatch(QPainter* p, const QRectF& area, const QColor& fill, const QColor& border, bool selected,
                                 const QString& icon, const QColor& iconColour)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const double bw = selected ? 2 : 1;
    // A pen is centred on its path, so the box is inset by half the border. Selected, a 61 by 35
    // area gives a 59 by 33 path at (1, 1), and the 2 px border ends exactly at the area's edge.
    const QRectF box = area.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    p->setPen(QPen(border, bw));
    p->setBrush(fill);
    p->drawRoundedRect(box, kRadius, kRadius);
    if (!icon.isEmpty()) {
        const double s = 24;
        const QRectF r(area.center().x() - s / 2, area.center().y() - s / 2, s, s);
        material::MaterialIcons::paint(p, r, icon, iconColour);
    }
    p->restore();
}

void ColorSchemeBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // An empty icon name makes paintSwatch leave out the icon, which keeps the middle clear for a
    // child widget.
    paintSwatch(&p, QRectF(rect()), shownBackground(), m_border, m_selected, m_child ? QString() : iconName(),
                effectiveIconColor());
}

} // namespace ostrivane
