/*
 * Builds the standard and the modal sheet preview through one protected constructor, with a flag
 * choosing the object name, the title and the kind of sheet. A fixed-height column holds the
 * handle and two ThemedLabels, and is then handed to the sheet, which fills this widget. The
 * labels restyle themselves on each theme change, so the preview needs no theme handling of its
 * own.
 */
#include "ui/screen/widget_showcase/widget/bottom_sheet_showcase.h"

#include "ui/screen/widget_showcase/widget/overlay_showcase_support.h"

#include <material/components/bottom_sheet.h>
#include <material/theme.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

// Labels take their text styles from the theme and follow it.
class ThemedLabel : public QLabel {
public:
    ThemedLabel(const QString& text, bool title, QWidget* parent) : QLabel(text, parent), m_title(title)
    {
        setAlignment(Qt::AlignCenter);
        restyle();
        // With the label as context object the connection ends when the label is destroyed, so the
        // lambda never runs on a dead label.
        connect(&material::ThemeHost::instance(), &material::ThemeHost::themeChanged, this, [this] { restyle(); });
    }

private:
    void restyle()
    {
        const auto theme = material::ThemeScope::themeFor(this);
        // Without a theme the label keeps its present font and palette until a later theme change
        // calls this again.
        if (!theme)
            return;
        const material::TextStyle& style = m_title ? theme->textTheme.titleMedium : theme->textTheme.bodySmall;
        setFont(style.font);
        // Starting from the current palette keeps the other colour roles; only the text colour is
        // replaced.
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, theme->colors(material::Role::onSurface));
        setPalette(pal);
    }
    bool m_title;
};

} // namespace

BottomSheetShowcase::BottomSheetShowcase(QWidget* parent) : BottomSheetShowcase(false, parent) {}

BottomSheetShowcase::BottomSheetShowcase(bool modal, QWidget* parent) : QWidget(parent)
{
    setObjectName(modal ? QStringLiteral("BottomSheetModalShowcase") : QStringLiteral("BottomSheetShowcase"));
    auto* content = new QWidget;
    content->setFixedHeight(kHeight);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 0, 16, 8);
    column->setSpacing(4);
    // Inert here: in these sheets the handle never closes anything.
    column->addWidget(new material::BottomSheetHandle(content));
    // This stretch and the one after the labels share the spare height equally, which centres the
    // text between the handle and the lower margin.
    column->addStretch(1);
    column->addWidget(new ThemedLabel(modal ? QStringLiteral("Modal BottomSheet") : QStringLiteral("BottomSheet"), true, content));
    column->addWidget(new ThemedLabel(QString::fromLatin1(kText), false, content));
    column->addStretch(1);

    m_sheet = new material::BottomSheet(modal ? material::BottomSheetKind::modal : material::BottomSheetKind::standard,
                                        content, this);
    m_sheet->setDraggable(false);
    showcase::makeInert(m_sheet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sheet);
}

BottomSheetModalShowcase::BottomSheetModalShowcase(QWidget* parent) : BottomSheetShowcase(true, parent) {}

} // namespace ostrivane
