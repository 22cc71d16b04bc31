/*
 * Fills a column with sample lines for one of a theme's text themes, chosen by a pointer to
 * member. The pointer goes to the lines and is also kept, so the same code serves both the normal
 * and the primary text theme. The first line names a font family, which refreshFamily looks up at
 * construction and again when the theme subscriber calls back.
 */
#include "ui/screen/widget_showcase/widget/text_theme_showcase.h"

#include <material/components/text_style_line.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QFontInfo>
#include <QVBoxLayout>

namespace ostrivane {

using material::TextTheme;

TextThemeColumnShowcase::TextThemeColumnShowcase(TextTheme material::Theme::*textTheme, QWidget* parent)
    : QWidget(parent), m_textTheme(textTheme)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    // Starts with an empty prefix, which refreshFamily fills in. It has to exist before the
    // subscriber is attached, because the callback writes to it.
    m_family = new material::TextStyleLine(QString(), &TextTheme::titleSmall, textTheme);
    m_family->setObjectName(QStringLiteral("font family"));
    column->addWidget(m_family, 0, Qt::AlignLeading);

    const std::pair<const char*, material::TextStyle TextTheme::*> lines[] = {
        {"Display Large (", &TextTheme::displayLarge},   {"Display Medium (", &TextTheme::displayMedium},
        {"Display Small (", &TextTheme::displaySmall},   {"Headline Large (", &TextTheme::headlineLarge},
        {"Headline Medium (", &TextTheme::headlineMedium}, {"Headline Small (", &TextTheme::headlineSmall},
        {"Title Large (", &TextTheme::titleLarge},       {"Title Medium (", &TextTheme::titleMedium},
        {"Title Small (", &TextTheme::titleSmall},       {"Body Large (", &TextTheme::bodyLarge},
        {"Body Medium (", &TextTheme::bodyMedium},       {"Body Small (", &TextTheme::bodySmall},
        {"Label Large (", &TextTheme::labelLarge},       {"Label Medium (", &TextTheme::labelMedium},
        {"Label Small (", &TextTheme::labelSmall},
    };
    int i = 0;
    for (const auto& [prefix, style] : lines) {
        if (i > 0 && i % 3 == 0)
            column->addSpacing(12);
        auto* line = new material::TextStyleLine(QString::fromUtf8(prefix), style, textTheme);
        line->setShowsSize(true);
        column->addWidget(line, 0, Qt::AlignLeading);
        ++i;
    }
    material::ThemeSubscriber::attach(this, [this] { refreshFamily(); });
    // Fills in the family at once, without relying on a theme change to do it.
    refreshFamily();
}

// Takes the theme in scope for this widget, or the host's current one if there is none, then picks
// the text theme through the stored member pointer. QFontInfo is used because a QFont reports the
// family asked for, which may not be installed.
void TextThemeColumnShowcase::refreshFamily()
{
    auto theme = material::ThemeScope::themeFor(this);
    if (!theme)
        theme = material::ThemeHost::current();
    // The family actually used for body text, after font matching.
    m_family->setPrefix(QStringLiteral("Font: ") + QFontInfo(((*theme).*m_textTheme).bodyMedium.font).family());
}

TextThemeShowcase::TextThemeShowcase(QWidget* parent) : TextThemeColumnShowcase(&material::Theme::textTheme, parent) {}

PrimaryTextThemeShowcase::PrimaryTextThemeShowcase(QWidget* parent)
    : TextThemeColumnShowcase(&material::Theme::primaryTextTheme, parent)
{
}

} // namespace ostrivane
