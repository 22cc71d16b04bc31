/*
 * Shows a nullable choice among labelled members with icons on a reveal tile, and opens a pop-up
 * list to change it. The choice is an index into m_members, and the setters end in refresh(),
 * which rewrites subtitle, swatch and icon together. In the menu the default takes item 0, so item
 * n is member n - 1. A pick is only reported to the callback; the tile follows once the owner
 * hands the index back through setIndexValue(). Members have to be set before the index, which is
 * checked against the list when it arrives.
 */
#include "ui/widget/universal/enum_popup_menu.h"

#include "ui/widget/app/color_scheme_box.h"

#include <material/components/list_tile.h>
#include <material/material_icons.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QEvent>
#include <QPainter>

namespace ostrivane::universal {

namespace {

// Replaces the alpha, on a scale of 0 to 255, whatever the colour had before.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

} // namespace

GlyphIcon::GlyphIcon(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GlyphIcon::setGlyph(const QString& name, const QColor& colour)
{
    m_name = name;
    m_colour = colour;
    update();
}

void GlyphIcon::paintEvent(QPaintEvent*)
{
    if (m_name.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The icon takes 70 percent of the shorter side, so a 24 x 24 widget paints it 16.8 wide with
    // 3.6 left on each side.
    const double s = std::min(width(), height()) * 0.7;
    material::MaterialIcons::paint(&p, QRectF((width() - s) / 2, (height() - s) / 2, s, s), m_name, m_colour);
}

EnumPopupMenuBase::EnumPopupMenuBase(const QString& title, const QString& defaultItemLabel, QWidget* parent)
    : ListTileReveal(title, parent), m_defaultItemLabel(defaultItemLabel), m_swatch(new ColorSchemeBox), m_icon(new GlyphIcon)
{
    m_swatch->setChild(m_icon);
    setTrailing(m_swatch);
    setOnTap([this] { openMenu(); });
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

void EnumPopupMenuBase::setMembers(const QList<Member>& members)
{
    m_members = members;
    refresh();
}

void EnumPopupMenuBase::setIndexValue(std::optional<int> index)
{
    // An index outside the list becomes null, because the subtitle and refresh() use it as a
    // subscript without a further test. With three members, -1 and 3 both end as the default.
    m_index = index && *index >= 0 && *index < m_members.size() ? index : std::nullopt;
    refresh();
}

void EnumPopupMenuBase::setDefaultLabel(std::optional<QString> label)
{
    m_defaultLabel = std::move(label);
    refresh();
}

QString EnumPopupMenuBase::subtitleText() const
{
    if (isEnabled() && m_index) return m_members[*m_index].label;
    // The replacement label affects the tile alone; the first menu item keeps m_defaultItemLabel.
    return m_defaultLabel.value_or(m_defaultItemLabel);
}

int EnumPopupMenuBase::initialItem() const { return isEnabled() && m_index ? *m_index + 1 : 0; }

QString EnumPopupMenuBase::itemLabel(int item) const
{
    if (item == 0) return m_defaultItemLabel;
    // Items past the end give an empty string: with three members, item 3 is the last one and item
    // 4 is empty.
    return item - 1 < m_members.size() ? m_members[item - 1].label : QString();
}

QString EnumPopupMenuBase::swatchIcon() const { return m_icon->name(); }

void EnumPopupMenuBase::openMenu()
{
    if (!isEnabled()) return;
    if (m_menu) m_menu->close();
    auto* menu = new material::PopupList(window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto theme = material::ThemeScope::themeFor(this);
    const int selected = m_index ? *m_index + 1 : 0;
    QList<material::PopupListItem> items;
    // The outer lambda may capture by reference since it runs only while the list is built. The
    // painter inside it outlives this call and therefore holds copies. The size is read before the
    // append, so it equals the new row's position.
    auto add = [&](const QString& label, const QString& icon) {
        material::PopupListItem item{label, QString(), true, int(items.size())};
        item.leading = [theme, icon](QPainter* p, const QRectF& box, bool isSelected) {
            const QColor primary = theme->color(material::Role::primary);
            // The selected row swaps the primary and transparent arguments and draws its icon in
            // onPrimary at 229 of 255, about 90 percent.
            if (isSelected)
                ColorSchemeBox::paintSwatch(p, box, primary, Qt::transparent, false, icon,
                                            withAlpha(theme->color(material::Role::onPrimary), 229));
            else
                ColorSchemeBox::paintSwatch(p, box, Qt::transparent, primary, false, icon, primary);
        };
        item.leadingSize = ColorSchemeBox::swatchSize();
        item.toolTip = label;
        items.append(item);
    };
    add(m_defaultItemLabel, QStringLiteral("texture_outlined"));
    for (const auto& member : m_members) add(member.label, member.icon);
    menu->setItems(items);
    menu->setSelectedIndex(selected);
    menu->setAnimated(false);
    menu->setMaxHeight(560);
    menu->setInitialIndex(initialItem());
    m_menu = menu;
    connect(menu, &material::PopupList::chosen, this, [this](int item) {
        // The focus returns to the tile first, so a callback that moves the focus elsewhere has
        // the last word.
        tile()->setFocus(Qt::PopupFocusReason);
        if (m_onChanged) m_onChanged(item <= 0 ? std::nullopt : std::optional<int>(item - 1));
    });
    connect(menu, &material::PopupList::dismissed, this, [this] { tile()->setFocus(Qt::PopupFocusReason); });
    const QRect r = tile()->rect();
    const QPoint corner = isRightToLeft() ? r.bottomRight() : r.bottomLeft();
    // The tile's width is passed along only for right-to-left layouts, where the anchor is the
    // right corner.
    menu->popupAt(tile()->mapToGlobal(corner) - QPoint(0, 4), isRightToLeft() ? tile()->width() : 0);
}

void EnumPopupMenuBase::changeEvent(QEvent* event)
{
    ListTileReveal::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) refresh();
}

void EnumPopupMenuBase::refresh()
{
    setSubtitle(subtitleText());
    const auto theme = material::ThemeScope::themeFor(this);
    const bool enabled = isEnabled();
    if (enabled && m_index) {
        m_swatch->setBackgroundColor(theme->color(material::Role::primary));
        m_swatch->setBorderColor(Qt::transparent);
        m_icon->setGlyph(m_members[*m_index].icon, withAlpha(theme->color(material::Role::onPrimary), 229));
    } else {
        // Without a usable choice the swatch takes the default look. A disabled tile gets it too,
        // even with an index stored, at an alpha of 128, about half.
        const int a = enabled ? 255 : 128;
        m_swatch->setBackgroundColor(theme->color(material::Role::surface));
        m_swatch->setBorderColor(withAlpha(theme->color(material::Role::outline), a));
        m_icon->setGlyph(QStringLiteral("texture_outlined"), withAlpha(theme->color(material::Role::onSurface), a));
    }
}

} // namespace ostrivane::universal
