// Gallery page of the layout family: the wrap layout (wide and narrow, centred lines), a
// tooltip shown over its row, the explanation header with and without a heading, and the
// outlined and rounded icon forms.
#include "gallery_pages.h"

#include <material/components/explanation_header.h>
#include <material/components/tooltip.h>
#include <material/components/wrap_layout.h>
#include <material/material_icons.h>
#include <material/material_style.h>
#include <material/theme_scope.h>

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace material;

// Paints the picture of a shown tooltip over its row (a tooltip is a window of its own, which
// a grab of the page would leave out).
class TooltipPicture : public QWidget {
public:
    // stage becomes the parent and so owns this widget. The tooltip is merely watched, not owned.
    TooltipPicture(QWidget* stage, Tooltip* tip) : QWidget(stage), m_tip(tip)
    {
        // The picture covers the whole stage, so without this it would take the mouse events meant
        // for the labels beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void showEvent(QShowEvent*) override
    {
        // This widget is in no layout, so it takes the stage's size itself at each show and moves
        // above its siblings. Opening the tooltip here gives paintEvent() a window to grab.
        setGeometry(parentWidget()->rect());
        raise();
        m_tip->showNow();
    }
    void paintEvent(QPaintEvent*) override
    {
        // The QPointer turns null when the tooltip is destroyed. In that case, or while the
        // tooltip is not showing, nothing is drawn and the row stays visible.
        if (!m_tip || !m_tip->isShowing())
            return;
        QPainter p(this);
        // The tooltip's position is in screen coordinates and has to be mapped to this widget.
        // With the stage at (100, 200) and the tooltip at (130, 240), the picture is drawn at (30,
        // 40). Whatever falls outside the stage is clipped.
        p.drawPixmap(mapFromGlobal(m_tip->window()->pos()), m_tip->window()->grab());
    }

private:
    QPointer<Tooltip> m_tip;
};

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    QFont f = label->font();
    f.setWeight(QFont::DemiBold);
    label->setFont(f);
    return label;
}

// A stock QPushButton has no notion of a kind, so it travels as a dynamic property under the name
// MaterialStyle defines.
QPushButton* button(const char* kind, const QString& text)
{
    auto* b = new QPushButton(text);
    b->setProperty(MaterialStyle::kindProperty, QByteArray(kind));
    return b;
}

QWidget* buildLayoutPage()
{
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    column->addWidget(new ExplanationHeader(
        QStringLiteral("DropdownButton"),
        QStringLiteral("An older Material-2 widget, it cannot be themed. Consider using M3 DropdownMenu instead.")));
    column->addWidget(new ExplanationHeader(
        QString(), QStringLiteral("In M2 default background color comes from theme.cardColor, which typically is set to "
                                  "theme.colorScheme.surface. In M3 background defaults to theme.colorScheme.surface and "
                                  "it gets elevation based surfaceTint.")));
    column->addWidget(new ExplanationHeader(QStringLiteral("Hidden"), QStringLiteral("Not shown"), false));

    column->addWidget(caption(QStringLiteral("Wrap 8/8, centred lines")));
    auto* wide = new QWidget;
    auto* wideWrap = new WrapLayout(wide, 8, 8);
    // The two arrays are paired by index and used again for the narrow sample, so both samples
    // hold the same five buttons and must be extended together.
    const char* kinds[] = {"elevated", "filled", "tonal", "outlined", "text"};
    const char* labels[] = {"Elevated button", "Filled button", "Filled tonal button", "Outlined button", "Text button"};
    for (int i = 0; i < 5; ++i)
        wideWrap->addWidget(button(kinds[i], QString::fromLatin1(labels[i])));
    column->addWidget(wide);

    column->addWidget(caption(QStringLiteral("The same in 380 px")));
    auto* narrow = new QWidget;
    // The fixed width leaves too little room for one line, so the same buttons have to break over
    // several.
    narrow->setFixedWidth(380);
    auto* narrowWrap = new WrapLayout(narrow, 8, 8);
    for (int i = 0; i < 5; ++i)
        narrowWrap->addWidget(button(kinds[i], QString::fromLatin1(labels[i])));
    column->addWidget(narrow, 0, Qt::AlignHCenter);

    column->addWidget(caption(QStringLiteral("Wrap 16/4 with tooltips (the three-row one shown)")));
    auto* stage = new QWidget;
    // Leaves room under the single row of labels for the tooltip, which TooltipPicture can draw
    // only inside the stage.
    stage->setMinimumHeight(120);
    auto* tipRow = new QWidget(stage);
    auto* tipWrap = new WrapLayout(tipRow, 16, 4);
    const char* texts[] = {"Text with tooltip", "Text with two row tooltip", "Text with three row tooltip"};
    const char* tips[] = {"Current tooltip theme", "Current tooltip theme.\nThis a two row tooltip.",
                          "Current tooltip theme.\nThis tooltip is too long.\nTry to keep them short."};
    Tooltip* shown = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromLatin1(texts[i]));
        // Overwritten on each pass, so after the loop shown is the tooltip of the last label, the
        // three-row one.
        shown = Tooltip::attach(label, QString::fromLatin1(tips[i]));
        tipWrap->addWidget(label);
    }
    auto* stageLayout = new QVBoxLayout(stage);
    stageLayout->setContentsMargins(0, 0, 0, 0);
    stageLayout->addWidget(tipRow);
    // The stretch holds the row at the top and the free height below it.
    stageLayout->addStretch();
    // Needs no variable, because the stage owns it. It stays out of stageLayout on purpose: it has
    // to overlap the row, not sit below it.
    new TooltipPicture(stage, shown);
    column->addWidget(stage);

    column->addWidget(caption(QStringLiteral("Icons: drawn outlined forms, rounded names")));
    auto* icons = new QWidget;
    auto* iconWrap = new WrapLayout(icons, 16, 4);
    for (const char* name : {"lock_outlined", "lock_open_outlined", "camera_alt_outlined", "camera_alt",
                             "settings_outlined", "camera_outdoor_rounded", "add_circle", "warning_amber", "smart_toy"}) {
        auto* icon = new QLabel;
        // The colour is fixed in the pixmap when the page is built, so the look has to be applied
        // before the builder runs.
        icon->setPixmap(MaterialIcons::pixmap(QString::fromLatin1(name), 32, page->palette().color(QPalette::WindowText)));
        icon->setToolTip(QString::fromLatin1(name));
        iconWrap->addWidget(icon);
    }
    column->addWidget(icons);
    column->addStretch();
    return page;
}

} // namespace

GALLERY_PAGE("layout", buildLayoutPage);
