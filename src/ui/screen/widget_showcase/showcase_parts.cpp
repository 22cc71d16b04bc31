/*
 * Builds the heading labels and text-theme cards used by the showcase pages. sectionHeading() sets
 * a fixed font once, while the title inside a textThemeCard() is a TitleMediumLabel that restyles
 * itself when the theme changes. Both functions return widgets without a parent, so the caller has
 * to place them in a layout.
 */
#include "ui/screen/widget_showcase/showcase_parts.h"

#include "ui/screen/widget_showcase/widget/text_theme_showcase.h"

#include <material/components/card.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QVBoxLayout>

namespace ostrivane::showcase {

QLabel* sectionHeading(const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("showcaseHeading"));
    QFont f = label->font();
    f.setPixelSize(16);
    label->setFont(f);
    // The caller chooses the horizontal side; vertical centring is added in every case.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

namespace {

// A heading in a text theme's titleMedium, re-read from the theme at each change.
class TitleMediumLabel : public QLabel {
public:
    TitleMediumLabel(const QString& text, bool primary) : QLabel(text), m_primary(primary)
    {
        setObjectName(QStringLiteral("showcaseHeading"));
        material::ThemeSubscriber::attach(this, [this] { restyle(); });
        restyle();
    }

private:
    void restyle()
    {
        const auto theme = material::ThemeScope::themeFor(this);
        const material::TextStyle& style = m_primary ? theme->primaryTextTheme.titleMedium : theme->textTheme.titleMedium;
        QFont f = style.font;
        // Rounded to whole pixels and held at 1 or more, because QFont rejects a pixel size of
        // zero or less: 15.6 becomes 16 and 0.3 becomes 1.
        f.setPixelSize(std::max(1, int(std::lround(style.pixelSize))));
        setFont(f);
        QPalette pal = palette();
        // A style without a valid colour falls back to the role meant for the card's fill:
        // onPrimary on the primary card, onSurface otherwise.
        pal.setColor(QPalette::WindowText, style.colour.isValid() ? style.colour
                                                                  : theme->colors(m_primary ? material::Role::onPrimary
                                                                                            : material::Role::onSurface));
        setPalette(pal);
    }
    bool m_primary;
};

} // namespace

QWidget* textThemeCard(bool primary, int margin)
{
    auto* card = new material::Card;
    card->setObjectName(primary ? QStringLiteral("primaryTextThemeCard") : QStringLiteral("textThemeCard"));
    // Captured by value because the function may run after textThemeCard() has returned. It edits
    // a copy of the theme's card style, so whatever is not set here still comes from the theme.
    card->setStyleOverride([primary, margin](const material::Theme& theme) {
        material::CardTheme style = theme.card;
        if (primary)
            style.colour = theme.colors(material::Role::primary);
        style.margin = margin;
        return style;
    });
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addWidget(new TitleMediumLabel(primary ? QStringLiteral("PrimaryTextTheme") : QStringLiteral("TextTheme"), primary));
    if (primary)
        column->addWidget(new PrimaryTextThemeShowcase);
    else
        column->addWidget(new TextThemeShowcase);
    return card;
}

} // namespace ostrivane::showcase
