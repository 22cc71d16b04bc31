/*
 * Wraps a search bar whose rows come from results() and whose choice goes through choose() to the
 * menu controller. A row carries the menu member as an int in its value, which is how the choice
 * finds its way back to a MainMenuType. The look comes from a changed copy of the surrounding
 * theme, scoped to this widget and rebuilt when the theme or the parent changes.
 */
#include "ui/widget/app_search_bar_widget.h"

#include "app/theme/theme_controller.h"
#include "core/main_menu_type.h"
#include "core/service_locator.h"
#include "generated/app_localization.h"
#include "router/app_router.h"
#include "ui/screen/dashboard/main_menu_controller.h"

#include <material/components/icon_button.h>
#include <material/components/tooltip.h>
#include <material/theme.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>

#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ostrivane {

AppSearchBar::AppSearchBar(QWidget* parent)
    : QWidget(parent), m_bar(new material::SearchBar), m_voice(new material::IconButton(QStringLiteral("mic_off")))
{
    setObjectName(QStringLiteral("AppSearchBar"));
    setFixedHeight(kHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);
    m_bar->setObjectName(QStringLiteral("appSearchBar"));
    m_bar->setLeadingIcon(QStringLiteral("search"));
    m_voice->setObjectName(QStringLiteral("voiceSearch"));
    m_voice->setToggle(true);
    m_voice->setSelectedIconName(QStringLiteral("mic"));
    // The toggle only records its state for micSelected(); no listening starts here.
    connect(m_voice, &QAbstractButton::toggled, this, [this](bool on) { m_micSelected = on; });
    m_bar->addTrailingWidget(m_voice);
    m_bar->setSuggestionProvider([](const QString& query) { return results(query); });
    connect(m_bar, &material::SearchBar::suggestionChosen, this, &AppSearchBar::choose);
    column->addWidget(m_bar);
    retranslate();
    connect(&material::ThemeHost::instance(), &material::ThemeHost::themeChanged, this, [this] { applyTheme(); });
    applyTheme();
}

// For a non-empty query without a match the single row is inert and has no value, and choose()
// turns it away on either ground. An empty query without a match gives no rows at all.
QList<material::SearchSuggestion> AppSearchBar::results(const QString& query)
{
    QList<material::SearchSuggestion> rows;
    for (MainMenuType member : searchMainMenu(query)) {
        const QString name = mainMenuName(member);
        rows.append({capitalCase(name), QStringLiteral("/") + name, name, false, QVariant(int(member))});
    }
    if (rows.isEmpty() && !query.isEmpty())
        rows.append({QStringLiteral("No results found for \"%1\"").arg(query), {}, {}, true, {}});
    return rows;
}

void AppSearchBar::choose(const material::SearchSuggestion& suggestion)
{
    if (suggestion.inert || !suggestion.value.isValid())
        return;
    // The controller is made at the first choice that finds both services registered, then kept as
    // a child. Until then a choice only fills in the text, and the next one checks again.
    if (!m_menuController && serviceLocator().isRegistered<AppRouter>() && serviceLocator().isRegistered<ThemeController>())
        m_menuController = new MainMenuController(this);
    // The bar keeps the member's raw name; the view has closed already.
    m_bar->setText(suggestion.fillText);
    if (m_menuController)
        m_menuController->select(MainMenuType(suggestion.value.toInt()), this);
}

void AppSearchBar::retranslate()
{
    m_bar->setHintText(translate(QStringLiteral("chat.search")));
    const QString voice = translate(QStringLiteral("chat.voiceSearch"));
    m_voice->setAccessibleName(voice);
    material::Tooltip::attach(m_voice)->setText(voice);
}

// The ambient theme with an input decoration that frames and fills nothing, and a bar raised
// by 1 only, so the search sits flat in the app bar.
void AppSearchBar::applyTheme()
{
    // The lookup starts at the parent because this widget carries the scope set below; starting
    // here would find the already changed copy instead of the surrounding theme.
    auto base = parentWidget() ? material::ThemeScope::themeFor(parentWidget()) : material::ThemeHost::current();
    if (!base)
        base = material::ThemeHost::current();
    if (!base)
        return;
    // The base theme is shared with other widgets, so the changes go into a copy.
    auto theme = std::make_shared<material::Theme>(*base);
    material::InputDecorationTheme& d = theme->inputDecoration;
    d.focusedHasBorder = d.unfocusedHasBorder = false;
    d.border = d.focusedBorder = d.hoverBorder = d.errorBorder = d.disabledBorder = QColor(Qt::transparent);
    d.filled = false;
    d.dense = false;
    d.fill = d.hoverFill = QColor(Qt::transparent);
    theme->searchBar.elevation = 1;
    // What the padding leaves of the fixed height: 70 - 2 * 16 = 38.
    theme->searchBar.height = kHeight - 2 * kPadding;
    material::ThemeScope::set(this, theme);
}

bool AppSearchBar::event(QEvent* e)
{
    // A new parent can bring another surrounding theme, and a bar built without a parent started
    // from the host's.
    if (e->type() == QEvent::ParentChange)
        applyTheme();
    else if (e->type() == QEvent::LanguageChange)
        retranslate();
    return QWidget::event(e);
}

} // namespace ostrivane
