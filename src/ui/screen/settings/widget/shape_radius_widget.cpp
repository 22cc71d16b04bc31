/*
 * Builds a settings card whose previews and global radius controls are brought up to date by one
 * refresh. On construction and through a theme subscription, refresh() works out one radius from
 * the controller and the theme, hands it to the previews and then refreshes the global radius
 * widget. Each preview keeps a target radius and a shown radius; the animation moves the shown one
 * and paintEvent draws from it. The text field and drawer panels are added once into their own
 * slot layouts and are not touched by refresh(). The widgets start without a parent and gain one
 * when a layout takes them.
 */
#include "ui/screen/settings/widget/shape_radius_widget.h"

#include "app/theme/theme_controller.h"
#include "app/theme/theme_values.h"
#include "core/screen_type.h"
#include "ui/screen/settings/widget/global_radius_widget.h"
#include "ui/screen/settings/widget/navigation_drawer_panel.h"
#include "ui/screen/settings/widget/panel_rows.h"
#include "ui/screen/settings/widget/text_field_panel.h"
#include "ui/widget/header_card.h"
#include "ui/widget/universal/squircle_border.h"

#include <material/components/wrap_layout.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>
#include <motion/motion.h>

#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace ostrivane {

namespace {

// Nominal length; setRadius() passes it through motion::duration() and skips the animation when
// the result is zero or less.
constexpr int kShapeMs = 200;

// Both stadium kinds ignore r, so their outline stays the same while a radius animation runs.
ShapeBorderPtr borderFor(ShapePreview::Kind kind, double r)
{
    switch (kind) {
    case ShapePreview::Kind::circular: return std::make_shared<RoundedRectangleBorder>(r);
    case ShapePreview::Kind::squircle: return std::make_shared<SquircleBorder>(r);
    case ShapePreview::Kind::continuous: return std::make_shared<ContinuousRectangleBorder>(r);
    case ShapePreview::Kind::stadium: return std::make_shared<StadiumBorder>();
    case ShapePreview::Kind::squircleStadium: return std::make_shared<SquircleStadiumBorder>();
    case ShapePreview::Kind::beveled: return std::make_shared<BeveledRectangleBorder>(r);
    }
    // Reached only by a Kind value outside the enumerators; it keeps a border returned on every
    // path.
    return std::make_shared<RoundedRectangleBorder>(r);
}

} // namespace

// A radius found by ThemeValues wins over the defaults. The last line reads as (q || useMaterial3)
// ? 12 : 4, so Material 2 gets 12 when both sub themes and the scheme switch are on, and 4 when
// either is off.
double previewRadius(const ThemeController& controller, bool useMaterial3)
{
    if (auto r = ThemeValues::effectiveRadius(controller)) return *r;
    const bool q = controller.useSubThemes() && controller.useQuilloColorScheme();
    return q || useMaterial3 ? 12.0 : 4.0;
}

ShapePreview::ShapePreview(Kind kind, const QString& label, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_label(label), m_anim(new QVariantAnimation(this))
{
    setFixedSize(200, 90);
    // The label breaks over two lines on screen; the accessible name is the same text on a single
    // line.
    setAccessibleName(QString(label).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_shown = v.toDouble();
        update();
    });
    material::ThemeSubscriber::attach(this);
}

// A target below zero means no radius has been set yet, so the first call jumps straight to its
// value instead of growing from 0.
void ShapePreview::setRadius(double radius)
{
    // Refreshes often repeat the same radius; returning here lets a running animation go on
    // undisturbed.
    if (radius == m_target) return;
    const bool first = m_target < 0;
    m_target = radius;
    m_anim->stop();
    const int ms = motion::duration(kShapeMs);
    if (first || ms <= 0) {
        m_shown = radius;
        update();
        return;
    }
    m_anim->setDuration(ms);
    // Starting from the shown radius avoids a jump when the target changes midway: on the way from
    // 4 to 12 with 7 on screen, a new target of 20 animates from 7 to 20.
    m_anim->setStartValue(m_shown);
    m_anim->setEndValue(radius);
    m_anim->start();
}

void ShapePreview::paintEvent(QPaintEvent*)
{
    const auto theme = material::ThemeScope::themeFor(this);
    // Fill and text each fall back on their own to the primary pair when the theme lacks the
    // container role.
    const QColor fill = theme->colors.has(material::Role::primaryContainer) ? theme->color(material::Role::primaryContainer)
                                                                            : theme->color(material::Role::primary);
    const QColor text = theme->colors.has(material::Role::onPrimaryContainer)
                            ? theme->color(material::Role::onPrimaryContainer)
                            : theme->color(material::Role::onPrimary);
    const QRectF box(0, 0, width(), height());
    const QPainterPath path = borderFor(m_kind, m_shown)->outerPath(box);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_kind == Kind::squircleStadium) {
        // Clipping to a path is not anti-aliased on the raster engine: paint the surface in a
        // layer, then keep only what an anti-aliased fill of the shape covers.
        const qreal dpr = devicePixelRatioF();
        // The layer is sized in device pixels and told its ratio, so drawing stays in widget
        // units: at a ratio of 1.5 the 200 x 90 box gets 300 x 135 pixels.
        QImage layer((box.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(dpr);
        // A new QImage holds uninitialised pixels, so both images must be cleared before painting.
        layer.fill(Qt::transparent);
        QImage mask(layer.size(), QImage::Format_ARGB32_Premultiplied);
        mask.setDevicePixelRatio(dpr);
        mask.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the mask is used as a source; the layer's
            // painter is likewise closed before the layer is drawn.
            QPainter mp(&mask);
            mp.setRenderHint(QPainter::Antialiasing);
            mp.fillPath(path, Qt::black);
        }
        {
            // The mask covers the whole layer, so what lies outside the shape goes too.
            QPainter lp(&layer);
            lp.fillRect(box, fill);
            // DestinationIn multiplies what is already in the layer by the mask's alpha: an edge
            // pixel half covered in the mask keeps half of the fill. The black of the mask has no
            // effect on the colour.
            lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            lp.drawImage(QPointF(0, 0), mask);
        }
        p.drawImage(QPointF(0, 0), layer);
    } else {
        p.fillPath(path, fill);
    }
    p.setPen(text);
    p.setFont(font());
    p.drawText(box, Qt::AlignCenter, m_label);
}

ComponeentsShapeWidget::ComponeentsShapeWidget(ThemeController& controller, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_wrapBox(new QWidget), m_global(new GlobalRadiusWidget(controller))
{
    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    // The wrap layout belongs to m_wrapBox, whose margins refresh() sets later.
    auto* wrap = new material::WrapLayout(m_wrapBox, 8, 8);
    const QList<std::pair<ShapePreview::Kind, const char*>> shapes{
        {ShapePreview::Kind::circular, "Circular\n(Pellmar SDK)"},
        {ShapePreview::Kind::squircle, "Squircle\n(Custom)"},
        {ShapePreview::Kind::continuous, "ContinuousRectangle\n(Pellmar SDK)"},
        {ShapePreview::Kind::stadium, "Circular Stadium\n(Pellmar SDK)"},
        {ShapePreview::Kind::squircleStadium, "Squircle Stadium\n(Custom)"},
        {ShapePreview::Kind::beveled, "Beveled Corner\n(Pellmar SDK)"},
    };
    for (const auto& [kind, label] : shapes) {
        auto* preview = new ShapePreview(kind, QString::fromUtf8(label));
        m_previews << preview;
        wrap->addWidget(preview);
    }
    col->addWidget(m_wrapBox);
    col->addWidget(m_global);
    auto* textFieldBox = new QWidget;
    textFieldBox->setObjectName(QStringLiteral("textFieldPanelSlot"));
    m_textFieldSlot = new QVBoxLayout(textFieldBox);
    m_textFieldSlot->setContentsMargins(0, 0, 0, 0);
    m_textFieldSlot->addWidget(new TextFieldPanel(controller));
    col->addWidget(textFieldBox);
    auto* drawerBox = new QWidget;
    drawerBox->setObjectName(QStringLiteral("drawerPanelSlot"));
    m_drawerSlot = new QVBoxLayout(drawerBox);
    m_drawerSlot->setContentsMargins(0, 0, 0, 0);
    m_drawerSlot->addWidget(new NavigationDrawerPanel(controller));
    col->addWidget(drawerBox);

    // pageCard() installs the layout of this widget, so it can be called once per instance, after
    // body is filled.
    m_card = panelrows::pageCard(this, body, QStringLiteral("Components Shape"));

    // Everything refresh() uses exists by now. The direct call gives the previews their first
    // radius without waiting for a theme change.
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

void ComponeentsShapeWidget::refresh()
{
    const auto theme = material::ThemeScope::themeFor(this);
    const double r = previewRadius(m_controller, theme->useMaterial3);
    for (ShapePreview* p : m_previews) p->setRadius(r);
    // The padding follows the width of the whole window, not of this card, and is cut to whole
    // pixels.
    const int P = int(responsivePagePadding(window() ? window()->width() : width()));
    m_wrapBox->setContentsMargins(P, 40, P, 40);
    m_global->refresh();
}

} // namespace ostrivane
