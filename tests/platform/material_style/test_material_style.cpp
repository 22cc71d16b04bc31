// MaterialStyle on live stock widgets: the look is checked in pixels through grab().
#include "support/test_main.h"

#include "seeded_roles.h"

#include <material/elevation_painter.h>
#include <material/ink_ripple.h>
#include <material/material_icons.h>
#include <material/material_style.h>
#include <material/state_layer.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QPushButton>
#include <QSlider>
#include <QStyleOption>

using namespace material;

// Qt Test keeps data columns as QVariant values, so addColumn and QFETCH can carry these two
// enum-like types only once they are registered as meta types.
Q_DECLARE_METATYPE(material::VisualDensity)
Q_DECLARE_METATYPE(material::SplashKind)

namespace {

// Shared by each theme that themeOf() builds; the subtree test alone seeds a second theme with
// another colour, so that the two can be told apart.
constexpr QRgb kSeed = 0xFF2E7D32;

// The defaults give the same theme that init() applies, which is why a test may compare pixels
// against themeOf() without applying anything itself.
Theme themeOf(Brightness b = Brightness::light, bool m3 = true) { return gallery::seededTheme(kSeed, b, m3); }

// Source-over blending of a translucent colour on an opaque one, giving the flat colour that
// grab() should show. Black at alpha 0.12 over white yields 0 * 0.12 + 1 * 0.88 = 0.88 per
// channel, about 224 of 255. The alpha of `bottom` is not used, so it has to be opaque.
QColor over(const QColor& top, const QColor& bottom)
{
    const double a = top.alphaF();
    auto mix = [a](double t, double b) { return t * a + b * (1 - a); };
    return QColor::fromRgbF(float(mix(top.redF(), bottom.redF())), float(mix(top.greenF(), bottom.greenF())),
                            float(mix(top.blueF(), bottom.blueF())));
}

// Compares channel by channel and ignores alpha. The default tolerance takes up rounding in
// blending and painting: 100 against 102 passes, 100 against 103 does not.
bool near(const QColor& a, const QColor& b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor& actual, const QColor& expected)
{
    return QStringLiteral("actual %1, expected %2").arg(actual.name(QColor::HexArgb), expected.name(QColor::HexArgb));
}

// What the window shows at `p` of `w`, the window's own background included.
QColor shown(QWidget* w, QPoint p)
{
    // The grab renders the whole window cut to the widget's rectangle, so translucent parts are
    // already blended with what lies behind them. Its origin is the widget's top left corner,
    // which lets `p` be given in widget coordinates as long as one image pixel is one logical
    // pixel.
    const QImage img = w->window()->grab(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())).toImage();
    return img.pixelColor(p);
}

// A top-level window living on the test's stack. Widgets parented to `root` or added to `grid` are
// deleted with it, so the tests create them with a bare new.
struct Window {
    QWidget root;
    QGridLayout* grid;
    Window()
    {
        // Qt sets this flag when the user moves focus with the keyboard. The tests call setFocus()
        // and send no key, so the flag is raised by hand to have focus count as keyboard focus.
        root.setAttribute(Qt::WA_KeyboardFocusChange);
        grid = new QGridLayout(&root);
        root.resize(480, 320);
    }
    // Runs after the widgets are in the grid: positions and sizes are settled only once the window
    // is shown, and pixels are sampled after that.
    void show()
    {
        root.show();
        // A widget reports hasFocus() only inside the active window, so the focus tests depend on
        // this call.
        QApplication::setActiveWindow(&root);
        QVERIFY(QTest::qWaitForWindowExposed(&root));
    }
};

// A button without text at a fixed size, so sample points can be written as constants. (30, 24)
// falls on the container at half height, while (70, 2) falls in the strip above the container,
// where the window shows through until a focus ring is drawn.
QPushButton* plainButton(const char* kind, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    // The style reads the button's kind from this dynamic property, so it has to be in place
    // before the button is measured or painted.
    b->setProperty(MaterialStyle::kindProperty, QByteArray(kind));
    b->setFixedSize(140, 48);
    return b;
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The style and the current theme are global to the
// process, so the tests share them and each one has to start from a known theme.
class TestMaterialStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString out = qEnvironmentVariable("OSTRIVANE_OUT_DIR");
        // With the variable unset no font is loaded here, and the right-to-left test skips itself
        // when the icon font is not available.
        if (!out.isEmpty())
            MaterialIcons::loadFontFrom(out + QStringLiteral("/fonts"));
        // The application takes ownership of the style. It is installed once, before a test
        // creates a widget, and serves all of them.
        QApplication::setStyle(new MaterialStyle);
    }
    // Runs before each test and before each data row, so a density, splash or drop-down setting
    // applied by one case does not leak into the next.
    void init() { ThemeHost::instance().apply(themeOf()); }

    // The filled kind is run in light, dark and Material 2, because its colour has to follow the
    // theme in each; the other kinds are covered once.
    void buttonContainersTakeTheirKindsColour_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("m3");
        QTest::addColumn<bool>("dark");
        QTest::newRow("filled M3 light") << QByteArray("filled") << true << false;
        QTest::newRow("filled M3 dark") << QByteArray("filled") << true << true;
        QTest::newRow("filled M2") << QByteArray("filled") << false << false;
        QTest::newRow("tonal") << QByteArray("tonal") << true << false;
        QTest::newRow("elevated, tinted by its elevation") << QByteArray("elevated") << true << false;
    }
    void buttonContainersTakeTheirKindsColour()
    {
        QFETCH(QByteArray, kind);
        QFETCH(bool, m3);
        QFETCH(bool, dark);
        const Theme theme = themeOf(dark ? Brightness::dark : Brightness::light, m3);
        ThemeHost::instance().apply(theme);
        Window win;
        QPushButton* b = plainButton(kind.constData(), &win.root);
        win.grid->addWidget(b, 0, 0);
        win.show();

        QColor expected;
        if (kind == "filled") {
            expected = theme.filledButton.container;
            // Ties the theme to the colour roles as well: without it the pixel check would still
            // pass if the filled container were some other colour that the style painted
            // faithfully.
            QCOMPARE(expected, theme.color(Role::primary));
        } else if (kind == "tonal") {
            expected = theme.tonalButton.container;
        } else {
            const ButtonTheme& e = theme.elevatedButton;
            // An elevated container is not painted in its plain colour. The expected value comes
            // from the tint helper, fed with the theme's own container, tint and elevation.
            expected = ElevationPainter::tintedSurface(e.container, e.surfaceTint, e.elevation);
        }
        const QColor actual = shown(b, QPoint(30, 24));
        QVERIFY2(near(actual, expected), qPrintable(describe(actual, expected)));
    }

    void disabledButtonsAreOnSurfaceAtTwelvePercentWithFadedLabels()
    {
        const Theme theme = themeOf();
        Window win;
        QPushButton* b = plainButton("filled", &win.root);
        b->setText(QStringLiteral("Save"));
        b->setEnabled(false);
        win.grid->addWidget(b, 0, 0);
        win.show();
        // The disabled container is translucent, so the expected pixel depends on the window
        // colour below it and has to be blended before comparing.
        const QColor background = win.root.palette().color(QPalette::Window);
        const QColor onSurface = theme.color(Role::onSurface);
        QColor twelve = onSurface;
        twelve.setAlphaF(0.12f);
        // Sampled near the left end, clear of the centred label, so that only the container
        // contributes.
        const QColor actual = shown(b, QPoint(14, 24));
        QVERIFY2(near(actual, over(twelve, background)), qPrintable(describe(actual, over(twelve, background))));

        // The label is the only thing darker than the container: at most 38 % on-surface.
        const QImage img = win.root.grab(b->geometry()).toImage();
        QColor label38 = onSurface;
        label38.setAlphaF(0.38f);
        // The label is drawn on the container, which is itself drawn on the window, hence two
        // blends from the inside out.
        const QColor darkestAllowed = over(label38, over(twelve, background));
        int darkest = 255;
        // The box runs over x 40 to 99 and y 14 to 33, around the centre (70, 24) of the 140 by 48
        // button. Smoothed glyph edges are lighter than the strokes, so the minimum picks out the
        // stroke colour. This works because the light theme has dark text on a light ground.
        for (int x = 40; x < 100; ++x)
            for (int y = 14; y < 34; ++y)
                darkest = std::min(darkest, img.pixelColor(x, y).lightness());
        QVERIFY(darkest < over(twelve, background).lightness());  // there is a label
        // Three steps of lightness are allowed for rounding. A label painted at full strength
        // would be far darker than the 38 % blend and fail here.
        QVERIFY2(darkest >= darkestAllowed.lightness() - 3, qPrintable(QString::number(darkest)));
    }

    void hoverAndPressLayTheContentColourOverTheContainer()
    {
        const Theme theme = themeOf();
        Window win;
        QPushButton* b = plainButton("text", &win.root);
        win.grid->addWidget(b, 0, 0);
        win.show();
        const QColor background = win.root.palette().color(QPalette::Window);
        QColor content = theme.textButton.content;
        // A text button has no container of its own at rest, so later differences from the
        // background come from the state layer alone.
        QVERIFY(near(shown(b, QPoint(30, 24)), background));

        // Style options take their hover state from this attribute, so setting it imitates the
        // pointer without moving a real one.
        b->setAttribute(Qt::WA_UnderMouse);
        content.setAlphaF(float(stateopacity::hover));
        QVERIFY2(near(shown(b, QPoint(30, 24)), over(content, background)),
                 qPrintable(describe(shown(b, QPoint(30, 24)), over(content, background))));

        // The hover attribute is still set, yet the expected colour is one press layer on the
        // plain background: the press layer replaces the hover layer and does not stack on it.
        // setDown() changes the state without a mouse event.
        b->setDown(true);
        content.setAlphaF(float(stateopacity::press));
        QVERIFY(near(shown(b, QPoint(30, 24)), over(content, background)));
    }

    void keyboardFocusDrawsAFocusRingOutsideTheContainer()
    {
        const Theme theme = themeOf();
        Window win;
        QPushButton* first = plainButton("filled", &win.root);
        // Two buttons are needed so that focus can leave one for the other, first by keyboard and
        // then by pointer.
        QPushButton* b = plainButton("filled", &win.root);
        win.grid->addWidget(first, 0, 0);
        win.grid->addWidget(b, 1, 0);
        win.show();
        const QColor background = win.root.palette().color(QPalette::Window);
        // Shows that the sample point lies outside the container; otherwise the later ring check
        // could be reading the button's own fill.
        QVERIFY(near(shown(b, QPoint(70, 2)), background));
        b->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(b->hasFocus());
        const QColor ring = theme.color(Role::secondary);
        QVERIFY2(near(shown(b, QPoint(70, 2)), ring, 8), qPrintable(describe(shown(b, QPoint(70, 2)), ring)));
        first->setFocus(Qt::MouseFocusReason);  // pointer focus shows no ring
        QTRY_VERIFY(first->hasFocus());
        // Window() raised this flag by hand, so it is lowered by hand too. `first` keeps the
        // focus, which shows that focus alone does not bring the ring.
        win.root.setAttribute(Qt::WA_KeyboardFocusChange, false);
        QVERIFY(near(shown(first, QPoint(70, 2)), background));
    }

    // Two widths, so that a style with a built-in 2 px outline would fail the second row.
    void focusedOutlinedFieldDrawsThePrimaryOutlineAtTheFocusedWidth_data()
    {
        QTest::addColumn<double>("focusedWidth");
        QTest::newRow("2 px") << 2.0;
        QTest::newRow("3 px") << 3.0;
    }
    void focusedOutlinedFieldDrawsThePrimaryOutlineAtTheFocusedWidth()
    {
        QFETCH(double, focusedWidth);
        Theme theme = themeOf();
        theme.inputDecoration.borderType = InputBorderType::outline;
        // Without a fill the window shows through inside the outline, which makes the pixel just
        // past the border a usable test of its width.
        theme.inputDecoration.filled = false;
        theme.inputDecoration.borderWidth = 1;
        theme.inputDecoration.focusedBorderWidth = focusedWidth;
        ThemeHost::instance().apply(theme);
        Window win;
        auto* field = new QLineEdit;
        field->setFixedSize(200, 56);
        auto* other = new QLineEdit;
        win.grid->addWidget(field, 0, 0);
        win.grid->addWidget(other, 1, 0);
        win.show();
        // Moves focus away from `field`, so that its resting border can be measured first.
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());

        const QColor background = win.root.palette().color(QPalette::Window);
        const QColor border = theme.inputDecoration.border;
        // Column 0 at half of the 56 px height is the left border. The border colour may be
        // translucent, so it is blended with the background; column 1 below must be clear again,
        // since the resting width is 1.
        QVERIFY2(near(shown(field, QPoint(0, 28)), over(border, background)),
                 qPrintable(describe(shown(field, QPoint(0, 28)), border)));
        QVERIFY(near(shown(field, QPoint(1, 28)), background));

        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        const QColor primary = theme.color(Role::primary);
        QCOMPARE(theme.inputDecoration.focusedBorder, primary);
        const int w = int(focusedWidth);
        // At a width of 3, columns 0, 1 and 2 must be primary and column 3 background, so an
        // outline that is too thin or too thick fails.
        for (int x = 0; x < w; ++x)
            QVERIFY2(near(shown(field, QPoint(x, 28)), primary), qPrintable(describe(shown(field, QPoint(x, 28)), primary)));
        QVERIFY(near(shown(field, QPoint(w, 28)), background));
        QVERIFY(near(shown(field, QPoint(100, 55)), primary));  // the bottom edge too
    }

    // A line edit with its frame switched off must get neither the outline or underline of a
    // themed field nor its height.
    void framelessLineEditsKeepNoFieldLook()
    {
        Window win;
        auto* bare = new QLineEdit;
        bare->setFrame(false);
        bare->setFixedSize(200, 40);
        win.grid->addWidget(bare, 0, 0);
        win.show();
        const QColor background = win.root.palette().color(QPalette::Window);
        // The left edge and the bottom edge are where a field border would show. Either the
        // palette's base colour or the window colour is accepted there, as both mean that no
        // border was drawn.
        for (QPoint p : {QPoint(0, 20), QPoint(100, 39)})
            QVERIFY(near(shown(bare, p), bare->palette().color(QPalette::Base)) || near(shown(bare, p), background));
        // The fixed size does not affect sizeHint(), so this still asks the style. 56 is the
        // height of a framed field at standard density.
        QCOMPARE(bare->sizeHint().height() < 56, true);
    }

    void checkBoxesAreWideEnoughForTheirWholeLabel()
    {
        QCheckBox box(QStringLiteral("Remember this device"));
        const int text = box.fontMetrics().horizontalAdvance(box.text());
        QStyleOptionButton opt;
        opt.initFrom(&box);
        // The box is never shown or laid out, so the option gets the size hint as its rectangle:
        // the question is whether the size the style asks for leaves room for the text in the
        // contents rectangle it then hands out.
        opt.rect = QRect(QPoint(0, 0), box.sizeHint());
        const QRect label = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, &box);
        QVERIFY2(label.width() >= text, qPrintable(QStringLiteral("%1 < %2").arg(label.width()).arg(text)));
        QCOMPARE(QCheckBox().sizeHint().width(), 40);  // no label: just the target
    }

    // Each step of density takes 4 px off a field: 56, 52, 48. A shrink-wrapped button goes from
    // 40 to 32 between standard and compact, while a padded one stays at 48 under comfortable
    // density, because the padding keeps the tap target at its minimum.
    void densityAndTapTargetSizeChangeControlHeights_data()
    {
        QTest::addColumn<VisualDensity>("density");
        QTest::addColumn<bool>("padded");
        QTest::addColumn<int>("buttonHeight");
        QTest::addColumn<int>("fieldHeight");
        QTest::newRow("standard, padded") << VisualDensity::standard() << true << 48 << 56;
        QTest::newRow("standard, shrink-wrapped") << VisualDensity::standard() << false << 40 << 56;
        QTest::newRow("comfortable, padded") << VisualDensity::comfortable() << true << 48 << 52;
        QTest::newRow("compact, shrink-wrapped") << VisualDensity::compact() << false << 32 << 48;
    }
    void densityAndTapTargetSizeChangeControlHeights()
    {
        QFETCH(VisualDensity, density);
        QFETCH(bool, padded);
        QFETCH(int, buttonHeight);
        QFETCH(int, fieldHeight);
        Theme theme = themeOf();
        theme.density = density;
        theme.tapTargetSize = padded ? TapTargetSize::padded : TapTargetSize::shrinkWrap;
        // Applied before the two widgets exist, so their first size hint already uses the row's
        // theme; resizing live widgets has its own test.
        ThemeHost::instance().apply(theme);
        QPushButton button(QStringLiteral("OK"));
        QLineEdit field;
        QCOMPARE(button.sizeHint().height(), buttonHeight);
        QCOMPARE(field.sizeHint().height(), fieldHeight);
    }

    void scrollBarsHaveNoArrowsAndAThumbSizedByThePage_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("pageStep");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("thumbStart");
        QTest::addColumn<int>("thumbLength");
        // A 400 long bar: the thumb is page / (range + page) of it, at least the theme's minimum.
        QTest::newRow("top") << 300 << 100 << 0 << 0 << 100;
        // The thumb is 100 / (300 + 100) * 400 = 100 long, which leaves 300 px of travel. At the
        // maximum it starts at 300, and at value 150 of 300 it starts at 150.
        QTest::newRow("end") << 300 << 100 << 300 << 300 << 100;
        QTest::newRow("middle") << 300 << 100 << 150 << 150 << 100;
        // The proportional length would be 10 / 100010 * 400, far below one pixel, so the theme's
        // minimum of 36 applies.
        QTest::newRow("long content, minimum thumb") << 100000 << 10 << 0 << 0 << 36;
    }
    void scrollBarsHaveNoArrowsAndAThumbSizedByThePage()
    {
        QFETCH(int, maximum);
        QFETCH(int, pageStep);
        QFETCH(int, value);
        QFETCH(int, thumbStart);
        QFETCH(int, thumbLength);
        QScrollBar bar(Qt::Vertical);
        bar.resize(12, 400);
        bar.setRange(0, maximum);
        bar.setPageStep(pageStep);
        bar.setValue(value);
        // QScrollBar's own initStyleOption() is protected, so the fields the style needs are
        // copied over one by one. Both position and value are set, as the thumb is placed from the
        // slider state in the option.
        QStyleOptionSlider opt;
        opt.initFrom(&bar);
        opt.orientation = Qt::Vertical;
        opt.minimum = bar.minimum();
        opt.maximum = bar.maximum();
        opt.sliderPosition = bar.value();
        opt.sliderValue = bar.value();
        opt.pageStep = bar.pageStep();
        opt.singleStep = bar.singleStep();
        QStyle* st = bar.style();
        // Empty arrow rectangles leave the full 400 px to the thumb's track, which the expected
        // numbers of the table assume.
        QVERIFY(st->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, &bar).isEmpty());
        QVERIFY(st->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubLine, &bar).isEmpty());
        const QRect thumb = st->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
        // One pixel of slack covers the rounding of the proportional length and offset.
        QVERIFY(std::abs(thumb.height() - thumbLength) <= 1);
        QVERIFY(std::abs(thumb.top() - thumbStart) <= 1);
        // A press finds its target through hit testing, so it has to agree with the rectangle
        // above or the thumb could be seen but not dragged.
        QCOMPARE(st->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, thumb.center(), &bar), QStyle::SC_ScrollBarSlider);
    }

    void menuItemsAreFortyEightHighLessTheDensity()
    {
        QMenu menu;
        QAction* a = menu.addAction(QStringLiteral("Open"));
        // The menu is never popped up. Polishing and adjustSize() apply the style and lay out the
        // actions, without which actionGeometry() has nothing valid to return.
        menu.ensurePolished();
        menu.adjustSize();
        QCOMPARE(menu.actionGeometry(a).height(), 48);
        Theme theme = themeOf();
        theme.density = VisualDensity::compact();
        ThemeHost::instance().apply(theme);
        // A second menu is built under the compact theme, so its geometry is computed afresh: 48
        // less 8 gives 40.
        QMenu dense;
        QAction* b = dense.addAction(QStringLiteral("Open"));
        dense.ensurePolished();
        dense.adjustSize();
        QCOMPARE(dense.actionGeometry(b).height(), 40);
    }

    void selectedTabShowsItsIndicatorAtTheThemesWeight()
    {
        const Theme theme = themeOf();
        Window win;
        auto* tabs = new QTabBar;
        tabs->addTab(QStringLiteral("One"));
        tabs->addTab(QStringLiteral("Two"));
        // Index 0 would be current by default; choosing the second tab shows that the indicator
        // follows the selection.
        tabs->setCurrentIndex(1);
        win.grid->addWidget(tabs, 0, 0);
        win.show();
        const QRect r = tabs->tabRect(1);
        const QColor indicator = theme.tabBar.indicator;
        const int weight = int(theme.tabBar.indicatorWeight);
        const int x = r.center().x();
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a bottom of 47
        // and a weight of 3 the rows are 45, 46 and 47, and row 44 must already be free of the
        // indicator.
        for (int y = r.bottom() - weight + 1; y <= r.bottom(); ++y)
            QVERIFY2(near(shown(tabs, QPoint(x, y)), indicator), qPrintable(describe(shown(tabs, QPoint(x, y)), indicator)));
        QVERIFY(!near(shown(tabs, QPoint(x, r.bottom() - weight)), indicator));
        QVERIFY(!near(shown(tabs, QPoint(tabs->tabRect(0).center().x(), r.bottom())), indicator));
    }

    void aSizeOnlyThemeChangeResizesLiveWidgets()
    {
        Window win;
        auto* button = new QPushButton(QStringLiteral("OK"));
        // Top alignment and the stretching empty row below let the button take the height of its
        // size hint; otherwise the layout could stretch it and hide the change from 48 to 32.
        win.grid->addWidget(button, 0, 0, Qt::AlignTop);
        win.grid->setRowStretch(1, 1);
        win.show();
        QCOMPARE(button->height(), 48);
        Theme theme = themeOf();  // the same colours: no palette change reaches the widgets
        theme.density = VisualDensity::compact();
        theme.tapTargetSize = TapTargetSize::shrinkWrap;
        ThemeHost::instance().apply(theme);
        // The new height arrives through a layout request handled in the event loop, so the check
        // polls instead of comparing at once.
        QTRY_COMPARE(button->height(), 32);
    }

    void tooltipDelayComesFromTheTheme()
    {
        Theme theme = themeOf();
        theme.tooltip.waitMs = 500;
        ThemeHost::instance().apply(theme);
        QPushButton b;
        // The widget is passed along with the hint, since the theme that applies can depend on
        // where the widget sits.
        QCOMPARE(b.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &b), 500);
    }

    // Fills a window with 300 mixed widgets and switches it to a dark, denser theme, then checks
    // that the widgets are the same objects with their user state intact and only their look has
    // changed.
    void aThemeChangeRestylesAWindowInPlace()
    {
        Window win;
        // A QPointer turns null when its widget is deleted, so the loop after the switch can
        // detect a widget that was destroyed and rebuilt.
        QList<QPointer<QWidget>> widgets;
        for (int i = 0; i < 300; ++i) {
            QWidget* w = nullptr;
            switch (i % 4) {
            case 0: w = new QPushButton(QStringLiteral("Button %1").arg(i)); break;
            case 1: w = new QLineEdit(QStringLiteral("text %1").arg(i)); break;
            case 2: w = new QCheckBox(QStringLiteral("Check %1").arg(i)); break;
            default: w = new QSlider(Qt::Horizontal); break;
            }
            win.grid->addWidget(w, i / 12, i % 12);
            widgets.append(w);
        }
        QPushButton* hovered = plainButton("filled", &win.root);
        // The 300 widgets take rows 0 to 24 in twelve columns, so row 30 is free.
        win.grid->addWidget(hovered, 30, 0);
        // Index 1 is a line edit because 1 % 4 selects the second case of the switch above.
        auto* field = qobject_cast<QLineEdit*>(widgets[1].data());
        field->setText(QStringLiteral("typed by the user"));
        field->setCursorPosition(5);
        int refreshes = 0;
        ThemeSubscriber::attach(field, [&refreshes] { ++refreshes; });
        // Attaching again must hand back the existing subscriber, also when it was first attached
        // with a callback. A second one could deliver the refresh twice and spoil the count below.
        QCOMPARE(ThemeSubscriber::attach(field), ThemeSubscriber::attach(field));  // once only
        win.show();
        hovered->setAttribute(Qt::WA_UnderMouse);

        Theme dark = themeOf(Brightness::dark);
        dark.density = VisualDensity::comfortable();  // sizes change too, so layouts are redone
        ThemeHost::instance().apply(dark);
        // Read straight after apply() with no event loop in between: subscribers are told
        // synchronously, and once for each theme change.
        QCOMPARE(refreshes, 1);
        for (const auto& w : widgets)
            QVERIFY(w);
        // The search is recursive, so besides the 300 widgets and the hovered button no helper
        // widget may have been added anywhere in the window.
        QCOMPARE(win.root.findChildren<QWidget*>().size(), widgets.size() + 1);
        QCOMPARE(field->text(), QStringLiteral("typed by the user"));
        QCOMPARE(field->cursorPosition(), 5);
        QVERIFY(hovered->testAttribute(Qt::WA_UnderMouse));

        // Repainted in the new theme, still showing the hover layer.
        QColor layer = dark.filledButton.content;
        layer.setAlphaF(float(stateopacity::hover));
        const QColor expected = over(layer, dark.filledButton.container);
        QVERIFY2(near(shown(hovered, QPoint(30, 24)), expected), qPrintable(describe(shown(hovered, QPoint(30, 24)), expected)));
    }

    // Gives one subtree a theme of its own beside a button under the global theme, then removes it
    // again. Both buttons are sampled to show that the scope ends at `preview`.
    void aThemeScopePaintsItsSubtreeWithItsOwnTheme()
    {
        const Theme global = themeOf();
        Window win;
        QPushButton* outside = plainButton("filled", &win.root);
        auto* preview = new QWidget;
        auto* previewLayout = new QGridLayout(preview);
        QPushButton* inside = plainButton("filled", preview);
        previewLayout->addWidget(inside);
        win.grid->addWidget(outside, 0, 0);
        win.grid->addWidget(preview, 0, 1);
        win.show();

        int refreshes = 0;
        // Attached after the window is shown, so the count covers only what ThemeScope::set()
        // triggers.
        ThemeSubscriber::attach(inside, [&refreshes] { ++refreshes; });
        // It differs from the global theme in both seed and brightness, so the containers cannot
        // match by chance.
        auto other = std::make_shared<Theme>(gallery::seededTheme(0xFF6750A4, Brightness::dark, true));
        ThemeScope::set(preview, other);
        QCOMPARE(refreshes, 1);
        // Compares addresses: the lookup from a descendant must find the very object that was set
        // on its ancestor, not an equal copy.
        QCOMPARE(ThemeScope::themeFor(inside).get(), other.get());
        QVERIFY(near(shown(inside, QPoint(30, 24)), other->filledButton.container));
        QVERIFY(near(shown(outside, QPoint(30, 24)), global.filledButton.container));
        QCOMPARE(ThemeHost::current()->filledButton.container, global.filledButton.container);  // never flipped

        // Code that reads the palette and not the theme must see the scope as well, so the
        // subtree's palette is derived from the scoped theme.
        QCOMPARE(inside->palette().color(QPalette::Window), paletteFor(*other).color(QPalette::Window));

        // A null theme lifts the scope; the subtree then falls back to the global theme for
        // painting and to the application palette.
        ThemeScope::set(preview, nullptr);
        QVERIFY(near(shown(inside, QPoint(30, 24)), global.filledButton.container));
        QCOMPARE(inside->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
    }

    void rightToLeftMirrorsIndicatorsArrowsAndIcons()
    {
        if (!MaterialIcons::fontAvailable())
            QSKIP("icon font not in the build tree");
        const Theme theme = themeOf();
        Window win;
        // Set on the root before the children are added; they inherit the direction unless they
        // set their own.
        win.root.setLayoutDirection(Qt::RightToLeft);
        auto* check = new QCheckBox(QStringLiteral("Remember me"));
        check->setChecked(true);
        check->setFixedWidth(200);
        auto* combo = new QComboBox;
        combo->addItem(QStringLiteral("One"));
        combo->setFixedWidth(200);
        auto* button = plainButton("text", &win.root);
        button->setIcon(MaterialIcons::icon(QStringLiteral("arrow_back"), Qt::black));
        win.grid->addWidget(check, 0, 0);
        win.grid->addWidget(combo, 1, 0);
        win.grid->addWidget(button, 2, 0);
        win.show();

        // Counts pixels close to `c` over the full height, in columns x0 up to but not including
        // x1. The tolerance of 6 also lets in slightly blended edge pixels.
        auto countOf = [](const QImage& img, const QColor& c, int x0, int x1) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = x0; x < x1; ++x)
                    n += near(img.pixelColor(x, y), c, 6) ? 1 : 0;
            return n;
        };
        const QImage box = win.root.grab(check->geometry()).toImage();
        // The check box is 200 wide and its target takes 40, so in a mirrored layout the filled
        // box must lie in columns 160 to 199 and leave columns 0 to 39 without fill.
        QVERIFY(countOf(box, theme.checkbox.fill, 160, 200) > 50);
        QCOMPARE(countOf(box, theme.checkbox.fill, 0, 40), 0);

        auto* slider = new QSlider(Qt::Horizontal);
        slider->setFixedWidth(200);
        win.grid->addWidget(slider, 3, 0);
        // The slider joins a window that is already shown; handling the pending events lets the
        // layout size it before its width is read.
        QApplication::processEvents();
        QStyleOptionSlider so;
        so.initFrom(slider);
        so.orientation = Qt::Horizontal;
        so.minimum = 0;
        so.maximum = 99;
        so.sliderPosition = 0;
        so.upsideDown = true;  // what QSlider passes in a right-to-left layout
        const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &so, QStyle::SC_SliderHandle, slider);
        QVERIFY(handle.left() > slider->width() / 2);  // the minimum sits at the right end

        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo);
        // The drop-down arrow moves to the left half, the trailing side of a right-to-left field.
        QVERIFY(arrow.right() < combo->width() / 2);

        // The back arrow points right in a right-to-left layout: more ink on its right half.
        const QImage icon = win.root.grab(button->geometry()).toImage();
        const QColor ink = theme.textButton.content;
        const int mid = button->width() / 2;
        // The button is 140 wide, so this compares columns 61 to 69 with 70 to 78. The comparison
        // is strict: an icon missing or not painted in the button's content colour would give 0 <
        // 0 and fail.
        QVERIFY(countOf(icon, ink, mid - 9, mid) < countOf(icon, ink, mid, mid + 9));
    }

    void alignedDropDownsOpenBelowTheFieldAtItsWidth()
    {
        Theme theme = themeOf();
        theme.alignedDropdown = true;
        ThemeHost::instance().apply(theme);
        Window win;
        auto* combo = new QComboBox;
        // The second entry is far wider than the 120 px field, so a popup sized by its contents
        // would fail the width check.
        combo->addItems({QStringLiteral("Short"), QStringLiteral("A much longer entry than the field is wide, by far")});
        combo->setFixedWidth(120);
        win.grid->addWidget(combo, 0, 0);
        win.show();
        // 0 asks Qt for a plain list attached to the field, 1 for a menu-like popup placed over
        // the current entry; the theme flag chooses between them.
        QCOMPARE(combo->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, combo), 0);
        combo->showPopup();
        // The view sits inside a separate top-level popup, and it is that window's geometry that
        // counts, in global coordinates like the mapped corner of the field.
        QWidget* popup = combo->view()->window();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->width(), combo->width());
        QCOMPARE(popup->x(), combo->mapToGlobal(QPoint(0, 0)).x());
        QVERIFY(popup->y() >= combo->mapToGlobal(QPoint(0, 0)).y());
        // Closed before the theme changes, so that the second half tests the style hint alone with
        // no popup open.
        combo->hidePopup();

        theme.alignedDropdown = false;
        ThemeHost::instance().apply(theme);
        QCOMPARE(combo->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, combo), 1);
    }

    void pressingAButtonStartsInkOfTheThemesSplashKind_data()
    {
        QTest::addColumn<SplashKind>("splash");
        QTest::addColumn<bool>("ink");
        QTest::newRow("ripple") << SplashKind::inkRipple << true;
        QTest::newRow("sparkle, drawn as a ripple") << SplashKind::inkSparkle << true;
        QTest::newRow("instant") << SplashKind::instantSplash << true;
        QTest::newRow("none") << SplashKind::noSplash << false;
    }
    void pressingAButtonStartsInkOfTheThemesSplashKind()
    {
        QFETCH(SplashKind, splash);
        QFETCH(bool, ink);
        Theme theme = themeOf();
        theme.splash = splash;
        ThemeHost::instance().apply(theme);
        Window win;
        QPushButton* b = plainButton("filled", &win.root);
        win.grid->addWidget(b, 0, 0);
        win.show();
        // Press and release are sent separately, because the ink has to be observed while the
        // button is held down.
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(20, 24));
        auto* ripple = b->findChild<InkRipple*>();
        // The ripple object is expected on the button in all four rows, with noSplash too; only
        // whether it becomes active depends on the theme.
        QVERIFY(ripple);
        QCOMPARE(ripple->isActive(), ink);
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(20, 24));
        // The ink must already count as inactive right after the release, with no wait for an
        // animation to finish.
        QVERIFY(!ripple->isActive());
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated meta-object code has to be
// included after it; without that the slots would have no meta-object and the program would not
// link.
OSTRIVANE_TEST_MAIN(TestMaterialStyle)
#include "test_material_style.moc"
