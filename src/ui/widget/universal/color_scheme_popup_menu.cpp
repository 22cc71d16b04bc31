#include "ui/widget/universal/color_scheme_popup_menu.h"

#include "ui/widget/app/color_scheme_box.h"
#include "ui/widget/universal/enum_popup_menu.h"

#include <material/components/list_tile.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QEvent>

namespace ostrivane::universal {

namespace {

constexpr int kRoleCount = 49;

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

} // namespace

QString ColorSchemeLabels::defaultName(bool enabled, bool useMaterial3) const
{
    if (enabled) return useMaterial3 ? defaultLabel : defaultLabelM2.value_or(defaultLabel);
    if (useMaterial3) return defaultDisabledLabel.value_or(defaultLabel);
    if (defaultDisabledLabelM2) return *defaultDisabledLabelM2;
    if (defaultDisabledLabel) return *defaultDisabledLabel;
    return defaultLabelM2.value_or(defaultLabel);
}

ColorSchemePopupMenu::ColorSchemePopupMenu(const QString& title, QWidget* parent)
    : ListTileReveal(title, parent), m_swatch(new ColorSchemeBox), m_icon(new GlyphIcon)
{
    m_swatch->setChild(m_icon);
    setTrailing(m_swatch);
    setOnTap([this] { openMenu(); });
    material::ThemeSubscriber::attach(this, [this] { refresh(); });
    refresh();
}

void ColorSchemePopupMenu::setValue(std::optional<scheme::Role> value)
{
    m_value = value;
    refresh();
}

void ColorSchemePopupMenu::setLabels(const ColorSchemeLabels& labels)
{
    m_labels = labels;
    refresh();
}

void ColorSchemePopupMenu::setLabelPrefix(const QString& prefix)
{
    m_prefix = prefix;
    refresh();
}

QString ColorSchemePopupMenu::defaultItemLabel() const
{
    const auto theme = material::ThemeScope::themeFor(this);
    return QStringLiteral("default (") + m_labels.defaultName(isEnabled(), theme->useMaterial3) + QLatin1Char(')');
}

QString ColorSchemePopupMenu::subtitleText() const
{
    return m_prefix + (isEnabled() && m_value ? scheme::roleName(*m_value) : defaultItemLabel());
}

int ColorSchemePopupMenu::initialItem() const { return isEnabled() && m_value ? int(*m_value) + 1 : 0; }

void ColorSchemePopupMenu::openMenu()
{
    if (!isEnabled()) return;
    if (m_menu) m_menu->close();
    auto* menu = new material::PopupList(window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QList<material::PopupListItem> items;
    items.append({defaultItemLabel(), QStringLiteral("texture_outlined"), true, 0});
    for (int i = 0; i < kRoleCount; ++i)
        items.append({scheme::roleName(scheme::Role(i)), QStringLiteral("palette_outlined"), true, i + 1});
    menu->setItems(items);
    menu->setAnimated(false);
    menu->setExactWidth(300);
    menu->setMaxHeight(600);
    menu->setInitialIndex(initialItem());
    m_menu = menu;
    connect(menu, &material::PopupList::chosen, this, [this](int item) {
        tile()->setFocus(Qt::PopupFocusReason);
        if (m_onChanged) m_onChanged(item <= 0 ? std::nullopt : std::optional<scheme::Role>(scheme::Role(item - 1)));
    });
    connect(menu, &material::PopupList::dismissed, this, [this] { tile()->setFocus(Qt::PopupFocusReason); });
    const QRect r = tile()->rect();
    const QPoint corner = isRightToLeft() ? r.bottomRight() : r.bottomLeft();
    menu->popupAt(tile()->mapToGlobal(corner) - QPoint(0, 4), 0);
}

void ColorSchemePopupMenu::changeEvent(QEvent* event)
{
    ListTileReveal::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) refresh();
}

void ColorSchemePopupMenu::refresh()
{
    setSubtitle(subtitleText());
    const auto theme = material::ThemeScope::themeFor(this);
    const bool enabled = isEnabled();
    const int a = enabled ? 255 : 128;
    m_swatch->setBorderColor(withAlpha(theme->color(material::Role::outline), a));
    if (enabled && m_value) {
        m_swatch->setBackgroundColor(theme->color(*m_value));
        m_icon->setGlyph(QStringLiteral("palette_outlined"), theme->color(scheme::contrastingRole(*m_value)));
    } else {
        m_swatch->setBackgroundColor(theme->color(material::Role::surface));
        m_icon->setGlyph(QStringLiteral("texture_outlined"), withAlpha(theme->color(material::Role::onSurface), a));
    }
}

} // namespace ostrivane::universal
