/*
 * Builds a search bar preview and gives its subtree an adapted copy of the surrounding theme. The
 * constructor assembles the bar, then applyTheme derives the copy, and it runs again when the host
 * theme changes or the widget gets another parent. The voice toggle is mirrored into m_micSelected
 * through its signal.
 */
#include "ui/screen/widget_showcase/widget/search_bar_showcase.h"

#include <material/components/explanation_header.h>
#include <material/components/icon_button.h>
#include <material/components/search_bar.h>
#include <material/components/tooltip.h>
#include <material/theme.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>

#include <QEvent>
#include <QVBoxLayout>

namespace ostrivane {

SearchBarShowcase::SearchBarShowcase(bool showExplanation, QWidget* parent)
    : QWidget(parent), m_bar(new material::SearchBar), m_voice(new material::IconButton(QStringLiteral("mic_off")))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(new material::ExplanationHeader(
        QStringLiteral("SearchBar"),
        QStringLiteral("The M3 SearchBar can in some use cases be used instead of an AppBar or BottomAppBar."),
        showExplanation));
    m_bar->setHintText(QStringLiteral("Search using SearchBar"));
    m_bar->setLeadingIcon(QStringLiteral("search"));
    m_voice->setToggle(true);
    m_voice->setSelectedIconName(QStringLiteral("mic"));
    material::Tooltip::attach(m_voice, QStringLiteral("Voice search"));
    connect(m_voice, &QAbstractButton::toggled, this, [this](bool on) { m_micSelected = on; });
    m_bar->addTrailingWidget(m_voice);
    // The provider ignores the query, so the list is the same whatever is typed: "item 0" to "item
    // 6", each carrying its index as the last field.
    m_bar->setSuggestionProvider([](const QString&) {
        QList<material::SearchSuggestion> items;
        for (int i = 0; i < 7; ++i)
            items.append({QStringLiteral("item %1").arg(i), {}, {}, false, i});
        return items;
    });
    column->addWidget(m_bar);
    connect(&material::ThemeHost::instance(), &material::ThemeHost::themeChanged, this, [this] { applyTheme(); });
    applyTheme();
}

// The ambient theme with an input decoration that frames nothing, so the search field inside
// is never boxed by the theme's text-field style.
void SearchBarShowcase::applyTheme()
{
    // The lookup starts at the parent because this widget carries the override set below; starting
    // here would find the earlier copy instead of the surrounding theme.
    auto base = parentWidget() ? material::ThemeScope::themeFor(parentWidget()) : material::ThemeHost::current();
    if (!base)
        base = material::ThemeHost::current();
    if (!base)
        return;
    // The changes go into a copy, since the base theme is shared with widgets outside this
    // preview.
    auto theme = std::make_shared<material::Theme>(*base);
    material::InputDecorationTheme& d = theme->inputDecoration;
    d.focusedHasBorder = d.unfocusedHasBorder = false;
    d.border = d.focusedBorder = d.hoverBorder = d.errorBorder = d.disabledBorder = QColor(Qt::transparent);
    d.filled = false;
    d.fill = d.hoverFill = QColor(Qt::transparent);
    material::ThemeScope::set(this, theme);
}

bool SearchBarShowcase::event(QEvent* e)
{
    // A new parent can lie in a different theme scope, so the copy is derived again.
    if (e->type() == QEvent::ParentChange)
        applyTheme();
    return QWidget::event(e);
}

} // namespace ostrivane
