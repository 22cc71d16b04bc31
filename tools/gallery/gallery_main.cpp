// Renders the stock widgets and the base components under each look (light and dark,
// Material 3 and Material 2, two schemes) into PNG files:
//     ostrivane_gallery [output folder]
#include "gallery_fonts.h"
#include "gallery_pages.h"
#include "gallery_theme.h"

#include <material/elevation_painter.h>
#include <material/ink_ripple.h>
#include <material/material_icons.h>
#include <material/material_style.h>
#include <material/theme_scope.h>

#include <motion/motion.h>

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QHeaderView>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Paints raised containers at the Material elevation levels.
class ElevationStrip : public QWidget {
public:
    // Six boxes at a pitch of 90 with 10 at either side make 560. The boxes end at 80 of the 100
    // in height, which leaves room for the shadow below them.
    ElevationStrip() { setMinimumSize(6 * 90 + 20, 100); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The look is read while painting, so the strip shows whichever look is applied at the
        // time of the grab.
        const gallery::Look& look = gallery::currentLook();
        const double levels[] = {0, 1, 3, 6, 8, 12};
        for (int i = 0; i < 6; ++i) {
            const QRectF r(10 + i * 90, 16, 74, 64);
            // A Material 2 look passes an invalid colour in place of the primary one.
            material::ElevationPainter::paint(&p, {r, 12, levels[i], look.surfaceContainerLow,
                                                   look.useMaterial3 ? look.primary : QColor(), Qt::black,
                                                   look.generation});
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(r, Qt::AlignCenter, QString::number(levels[i]));
        }
    }
};

// A container with ink held at full size and a row of icons in the scheme's colours.
class InkAndIcons : public QWidget {
public:
    // The press is made once, on construction, and nothing releases it, so the ink is still there
    // when the page is grabbed.
    InkAndIcons() : m_ink(this)
    {
        // The last of the eight icons starts at 220 + 7 * 40 = 500 and ends at 524, within the
        // 560.
        setMinimumSize(560, 72);
        m_ink.press(QPointF(30, 36), QRectF(0, 8, 200, 56));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const gallery::Look& look = gallery::currentLook();
        QPainterPath shape;
        // Painting by hand is not mirrored by Qt, so the container is moved to the right edge here
        // for right-to-left.
        const QRectF r = layoutDirection() == Qt::RightToLeft ? QRectF(width() - 200, 8, 200, 56) : QRectF(0, 8, 200, 56);
        shape.addRoundedRect(r, 12, 12);
        p.fillPath(shape, look.secondaryContainer);
        // The order matters: the ink goes over the fill, which would otherwise cover it.
        m_ink.paint(&p, shape, look.onSecondaryContainer);
        const char* names[] = {"home", "home_outlined", "settings", "settings_outlined", "person_outlined",
                               "notifications_outlined", "arrow_back", "dark_mode"};
        int x = 220;
        for (const char* n : names) {
            const QString name = QString::fromLatin1(n);
            QRectF ir(x, 24, 24, 24);
            // Mirrors the position: with a width of 560 the first icon moves from 220 to 316, so
            // its right edge is 220 from the right side.
            if (layoutDirection() == Qt::RightToLeft)
                ir.moveLeft(width() - x - 24);
            // The drawing itself is flipped only for icons that have a direction, and only in
            // right-to-left; the others keep their shape.
            material::MaterialIcons::paint(&p, ir, name, look.primary,
                                           layoutDirection() == Qt::RightToLeft && material::MaterialIcons::mirrorsInRtl(name));
            x += 40;
        }
    }

private:
    material::InkRipple m_ink;
};

// The kind reaches the style as a dynamic property, so a plain QPushButton can show each variant
// without a subclass.
QPushButton* button(const char* kind, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setProperty(material::MaterialStyle::kindProperty, QByteArray(kind));
    return b;
}

// Builds the page under the current look and returns it without a parent, so the caller must
// delete it. Some parts are only prepared here: main() finds "focusMe", "focusField", "preview"
// and "menuPicture" by object name and finishes them once the page is shown, so these names must
// stay the same in both places.
QWidget* buildPage()
{
    auto* page = new QWidget;
    page->setAttribute(Qt::WA_KeyboardFocusChange);  // focused controls show their focus look
    // Widgets created below without a parent are owned by the page as soon as the grid takes them.
    // `row` is the next free grid row and must be advanced after each group.
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(8);
    int row = 0;

    const char* kinds[] = {"elevated", "filled", "tonal", "outlined", "text"};
    const char* states[] = {"rest", "hover", "pressed", "focused", "disabled"};
    // Column 0 holds the names of the kinds, so the states start at column 1.
    for (int s = 0; s < 5; ++s)
        grid->addWidget(new QLabel(QString::fromLatin1(states[s])), row, s + 1);
    ++row;
    for (const char* kind : kinds) {
        grid->addWidget(new QLabel(QString::fromLatin1(kind)), row, 0);
        for (int s = 0; s < 5; ++s) {
            auto* b = button(kind, QStringLiteral("Button"), page);
            // A single button carries an icon, to show the spacing of icon and text.
            if (s == 0 && QByteArray(kind) == "filled")
                b->setIcon(material::MaterialIcons::icon(QStringLiteral("add"), Qt::black));
            // Sets the flag that Qt sets while the pointer is over a widget, so the hover look
            // appears without a mouse.
            if (s == 1)
                b->setAttribute(Qt::WA_UnderMouse);
            // Holds the button down without a click, so no signal handler or release is involved.
            if (s == 2)
                b->setDown(true);
            // Focus cannot be preset like the other states, since it needs a shown and active
            // window; the button is only named here for main() to find.
            if (s == 3)
                b->setObjectName(QStringLiteral("focusMe"));
            if (s == 4)
                b->setEnabled(false);
            grid->addWidget(b, row, s + 1);
        }
        ++row;
    }

    auto* empty = new QLineEdit;
    empty->setPlaceholderText(QStringLiteral("Placeholder"));
    auto* filled = new QLineEdit(QStringLiteral("Typed text"));
    auto* focused = new QLineEdit(QStringLiteral("Focused"));
    // Gets the focus after the first picture is taken, for a second one.
    focused->setObjectName(QStringLiteral("focusField"));
    auto* disabled = new QLineEdit(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("Combo box"), QStringLiteral("Second"), QStringLiteral("Third")});
    grid->addWidget(empty, row, 1);
    grid->addWidget(filled, row, 2);
    grid->addWidget(focused, row, 3);
    grid->addWidget(disabled, row, 4);
    grid->addWidget(combo, row, 5);
    ++row;

    auto* c1 = new QCheckBox(QStringLiteral("Unchecked"));
    auto* c2 = new QCheckBox(QStringLiteral("Checked"));
    c2->setChecked(true);
    auto* c3 = new QCheckBox(QStringLiteral("Partial"));
    c3->setTristate(true);
    // The partial state needs the tristate mode set above.
    c3->setCheckState(Qt::PartiallyChecked);
    auto* c4 = new QCheckBox(QStringLiteral("Hover"));
    c4->setChecked(true);
    c4->setAttribute(Qt::WA_UnderMouse);
    auto* c5 = new QCheckBox(QStringLiteral("Disabled"));
    c5->setChecked(true);
    c5->setEnabled(false);
    int col = 1;
    for (QWidget* w : {static_cast<QWidget*>(c1), static_cast<QWidget*>(c2), static_cast<QWidget*>(c3),
                       static_cast<QWidget*>(c4), static_cast<QWidget*>(c5)})
        grid->addWidget(w, row, col++);
    ++row;
    auto* r1 = new QRadioButton(QStringLiteral("Off"));
    auto* r2 = new QRadioButton(QStringLiteral("On"));
    r2->setChecked(true);
    auto* r3 = new QRadioButton(QStringLiteral("Disabled"));
    r3->setEnabled(false);
    // Radio buttons with the same parent exclude each other; leaving that group lets this one
    // appear checked beside "On".
    r3->setAutoExclusive(false);
    r3->setChecked(true);
    grid->addWidget(r1, row, 1);
    grid->addWidget(r2, row, 2);
    grid->addWidget(r3, row, 3);
    auto* iconButton = new QToolButton;
    iconButton->setAutoRaise(true);
    iconButton->setIcon(material::MaterialIcons::icon(QStringLiteral("settings"), QColor(0x49, 0x45, 0x4F)));
    iconButton->setIconSize(QSize(24, 24));
    iconButton->setFixedSize(40, 40);
    // A flat tool button shows a background mainly on hover, so it is drawn as if under the
    // pointer.
    iconButton->setAttribute(Qt::WA_UnderMouse);
    grid->addWidget(iconButton, row, 4);
    auto* spin = new QSpinBox;
    spin->setRange(0, 99);
    spin->setValue(42);
    grid->addWidget(spin, row, 5);
    ++row;

    auto* s1 = new QSlider(Qt::Horizontal);
    s1->setValue(30);
    auto* s2 = new QSlider(Qt::Horizontal);
    s2->setRange(0, 10);
    s2->setValue(6);
    s2->setTickPosition(QSlider::TicksBelow);
    // With the range of 0 to 10 this gives eleven tick marks, one for each value.
    s2->setTickInterval(1);
    auto* s3 = new QSlider(Qt::Horizontal);
    s3->setValue(60);
    s3->setEnabled(false);
    auto* p1 = new QProgressBar;
    p1->setValue(40);
    auto* p2 = new QProgressBar;
    p2->setValue(70);
    p2->setTextVisible(false);
    auto* sb = new QScrollBar(Qt::Horizontal);
    sb->setRange(0, 100);
    sb->setPageStep(30);
    sb->setValue(20);
    grid->addWidget(s1, row, 1);
    grid->addWidget(s2, row, 2);
    grid->addWidget(s3, row, 3);
    grid->addWidget(p1, row, 4);
    grid->addWidget(p2, row, 5);
    ++row;

    auto* tabs = new QTabBar;
    tabs->addTab(QStringLiteral("Overview"));
    tabs->addTab(QStringLiteral("Details"));
    tabs->addTab(QStringLiteral("History"));
    // The middle tab is current, so that it is seen with a neighbour on each side.
    tabs->setCurrentIndex(1);
    // Keeps the tabs at their natural width instead of stretching them over the three columns.
    tabs->setExpanding(false);
    grid->addWidget(tabs, row, 1, 1, 3);
    grid->addWidget(sb, row, 4, 1, 2);
    ++row;

    auto* table = new QTableWidget(3, 2);
    table->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Amount")});
    table->verticalHeader()->hide();
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Invoice 1")));
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("120.00")));
    // The selected row is one without items, so the selection colour is seen on empty cells too.
    table->selectRow(1);
    // Sorting is turned on only after the items are set: in a sorted table a row may move as soon
    // as one cell is filled, and the next setItem() would then hit another row.
    table->setSortingEnabled(true);
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table->setFixedHeight(130);
    // The table goes below the list, which takes the current row. The menu picture beside them
    // spans both rows, which is why `row` advances by two afterwards.
    grid->addWidget(table, row + 1, 1, 1, 2);
    auto* list = new QListWidget;
    list->addItems({QStringLiteral("List item"), QStringLiteral("Selected item"), QStringLiteral("Another item")});
    list->setCurrentRow(1);
    list->setFixedHeight(90);
    grid->addWidget(list, row, 1, 1, 2);
    // An empty label that main() fills with a picture of a menu; a real popup is a window of its
    // own and would not be part of the page's grab.
    auto* menuHost = new QLabel;
    menuHost->setObjectName(QStringLiteral("menuPicture"));
    grid->addWidget(menuHost, row, 3, 2, 3);
    row += 2;

    // A preview under its own theme (the other brightness), as the settings pages show schemes.
    auto* preview = new QWidget;
    preview->setObjectName(QStringLiteral("preview"));
    // Without this the preview would let the page's background show through and not that of its
    // own theme.
    preview->setAutoFillBackground(true);
    auto* previewLayout = new QHBoxLayout(preview);
    previewLayout->addWidget(button("filled", QStringLiteral("Preview"), preview));
    previewLayout->addWidget(button("outlined", QStringLiteral("Scope"), preview));
    auto* previewCheck = new QCheckBox(QStringLiteral("Own theme"), preview);
    previewCheck->setChecked(true);
    previewLayout->addWidget(previewCheck);
    // The alignment keeps the preview at its own size instead of stretching it over the five
    // columns.
    grid->addWidget(preview, row++, 1, 1, 5, Qt::AlignLeft);

    grid->addWidget(new ElevationStrip, row++, 0, 1, 6);
    grid->addWidget(new InkAndIcons, row++, 0, 1, 6);
    return page;
}

// Takes a picture of a menu that is never opened. It uses the look and layout direction in force
// at the call, so it must run after both are set. The pixmap is independent of the local menu,
// which is destroyed on return.
QPixmap renderMenu()
{
    QMenu menu;
    // The tab separates the label from the shortcut text, which a menu shows in a column of its
    // own.
    menu.addAction(material::MaterialIcons::icon(QStringLiteral("content_copy"), Qt::black), QStringLiteral("Copy\tCtrl+C"));
    auto* checked = menu.addAction(QStringLiteral("Show grid"));
    checked->setCheckable(true);
    checked->setChecked(true);
    menu.addSeparator();
    menu.addMenu(QStringLiteral("More"));
    auto* off = menu.addAction(QStringLiteral("Unavailable"));
    off->setEnabled(false);
    // Highlights the checked entry, as if the pointer or the arrow keys had reached it.
    menu.setActiveAction(checked);
    // An unshown menu has not yet been set up by the style; this must come before the size is
    // computed, or the size could be based on other metrics.
    menu.ensurePolished();
    menu.adjustSize();
    return menu.grab();
}

} // namespace

// For each look, writes the widget page and then every page of gallery::pages(). The first look is
// done a second time in right-to-left, so four looks would make five rounds.
int main(int argc, char** argv)
{
    // The platform is chosen when QApplication is constructed, so the variable must be set before
    // that. A caller's own choice is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Switched off before any widget exists, so that the pictures show final states and not a
    // moment within a transition.
    motion::setAnimationsEnabled(false);
    QApplication app(argc, argv);
    // Needs the application object, and comes before any text is laid out. The result is not used:
    // with fonts missing the gallery is still written, with the warnings as the only sign.
    gallery::loadInterfaceFonts();
    // The application takes ownership of the style.
    QApplication::setStyle(new material::MaterialStyle);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath() + QStringLiteral("/gallery");
    // Also creates missing parent folders and accepts a folder that already exists.
    QDir().mkpath(outDir);

    for (const gallery::Look& look : gallery::looks()) {
        for (Qt::LayoutDirection dir : {Qt::LeftToRight, Qt::RightToLeft}) {
            if (dir == Qt::RightToLeft && look.name != gallery::looks().front().name)
                continue;  // one mirrored page is enough to check right-to-left
            // Look and direction are set before the page is built, because building and painting
            // both depend on them.
            gallery::applyLook(look);
            QApplication::setLayoutDirection(dir);
            QWidget* page = buildPage();
            // At least 900 wide, with the height left as hinted: a hint of 760 x 1100 becomes 900
            // x 1100.
            page->resize(page->sizeHint().expandedTo(QSize(900, 0)));
            page->show();
            // A widget gets the focus only in the active window, so the page is shown and
            // activated, and the events are handled, before setFocus() below.
            QApplication::setActiveWindow(page);
            QApplication::processEvents();
            if (auto* b = page->findChild<QWidget*>(QStringLiteral("focusMe")))
                b->setFocus(Qt::TabFocusReason);
            // The preview gets a copy of the look with only the brightness reversed: a light page
            // holds a dark preview and the other way round.
            if (auto* preview = page->findChild<QWidget*>(QStringLiteral("preview"))) {
                gallery::Look other = look;
                other.dark = !look.dark;
                material::ThemeScope::set(preview, std::make_shared<material::Theme>(gallery::themeFor(other)));
            }
            // Rendered anew for each page, so the menu follows the look and direction of that
            // page.
            if (auto* menuPicture = page->findChild<QLabel*>(QStringLiteral("menuPicture")))
                menuPicture->setPixmap(renderMenu());
            // Lets the changes of focus, theme and label take effect in the layout before the
            // grab.
            QApplication::processEvents();
            // A look named "x" gives "x.png", and "x-rtl.png" for the mirrored page.
            const QString file = outDir + QLatin1Char('/') + look.name + (dir == Qt::RightToLeft ? QStringLiteral("-rtl") : QString()) + QStringLiteral(".png");
            page->grab().save(file);
            // The focused field is shown on a second picture, since only one widget has focus.
            if (auto* f = page->findChild<QWidget*>(QStringLiteral("focusField")))
                f->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (dir == Qt::LeftToRight)
                page->grab().save(outDir + QLatin1Char('/') + look.name + QStringLiteral("-field-focus.png"));
            // Deleted before the next look is applied, so no old page is left to be restyled or to
            // keep the focus.
            delete page;

            // These pages come from a table of names and build functions, so an entry added there
            // is rendered without a change here. Each build() gives a widget that is deleted at
            // the end of the round.
            for (const gallery::PageEntry& entry : gallery::pages()) {
                QWidget* family = entry.build();
                QSize size = family->sizeHint().expandedTo(QSize(900, 0));
                // The larger height is used: if the hint says 300 but the content needs 340 at the
                // final width, the picture is 340 high.
                if (family->hasHeightForWidth())  // wrapping rows need more height when narrower
                    size.setHeight(std::max(size.height(), family->heightForWidth(size.width())));
                family->resize(size);
                family->show();
                QApplication::processEvents();
                // The page's name comes before the look's, so the files of one page sort together
                // in the folder.
                family->grab().save(outDir + QLatin1Char('/') + entry.name + QLatin1Char('-') + look.name
                                    + (dir == Qt::RightToLeft ? QStringLiteral("-rtl") : QString()) + QStringLiteral(".png"));
                delete family;
            }
        }
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
    qInfo("gallery written to %s", qPrintable(outDir));
    return 0;
}
