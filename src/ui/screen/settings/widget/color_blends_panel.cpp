/*
 * Builds the settings rows for how a theme's surfaces take on a blended colour: blend mode, blend
 * level, tint, scaffold base colour, plain white or true black, and scaffold override. Data runs
 * in a loop. A row reports a choice to ColorBlendsPanel, which writes it to the light or dark
 * setting of the controller, and the panel's refresh, run at theme changes, pushes the stored
 * values back into the rows. The pop-up rows keep only the last value given to them, so a choice
 * shows once it has come back that way. The functions in the blends namespace turn positions,
 * tints and base colours into text and colours, and hold no state.
 */
#include "ui/screen/settings/widget/color_blends_panel.h"

#include "app/theme/theme_controller.h"
#include "ui/widget/app/color_scheme_box.h"
#include "ui/widget/universal/color_picker_inkwell.h"
#include "ui/widget/universal/enum_popup_menu.h"

#include <colour/colour_ops.h>
#include <colourpicker/colour_swatches.h>
#include <material/components/icon_button.h>
#include <material/components/list_tile.h>
#include <material/components/popup_list.h>
#include <material/components/slider.h>
#include <material/components/tooltip.h>
#include <material/material_icons.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>
#include <scheme/color_scheme.h>
#include <scheme/surface_blend.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace ostrivane {

using material::Role;
using scheme::QuilloScaffoldBaseColor;
using scheme::QuilloSurfaceMode;

namespace blends {

namespace {

// Texts of one blend mode. The place of an entry in the table is its mode's index in
// QuilloSurfaceMode, since the panel passes enumIndex in and turns a chosen position back with
// enumFromIndex. Moving or inserting an entry without the same change in the enum would put the
// wrong texts and icon beside a mode.
struct ModeTexts {
    const char16_t* description;
    const char16_t* label;
    const char16_t* tooltip;
};

// The gap between Surfaces/Surface/Scaffold/Dialog and their factor is U+202F, so a factor
// never wraps away from its word.
const ModeTexts kModes[] = {
    {u"Level blends\nSurfaces\u202F1x  Scaffold\u202F1x\n", u"Level blend\nAll at same level",
     u"Level blend\nAll at same level\n(level)"},
    {u"Very high surfaces, low scaffold\nSurfaces\u202F2x  Scaffold\u202F1/2x\n", u"Very high surfaces\nLow scaffold",
     u"Very high surfaces\nLow scaffold\n(highBackgroundLowScaffold)"},
    {u"High surfaces, low scaffold\nSurface\u202F3/2x  Scaffold\u202F1/2x\n", u"High surfaces\nLow scaffold",
     u"High surfaces\nLow scaffold\n(highSurfaceLowScaffold)"},
    {u"Low surfaces, high scaffold\nSurfaces\u202F1/2x  Scaffold\u202F3x\n", u"Low surfaces\nHigh scaffold",
     u"Low surfaces\nHigh scaffold\n(highScaffoldLowSurface)"},
    {u"Level surfaces, high scaffold\nSurfaces\u202F1x  Scaffold\u202F3x\n", u"Level surfaces\nHigh scaffold",
     u"Level surfaces\nHigh scaffold\n(highScaffoldLevelSurface)"},
    {u"Level surfaces, low scaffold\nSurfaces\u202F1x  Scaffold\u202F1/2x\n", u"Level surfaces\nLow scaffold",
     u"Level surfaces\nLow scaffold\n(levelSurfacesLowScaffold)"},
    {u"Low surfaces, high scaffold\nSurfaces\u202F1/2x  Scaffold\u202F3x\n", u"Low surfaces\nHigh scaffold",
     u"Low surfaces\nHigh scaffold\n(highScaffoldLowSurfaces)"},
    {u"Level surfaces, low scaffold, level tertiary container dialog\nSurfaces\u202F1x  Scaffold\u202F1/2x\n"
     u"Dialog\u202F1x blend of tertiary container color",
     u"Level surfaces, low scaffold\nLevel tertContainer dialog",
     u"Level surfaces, low scaffold\nLevel tertiaryContainer dialog\n(levelSurfacesLowScaffoldVariantDialog)"},
    {u"Low surfaces, high scaffold, low tertiary container dialog\nSurfaces\u202F1/2x  Scaffold\u202F3x\n"
     u"Dialog\u202F1/2x blend of tertiary container color",
     u"Low surfaces, very hi scaffold\nLow tertContainer dialog",
     u"Low surfaces, very high scaffold\nLow tertiaryContainer dialog\n(highScaffoldLowSurfacesVariantDialog)"},
};
// Taken from the table's size, so the menu and the bounds checks follow when an entry is added.
// The icon does not: a new position also needs its own case in paintModeIcon.
constexpr int kOffered = int(std::size(kModes));

// The one bounds check for positions. A null result makes the text functions return an empty
// string and the icon paint nothing, so -1 or an index past the table is a valid input that shows
// as blank.
const ModeTexts* modeAt(int position)
{
    return position >= 0 && position < kOffered ? &kModes[position] : nullptr;
}

// Takes the colour by value, so the caller's theme colour keeps its own alpha.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The mode's icon: a glyph (some stacked, turned or with the tertiary square).
void paintModeIcon(QPainter* p, const QRectF& box, int position, const QColor& colour, const QColor& tertiary)
{
    if (!modeAt(position)) return;
    // The glyph square takes 70 % of the shorter side and is centred in the box: a 40 by 40 box
    // gives s = 28, with its corner 6 in from the left and top.
    const double s = std::min(box.width(), box.height()) * 0.7;
    const QRectF r(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    auto glyph = [&](const QRectF& at, const QString& name, bool upsideDown) {
        p->save();
        // Turns the glyph half a circle about its own centre: the origin moves to the centre, the
        // painter rotates, and the origin moves back. Without the two moves it would turn about
        // the widget's corner and land outside the box. The save and restore keep the turn from
        // reaching the next glyph.
        if (upsideDown) {
            p->translate(at.center());
            p->rotate(180);
            p->translate(-at.center());
        }
        material::MaterialIcons::paint(p, at, name, colour);
        p->restore();
    };
    switch (position) {
    case 0: glyph(r, QStringLiteral("check_box_outline_blank"), false); break;
    case 1: {
        // Offsets are given on a 24-unit grid and scaled to the glyph. With s = 28, k is about
        // 1.17, so each copy shifts by about 5.8 and the two end up about 11.7 apart. The outlined
        // glyph is painted first, which leaves the filled one on top where they overlap.
        const double k = s / 24.0;
        glyph(r.translated(0, 10 * k / 2), QStringLiteral("layers_outlined"), false);
        glyph(r.translated(0, -10 * k / 2), QStringLiteral("layers"), false);
        break;
    }
    case 2: glyph(r, QStringLiteral("layers"), false); break;
    case 3: glyph(r, QStringLiteral("layers_outlined"), false); break;
    case 4: glyph(r, QStringLiteral("dynamic_feed_rounded"), false); break;
    // Positions 5 and 6 share one glyph and differ only in the half turn. Positions 7 and 8 repeat
    // that pair and add the tertiary square.
    case 5: glyph(r, QStringLiteral("horizontal_split"), true); break;
    case 6: glyph(r, QStringLiteral("horizontal_split"), false); break;
    case 7:
    case 8: {
        glyph(r, QStringLiteral("horizontal_split"), position == 7);
        // The square is 60 % of 18 grid units, so s = 28 gives a side of 12.6. It is filled after
        // the glyph so that it covers the middle of it.
        const double q = 18.0 * s / 24.0 * 0.6;
        p->fillRect(QRectF(r.center().x() - q / 2, r.center().y() - q / 2, q, q), tertiary);
        break;
    }
    default: break;
    }
}

// Child of the colour box that draws the mode's icon. It lets mouse events through, so a press on
// the icon reaches the widgets beneath it. Until set is called the position is -1 and nothing is
// painted.
class ModeIcon : public QWidget {
public:
    ModeIcon() { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void set(int position, const QColor& colour, const QColor& tertiary)
    {
        m_position = position;
        m_colour = colour;
        m_tertiary = tertiary;
        update();
    }
    int position() const { return m_position; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        paintModeIcon(&p, rect(), m_position, m_colour, m_tertiary);
    }

private:
    int m_position = -1;
    QColor m_colour;
    QColor m_tertiary;
};

// A theme need not define tertiary, so secondary stands in and the dialog modes still get a
// visible square.
QColor tertiaryOf(const material::Theme& theme)
{
    return theme.colors.has(Role::tertiary) ? theme.color(Role::tertiary) : theme.color(Role::secondary);
}

// Rebuilds a ColorScheme from the widget theme, because resolveScaffoldBase works on a scheme.
// Roles the theme lacks are passed over and keep whatever a new ColorScheme holds. The enum lookup
// can be dereferenced unchecked, as the index stays below memberCount.
scheme::ColorScheme schemeOf(const material::Theme& theme)
{
    scheme::ColorScheme s;
    s.brightness = theme.isDark() ? scheme::Brightness::dark : scheme::Brightness::light;
    for (int i = 0; i < scheme::memberCount<Role>(); ++i) {
        const Role r = *scheme::enumFromIndex<Role>(i);
        if (theme.colors.has(r)) s.setColor(r, theme.color(r).rgba());
    }
    return s;
}

} // namespace

QString surfaceModeDescription(int position)
{
    const ModeTexts* m = modeAt(position);
    return m ? QString::fromUtf16(m->description) : QString();
}

QString surfaceModeLabel(int position)
{
    const ModeTexts* m = modeAt(position);
    return m ? QString::fromUtf16(m->label) : QString();
}

QString surfaceModeTooltip(int position)
{
    const ModeTexts* m = modeAt(position);
    return m ? QString::fromUtf16(m->tooltip) : QString();
}

// The enum member's name in brackets, as the menu rows show it. The position is checked against
// the table before the enum lookup is dereferenced, so this relies on the enum having at least as
// many members as the table has entries.
QString surfaceModeName(int position)
{
    if (!modeAt(position)) return {};
    const auto mode = scheme::enumFromIndex<QuilloSurfaceMode>(position);
    return QLatin1Char('(') + [&] { const auto n = scheme::memberName(*mode); return QString::fromLatin1(n.data(), qsizetype(n.size())); }() + QLatin1Char(')');
}

// Only lowestBase depends on the brightness: it reads as black in dark mode and white in light
// mode. The other bases have one label for both.
QString scaffoldBaseLabel(QuilloScaffoldBaseColor base, bool dark)
{
    switch (base) {
    case QuilloScaffoldBaseColor::lowestBase:
        return dark ? QStringLiteral("Lowest base (Black)") : QStringLiteral("Lowest base (White)");
    case QuilloScaffoldBaseColor::surface: return QStringLiteral("Surface");
    case QuilloScaffoldBaseColor::surfaceDim: return QStringLiteral("Surface dim");
    case QuilloScaffoldBaseColor::surfaceBright: return QStringLiteral("Surface bright");
    case QuilloScaffoldBaseColor::surfaceContainerLowest: return QStringLiteral("Surface container lowest");
    case QuilloScaffoldBaseColor::surfaceContainerLow: return QStringLiteral("Surface container low");
    case QuilloScaffoldBaseColor::surfaceContainer: return QStringLiteral("Surface container");
    case QuilloScaffoldBaseColor::surfaceContainerHigh: return QStringLiteral("Surface container high");
    case QuilloScaffoldBaseColor::surfaceContainerHighest: return QStringLiteral("Surface container highest");
    }
    return {};
}

QString scaffoldBaseDefaultLabel(bool useMaterial3)
{
    return useMaterial3 ? QStringLiteral("default (surfaceContainerLowest)") : QStringLiteral("default (surface)");
}

QColor scaffoldBaseColour(std::optional<QuilloScaffoldBaseColor> base, const material::Theme& theme)
{
    if (!base) return theme.color(Role::surface);
    return QColor::fromRgba(scheme::resolveScaffoldBase(base, schemeOf(theme), theme.useMaterial3));
}

// The tint in force: the user's own colour if set, otherwise the theme's surfaceTint, or primary
// when the theme has no such role. The picker starts from this colour, so it has one to show even
// when no tint is stored.
QColor effectiveTint(std::optional<Argb> tint, const material::Theme& theme)
{
    if (tint) return tint->toQColor();
    return theme.colors.has(Role::surfaceTint) ? theme.color(Role::surfaceTint) : theme.color(Role::primary);
}

// Joins the hex value, the colour name and, if there is one, the material name, each followed by a
// space. A missing tint puts "Default primary " in front, which is how the user tells a default
// from a chosen colour of the same value.
QString tintSubtitle(std::optional<Argb> tint, const material::Theme& theme)
{
    const QColor c = effectiveTint(tint, theme);
    QString s = tint ? QString() : QStringLiteral("Default primary ");
    s += QLatin1Char('#') + colour::hex8(c.rgba()) + QLatin1Char(' ') + colourpicker::colorName(c) + QLatin1Char(' ');
    const QString material = colourpicker::materialName(c);
    if (!material.isEmpty()) s += material + QLatin1Char(' ');
    return s;
}

// Names the background in force while the override cannot be used. The order of the tests matters:
// without the Quillo scheme the plain white or black switch has no say, so it is looked at only
// after that case has returned. With the scheme on, the switch on and a light theme, the result is
// "White".
QString scaffoldOverrideDisabledLabel(bool useQuillo, bool plainOrBlack, bool dark, bool useMaterial3)
{
    if (!useQuillo) {
        if (useMaterial3) return QStringLiteral("surface");
        return dark ? QStringLiteral("grey850") : QStringLiteral("grey50");
    }
    if (plainOrBlack) return dark ? QStringLiteral("Black") : QStringLiteral("White");
    return useMaterial3 ? QStringLiteral("surfaceContainerLowest") : QStringLiteral("surface");
}

} // namespace blends

namespace {

// The pop-up list's rows as the pickers of this page open them: under the face, 4 up, no
// animation.
void popUnder(material::PopupList* menu, universal::ListTileReveal* face)
{
    menu->setAnimated(false);
    const QRect r = face->tile()->rect();
    // The list hangs from the corner where reading starts, which is the right one in a
    // right-to-left layout.
    const QPoint corner = face->isRightToLeft() ? r.bottomRight() : r.bottomLeft();
    menu->popupAt(face->tile()->mapToGlobal(corner) - QPoint(0, 4), 0);
}

} // namespace

// ---- SurfaceModePopupMenu ----------------------------------------------------------------------

SurfaceModePopupMenu::SurfaceModePopupMenu(const QString& title, QWidget* parent)
    : ListTileReveal(title, parent), m_box(new ColorSchemeBox), m_icon(new blends::ModeIcon)
{
    m_box->setChild(m_icon);
    // The box goes into a holder whose layout keeps 5 pixels free at the end of the row. Adding it
    // to the layout also makes it a child of the holder, so it needs no separate delete.
    auto* end = new QWidget;
    auto* l = new QHBoxLayout(end);
    l->setContentsMargins(0, 0, 5, 0);
    l->addWidget(m_box);
    setTrailing(end);
    setOnTap([this] { openMenu(); });
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    // Fills the row at once; the subscription above takes care of later theme changes.
    refresh();
}

// Stores and shows a position without calling m_onChanged, so the panel can push values in without
// starting another write to the controller.
void SurfaceModePopupMenu::setValue(int position)
{
    m_value = position;
    refresh();
}

void SurfaceModePopupMenu::refresh()
{
    setSubtitle(blends::surfaceModeDescription(m_value));
    const auto theme = material::ThemeScope::themeFor(this);
    m_box->setBackgroundColor(theme->color(Role::primary));
    m_box->setBorderColor(theme->color(Role::primary));
    // The icon's class is local to this source file, hence the cast; the constructor puts nothing
    // but a ModeIcon in m_icon. Alpha 229 of 255 draws the glyph at about 90 % opacity over the
    // primary box.
    static_cast<blends::ModeIcon*>(m_icon)->set(m_value, blends::withAlpha(theme->color(Role::onPrimary), 229),
                                                blends::tertiaryOf(*theme));
}

void SurfaceModePopupMenu::openMenu()
{
    if (!isEnabled()) return;
    // A second tap replaces an open list instead of stacking another on it.
    if (m_menu) m_menu->close();
    auto* menu = new material::PopupList(window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QList<material::PopupListItem> items;
    for (int i = 0; i < blends::kOffered; ++i) {
        const QString label = blends::surfaceModeLabel(i);
        // A row holds the first line of the label plus the enum name. The name is needed to tell
        // rows apart: positions 3 and 6 both start with "Low surfaces", and 4 and 5 with "Level
        // surfaces".
        items.append({label.left(label.indexOf(QLatin1Char('\n'))) + QStringLiteral(" ") + blends::surfaceModeName(i),
                      QString(), true, i});
    }
    menu->setItems(items);
    menu->setMaxHeight(560);
    // A stored mode outside the table has no row of its own, so the list then starts at the first
    // one.
    menu->setInitialIndex(blends::modeAt(m_value) ? m_value : 0);
    m_menu = menu;
    // Focus returns to the tile before the choice is reported, and also when the list is
    // dismissed, so keyboard users continue from the row they opened. The row's text is not
    // touched here; it changes when the owner calls setValue.
    connect(menu, &material::PopupList::chosen, this, [this](int item) {
        tile()->setFocus(Qt::PopupFocusReason);
        if (item >= 0 && item < blends::kOffered && m_onChanged) m_onChanged(item);
    });
    connect(menu, &material::PopupList::dismissed, this, [this] { tile()->setFocus(Qt::PopupFocusReason); });
    popUnder(menu, this);
}

// ---- ScaffoldBasePopupMenu ---------------------------------------------------------------------

ScaffoldBasePopupMenu::ScaffoldBasePopupMenu(QWidget* parent)
    : ListTileReveal(QStringLiteral("Scaffold blend base"), parent), m_box(new ColorSchemeBox)
{
    auto* end = new QWidget;
    auto* l = new QHBoxLayout(end);
    l->setContentsMargins(0, 0, 5, 0);
    l->addWidget(m_box);
    setTrailing(end);
    setOnTap([this] { openMenu(); });
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

void ScaffoldBasePopupMenu::setValue(std::optional<QuilloScaffoldBaseColor> value)
{
    m_value = value;
    refresh();
}

// The default label appears both when no base is set and when the row is disabled. The stored
// value stays in m_value meanwhile and shows again once the row is enabled.
QString ScaffoldBasePopupMenu::subtitleText() const
{
    const auto theme = material::ThemeScope::themeFor(this);
    if (isEnabled() && m_value) return blends::scaffoldBaseLabel(*m_value, theme->isDark());
    return blends::scaffoldBaseDefaultLabel(theme->useMaterial3);
}

// Row 0 is the default entry, so each base sits one row below its enum index: index 2 starts the
// list at row 3, and choosing row 3 gives index 2 back. openMenu uses the same shift in both
// directions, and the three places must stay in step.
int ScaffoldBasePopupMenu::initialItem() const { return isEnabled() && m_value ? scheme::enumIndex(*m_value) + 1 : 0; }

void ScaffoldBasePopupMenu::openMenu()
{
    if (!isEnabled()) return;
    if (m_menu) m_menu->close();
    const auto theme = material::ThemeScope::themeFor(this);
    auto* menu = new material::PopupList(window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QList<material::PopupListItem> items;
    items.append({blends::scaffoldBaseDefaultLabel(theme->useMaterial3), QStringLiteral("texture_outlined"), true, 0});
    for (int i = 0; i < scheme::memberCount<QuilloScaffoldBaseColor>(); ++i)
        items.append({blends::scaffoldBaseLabel(*scheme::enumFromIndex<QuilloScaffoldBaseColor>(i), theme->isDark()),
                      QString(), true, i + 1});
    menu->setItems(items);
    menu->setExactWidth(300);
    menu->setMaxHeight(600);
    menu->setInitialIndex(initialItem());
    menu->scrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_menu = menu;
    connect(menu, &material::PopupList::chosen, this, [this](int item) {
        tile()->setFocus(Qt::PopupFocusReason);
        if (!m_onChanged || item < 0) return;
        // Row 0 is reported as an empty optional, meaning no base of the user's own; other rows
        // give the base at item - 1.
        m_onChanged(item == 0 ? std::nullopt : scheme::enumFromIndex<QuilloScaffoldBaseColor>(item - 1));
    });
    connect(menu, &material::PopupList::dismissed, this, [this] { tile()->setFocus(Qt::PopupFocusReason); });
    popUnder(menu, this);
}

// The subtitle, the alpha and the swatch all depend on isEnabled, so a change of that state has to
// redraw the row even if no new value is set.
void ScaffoldBasePopupMenu::changeEvent(QEvent* event)
{
    ListTileReveal::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) refresh();
}

void ScaffoldBasePopupMenu::refresh()
{
    setSubtitle(subtitleText());
    const auto theme = material::ThemeScope::themeFor(this);
    const bool enabled = isEnabled();
    const int a = enabled ? 255 : 128;
    // A disabled row is drawn as if no base were set: it gets the default swatch and the texture,
    // with icon and border at alpha 128, about half strength. The texture marks a default, so a
    // plain swatch means a chosen base.
    const bool set = enabled && m_value;
    m_box->setBackgroundColor(blends::scaffoldBaseColour(set ? m_value : std::nullopt, *theme));
    m_box->setIconColor(blends::withAlpha(theme->color(Role::onSurface), a));
    m_box->setBorderColor(blends::withAlpha(theme->color(Role::outline), a));
    m_box->setTextured(!set);
}

// ---- ColorBlendsPanel --------------------------------------------------------------------------

BlendLevelTile::BlendLevelTile(QWidget* parent)
    : QWidget(parent), m_slider(new material::Slider), m_heading(new QLabel), m_value(new QLabel)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 12, 0);
    row->addWidget(m_slider, 1);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(m_heading);
    column->addWidget(m_value);
    m_heading->setAlignment(Qt::AlignCenter);
    m_value->setAlignment(Qt::AlignCenter);
    m_heading->setText(QStringLiteral("LEVEL"));
    row->addLayout(column);
    // 40 divisions over 0 to 40 make steps of one, so the slider stops at whole levels.
    m_slider->setRange(0, 40);
    m_slider->setDivisions(40);
    m_slider->setAccessibleName(QStringLiteral("Surface colors blend level"));
    connect(m_slider, &material::Slider::valueChanged, this, [this](double v) {
        // The flag tells a user's drag from refresh moving the slider. Without it, a programmatic
        // change that emits valueChanged would be written to the controller as a new choice.
        if (m_refreshing || !m_onChanged) return;
        // The level goes out through the callback only. m_level and the number beside the slider
        // change when the owner calls setValue with the stored level.
        m_onChanged(int(std::trunc(v)));
    });
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

void BlendLevelTile::setValue(int level)
{
    m_level = level;
    refresh();
}

QString BlendLevelTile::valueText() const { return QString::number(m_level); }

void BlendLevelTile::refresh()
{
    m_refreshing = true;
    // Only the slider is held to 0 to 40; the text shows m_level as given. A stored level of 50
    // would put the thumb at 40 and still read 50.
    m_slider->setValue(std::clamp(m_level, 0, 40));
    m_slider->setLabel(valueText());
    m_refreshing = false;
    const auto theme = material::ThemeScope::themeFor(this);
    QFont small = font();
    small.setPixelSize(11);
    m_heading->setFont(small);
    QFont bold = small;
    bold.setBold(true);
    m_value->setFont(bold);
    QPalette pal = m_value->palette();
    pal.setColor(QPalette::WindowText, theme->color(Role::onSurface));
    m_value->setPalette(pal);
    m_heading->setPalette(pal);
    m_value->setText(valueText());
    m_slider->setAccessibleDescription(valueText());
}

ColorBlendsPanel::ColorBlendsPanel(ThemeController& controller, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_mode(new SurfaceModePopupMenu(QStringLiteral("Surface colors blend mode"))),
      m_levelTitle(new universal::ListTileReveal(QStringLiteral("Surface colors blend level"))),
      m_level(new BlendLevelTile),
      m_tint(new universal::ListTileReveal(QStringLiteral("Neutrals seed, surfaces blend and SurfaceTint color"))),
      m_tintReset(new material::IconButton(QStringLiteral("refresh"), material::IconButton::Variant::filled)),
      m_tintBox(new ColorSchemeBox),
      m_tintPicker(nullptr),
      m_base(new ScaffoldBasePopupMenu),
      m_white(new universal::SwitchListTileReveal),
      m_override(new universal::EnumPopupMenuBase(QStringLiteral("Scaffold background override"),
                                                   QStringLiteral("default (not used)")))
{
    setObjectName(QStringLiteral("colorBlendsPanel"));
    m_mode->setObjectName(QStringLiteral("surfaceMode"));
    m_level->setObjectName(QStringLiteral("blendLevel"));
    m_tint->setObjectName(QStringLiteral("surfaceTint"));
    m_tintReset->setObjectName(QStringLiteral("surfaceTintReset"));
    m_base->setObjectName(QStringLiteral("scaffoldBase"));
    m_white->setObjectName(QStringLiteral("plainWhite"));
    m_override->setObjectName(QStringLiteral("scaffoldOverride"));
    m_levelTitle->setSubtitleReveal(std::nullopt);

    // Each change handler asks dark() when it runs, not when it is set up, so one row serves both
    // modes and writes to the setting of the mode now on screen.
    m_mode->setOnChanged([this](int p) {
        const auto mode = scheme::enumFromIndex<QuilloSurfaceMode>(p);
        if (!mode) return;
        if (dark()) m_controller.setSurfaceModeDark(*mode);
        else m_controller.setSurfaceModeLight(*mode);
    });
    m_level->setOnChanged([this](int level) {
        if (dark()) m_controller.setBlendLevelDark(level);
        else m_controller.setBlendLevelLight(level);
    });

    // The tint tile: reset button, the subtitle, the tint box; the picker around it.
    m_tintReset->setAccessibleName(QStringLiteral("Reset surface tint"));
    // The checked look shows that a tint of the user's own is set; refresh derives it from the
    // stored tint.
    m_tintReset->setToggle(true);
    m_tint->tile()->setLeadingWidget(m_tintReset);
    auto* end = new QWidget;
    auto* el = new QHBoxLayout(end);
    el->setContentsMargins(0, 0, 5, 0);
    el->addWidget(m_tintBox);
    m_tint->setTrailing(end);
    m_tint->setSubtitleReveal(QStringLiteral(
        "This color is used as the seed key color for the neutral and neutral variant tonal palettes when you use "
        "seeded color schemes.\n\n"
        "Surface blends use it as the color that is blended into the surfaces, at the chosen blend level and mode.\n\n"
        "It is also the SurfaceTint color of the color scheme. The elevation tint uses it, and the toolkit now "
        "applies elevation tint only to the scroll under effect of the AppBar.\n\n"
        "The default is the primary color. There is rarely a reason to change it. For less tint, use a lower blend "
        "level, a seed variant with less tinted neutrals or the seed scheme modifiers.\n"));
    // Created here and not in the initialiser list, where it starts as null, because it is wrapped
    // around the finished tint tile.
    m_tintPicker = new ColorPickerInkWellDialog(m_tint);
    m_tintPicker->setObjectName(QStringLiteral("surfaceTintPicker"));
    m_tintPicker->setAccessibleName(QStringLiteral("Neutrals seed, surfaces blend and SurfaceTint color"));
    m_tintPicker->bindRecentColors(&m_controller);
    // Shared by the picker, its cancel handler and the reset button. Each of them captures it by
    // copy, since this local is gone by the time they run.
    auto setTint = [this](std::optional<Argb> v) {
        if (dark()) m_controller.setSurfaceTintDark(v);
        else m_controller.setSurfaceTintLight(v);
    };
    m_tint->setOnTap([this] {
        // Remembers the tint before the picker opens, because each colour tried in the dialog is
        // written to the controller straight away.
        m_tintAtOpen = dark() ? m_controller.surfaceTintDark() : m_controller.surfaceTintLight();
        m_tintPicker->openPicker();
    });
    // The picker around the tile is the tab stop; the tile only takes the pointer.
    m_tint->tile()->setFocusPolicy(Qt::NoFocus);
    m_tintPicker->setOnChanged([setTint](const QColor& c) { setTint(Argb::fromQColor(c)); });
    m_tintPicker->setWasCancelled([this, setTint](bool cancelled) {
        // Puts back the optional as it was. If no tint was set at opening, cancelling restores the
        // default instead of storing the default's current colour as a choice.
        if (cancelled) setTint(m_tintAtOpen);
    });
    connect(m_tintReset, &QAbstractButton::clicked, this, [setTint] { setTint(std::nullopt); });

    m_base->setOnChanged([this](std::optional<QuilloScaffoldBaseColor> v) {
        if (dark()) m_controller.setScaffoldBackgroundDarkBaseColor(v);
        else m_controller.setScaffoldBackgroundLightBaseColor(v);
    });
    m_white->setOnChanged([this](bool v) {
        if (dark()) m_controller.setScaffoldDarkIsTrueBlack(v);
        else m_controller.setScaffoldLightIsWhite(v);
    });

    // Members are listed in the index order of Role, so the menu's index converts to a role and
    // back with no table. An empty index means no override.
    QList<universal::EnumPopupMenuBase::Member> roles;
    for (int i = 0; i < scheme::memberCount<Role>(); ++i)
        roles.append({scheme::roleName(*scheme::enumFromIndex<Role>(i)), QStringLiteral("palette")});
    m_override->setMembers(roles);
    m_override->setOnIndexChanged([this](std::optional<int> i) {
        const std::optional<Role> role = i ? scheme::enumFromIndex<Role>(*i) : std::nullopt;
        if (dark()) m_controller.setScaffoldBackgroundDarkSchemeColor(role);
        else m_controller.setScaffoldBackgroundLightSchemeColor(role);
    });

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addSpacing(8);
    col->addWidget(m_mode);
    col->addWidget(m_levelTitle);
    col->addWidget(m_level);
    col->addSpacing(16 + 8);
    // The picker goes into the column and brings the tint tile with it. Adding the tile itself
    // would take it out of the picker.
    col->addWidget(m_tintPicker);
    col->addWidget(m_base);
    col->addWidget(m_white);
    col->addWidget(m_override);

    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

// Asks the application's current theme, not the scope around this widget, since the light and dark
// settings belong to the application's mode. Colours in refresh come from the scoped theme.
bool ColorBlendsPanel::dark() const { return material::ThemeHost::current()->isDark(); }

void ColorBlendsPanel::refresh()
{
    const auto theme = material::ThemeScope::themeFor(this);
    const bool isDark = dark();
    const bool m3 = theme->useMaterial3;
    const bool useQuillo = m_controller.useQuilloColorScheme();
    // The scaffold base and the override need both the component themes and the Quillo scheme,
    // while the white or black switch below needs only the scheme.
    const bool components = m_controller.useSubThemes() && useQuillo;

    const QuilloSurfaceMode mode = isDark ? m_controller.surfaceModeDark() : m_controller.surfaceModeLight();
    m_mode->setValue(scheme::enumIndex(mode));

    const int level = isDark ? m_controller.blendLevelDark() : m_controller.blendLevelLight();
    m_level->setValue(level);

    const std::optional<Argb> tint = isDark ? m_controller.surfaceTintDark() : m_controller.surfaceTintLight();
    m_tint->setSubtitle(blends::tintSubtitle(tint, *theme));
    m_tintBox->setBackgroundColor(tint ? tint->toQColor() : theme->color(Role::primary));
    m_tintBox->setBorderColor(Qt::transparent);
    m_tintReset->setEnabled(bool(tint));
    m_tintReset->setChecked(bool(tint));
    material::Tooltip::attach(m_tintReset)->setText(tint ? QStringLiteral("Reset to default,\nprimary color") : QString());
    m_tintPicker->setColor(blends::effectiveTint(tint, *theme));
    // Keeps the value for cancelling up to date only while no dialog is open. Colours tried in the
    // dialog can bring refresh here through a theme change, and storing them would make cancel
    // return to the last tried colour instead of the first.
    if (!m_tintPicker->dialog()) m_tintAtOpen = tint;

    m_base->setEnabled(components);
    m_base->setValue(isDark ? m_controller.scaffoldBackgroundDarkBaseColor() : m_controller.scaffoldBackgroundLightBaseColor());

    const bool plain = isDark ? m_controller.scaffoldDarkIsTrueBlack() : m_controller.scaffoldLightIsWhite();
    // One switch stands for two settings, so its title and explanation change with the mode along
    // with the value.
    m_white->setTitle(isDark ? QStringLiteral("True black") : QStringLiteral("Plain white"));
    m_white->setSubtitleReveal(
        isDark ? QStringLiteral("For an ink black dark mode, use True Black. It uses a totally black Scaffold background "
                                "in all blend modes, other surfaces also become less blended.\n")
               : QStringLiteral("Plain white uses white Scaffold background color in all blend modes, other surfaces "
                                "also become less blended.\n"));
    m_white->setEnabled(useQuillo);
    m_white->setValue(plain);

    m_override->setEnabled(components);
    const auto role = isDark ? m_controller.scaffoldBackgroundDarkSchemeColor() : m_controller.scaffoldBackgroundLightSchemeColor();
    m_override->setIndexValue(role ? std::optional<int>(scheme::enumIndex(*role)) : std::nullopt);
    // When the override is unavailable, the default label names the colour role or shade in its
    // place. With component themes off, the Quillo scheme on and plain white on in light mode, it
    // reads "default (White)".
    m_override->setDefaultLabel(components ? QStringLiteral("default (not used)")
                                           : QStringLiteral("default (") +
                                                 blends::scaffoldOverrideDisabledLabel(useQuillo, plain && useQuillo, isDark, m3) +
                                                 QStringLiteral(")"));
}

} // namespace ostrivane
