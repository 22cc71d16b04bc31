/*
 * Lists cards and material panels at several elevations, each with a label that states its tint
 * and shadow. Both constructors walk a local table of rows, turn each row into a style override
 * and wrap the surface with labelled. The overrides receive the theme as an argument and start
 * from its own style, so only what a row asks for differs from the theme. PanelLabel follows theme
 * changes separately, through its own subscription.
 */
#include "ui/screen/widget_showcase/widget/surface_showcase.h"

#include <material/components/card.h>
#include <material/components/divider.h>
#include <material/components/explanation_header.h>
#include <material/components/material_panel.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QLabel>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

using material::Role;
using material::Theme;

// The tint a surface is given on purpose: the scheme's surface tint, else its primary colour.
QColor assignedTint(const Theme& t)
{
    // A scheme can lack the surface tint role, so its presence is checked before the colour is
    // read.
    return t.colors.has(Role::surfaceTint) ? t.color(Role::surfaceTint) : t.color(Role::primary);
}

// Falls back to black when the scheme defines no shadow colour.
QColor schemeShadow(const Theme& t) { return t.colors.has(Role::shadow) ? t.color(Role::shadow) : QColor(Qt::black); }

// A label that describes its surface: titleMedium at 13, centred, 8 of padding, 60 high.
class PanelLabel : public QLabel {
public:
    explicit PanelLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent)
    {
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setContentsMargins(8, 8, 8, 8);
        setFixedHeight(60);
        // The subscription handles later theme changes; the direct call below gives the label its
        // first style.
        material::ThemeSubscriber::attach(this, [this] { restyle(); });
        restyle();
    }

private:
    void restyle()
    {
        // The nearest theme scope wins, and the host's current theme is used when the lookup finds
        // none.
        auto theme = material::ThemeScope::themeFor(this);
        if (!theme)
            theme = material::ThemeHost::current();
        QFont f = theme->textTheme.titleMedium.font;
        // Only the size is replaced; family and weight still come from titleMedium.
        f.setPixelSize(13);
        setFont(f);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, theme->color(Role::onSurface));
        setPalette(pal);
    }
};

// Installs a layout on the surface, so the surface must not have one yet. The layout makes the
// surface the parent of the label, and the same surface is returned so that the call can be nested
// in addWidget.
QWidget* labelled(QWidget* surface, const QString& text)
{
    auto* box = new QVBoxLayout(surface);
    box->addWidget(new PanelLabel(text));
    return surface;
}

// In both enums fromTheme means that the override leaves that field of the theme's style alone.
enum class Tint { fromTheme, assigned };
enum class Shadow { fromTheme, transparent, scheme };

// One surface of the elevation lists: its label, elevation, tint and shadow.
struct Row {
    // Display text only: nothing derives it from the other fields, so a change to one of them
    // needs the same change in the label.
    const char* label;
    double elevation;
    Tint tint;
    Shadow shadow;
};

} // namespace

CardShowcase::CardShowcase(bool showExplanation, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new material::ExplanationHeader(
        QString(),
        QStringLiteral("In M2 default background color comes from theme.cardColor, which typically is set to "
                       "theme.colorScheme.surface. In M3 background defaults to theme.colorScheme.surface and it gets "
                       "elevation based surfaceTint. In M2 surfaceTint has no effect even if specified. Card gets "
                       "elevation shadow by default in both M2 and M3 mode."),
        showExplanation);
    header->setContentsMargins(16, 0, 16, 0);
    column->addWidget(header);

    const Row rows[] = {
        {"Card, elevation 0, assigned surfaceTint and default shadow", 0, Tint::assigned, Shadow::fromTheme},
        {"Card, elevation 1, default surfaceTint and shadow", 1, Tint::fromTheme, Shadow::fromTheme},
        {"Card, elevation 1, assigned surfaceTint and default shadow", 1, Tint::assigned, Shadow::fromTheme},
        {"Card, elevation 1, assigned surfaceTint and transparent shadow", 1, Tint::assigned, Shadow::transparent},
        {"Card, elevation 4, default surfaceTint and shadow", 4, Tint::fromTheme, Shadow::fromTheme},
        {"Card, elevation 4, assigned surfaceTint and default shadow", 4, Tint::assigned, Shadow::fromTheme},
        {"Card, elevation 4, assigned surfaceTint and transparent shadow", 4, Tint::assigned, Shadow::transparent},
        {"Card, elevation 10, default surfaceTint and shadow", 10, Tint::fromTheme, Shadow::fromTheme},
        {"Card, elevation 10, assigned surfaceTint and default shadow", 10, Tint::assigned, Shadow::fromTheme},
        {"Card, elevation 10, assigned surfaceTint and transparent shadow", 10, Tint::assigned, Shadow::transparent},
    };
    // Counts the cards added so far to place the dividers. They follow card 4, the last at
    // elevation 1, and card 7, the last at elevation 4, so adding or moving rows means adjusting
    // both numbers.
    int n = 0;
    for (const Row& r : rows) {
        auto* card = new material::Card;
        // The override outlives this constructor and its local table, so it captures a copy of the
        // row; a captured reference would dangle.
        const Row row = r;
        card->setStyleOverride([row](const Theme& t) {
            material::CardTheme s = t.card;
            // The card takes its elevation through the style, whereas MaterialShowcase passes it
            // to the panel's constructor.
            s.elevation = row.elevation;
            if (row.tint == Tint::assigned)
                s.surfaceTint = assignedTint(t);
            if (row.shadow == Shadow::transparent)
                s.shadow = Qt::transparent;
            return s;
        });
        column->addWidget(labelled(card, QString::fromUtf8(r.label)));
        ++n;
        if (n == 4 || n == 7)
            column->addWidget(new material::Divider);
    }
}

MaterialShowcase::MaterialShowcase(bool showExplanation, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new material::ExplanationHeader(
        QString(),
        QStringLiteral("Material widget is a lower level building block. It cannot be themed, but it has Material-2 "
                       "and Material-3 mode dependent behavior. Material is responsible for clipping, elevation and ink "
                       "effects below its children. Material can also specify surfaceTint color, which is applied when "
                       "Material is elevated, but only in Material 3 mode."),
        showExplanation);
    column->addWidget(header);
    // The gap belongs to the explanation text and is left out when that text is hidden.
    if (showExplanation)
        column->addSpacing(12);

    const Row rows[] = {
        {"elevation 0, default tint and shadow", 0, Tint::fromTheme, Shadow::fromTheme},
        {"elevation 1, default tint and shadow", 1, Tint::fromTheme, Shadow::fromTheme},
        {"elevation 1, assigned surfaceTint and no shadow", 1, Tint::assigned, Shadow::transparent},
        {"elevation 1, assigned surfaceTint, and shadow", 1, Tint::assigned, Shadow::scheme},
        {"elevation 6, default tint and shadow", 6, Tint::fromTheme, Shadow::fromTheme},
        {"elevation 6, assigned surfaceTint and no shadow", 6, Tint::assigned, Shadow::transparent},
        {"elevation 6, assigned surfaceTint and shadow", 6, Tint::assigned, Shadow::scheme},
    };
    // Each group repeats the whole row table for one panel type, giving 2 x 7 = 14 panels.
    const struct {
        material::MaterialPanel::Type type;
        const char* name;
        const char* heading;
        const char* text;
    } groups[] = {
        {material::MaterialPanel::Type::canvas, "canvas", "Material type canvas",
         "Default background color is theme.canvasColor, which is set to colorScheme.background. "
         "The canvasColor is going to be deprecated."},
        {material::MaterialPanel::Type::card, "card", "Material type card",
         "Default background color is theme.cardColor, which is set to colorScheme.surface. "
         "The cardColor is going to be deprecated."},
    };
    // Puts the 32 pixel gap between groups only, not above the first one.
    bool first = true;
    for (const auto& g : groups) {
        if (!first)
            column->addSpacing(32);
        first = false;
        auto* groupHeader = new material::ExplanationHeader(QString::fromUtf8(g.heading), QString::fromUtf8(g.text));
        groupHeader->setObjectName(QString::fromUtf8(g.heading));
        column->addWidget(groupHeader);
        for (const Row& r : rows) {
            auto* panel = new material::MaterialPanel(g.type, r.elevation);
            const Row row = r;
            // Rows that take both tint and shadow from the theme get no override at all. In the
            // table these are the first, second and fifth rows; the other four get one.
            if (row.tint == Tint::assigned || row.shadow != Shadow::fromTheme)
                panel->setStyleOverride([row](const Theme& t) {
                    // Starts from the panel style of the theme passed in, so fields that the row
                    // does not name keep their themed values.
                    material::MaterialPanelTheme s = t.materialPanel;
                    if (row.tint == Tint::assigned)
                        s.surfaceTint = assignedTint(t);
                    if (row.shadow == Shadow::transparent)
                        s.shadow = Qt::transparent;
                    else if (row.shadow == Shadow::scheme)
                        s.shadow = schemeShadow(t);
                    return s;
                });
            // The type name and the row's label are joined, so the first panel reads "Material
            // type canvas, elevation 0, default tint and shadow".
            const QString label = QStringLiteral("Material type %1, %2").arg(QString::fromUtf8(g.name), QString::fromUtf8(r.label));
            column->addWidget(labelled(panel, label));
        }
    }
}

} // namespace ostrivane
