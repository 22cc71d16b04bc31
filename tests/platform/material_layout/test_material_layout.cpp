// The wrap layout, our own tooltip and the explanation header of the previews.
#include "support/test_main.h"

#include "seeded_roles.h"

#include <material/components/explanation_header.h>
#include <material/components/tooltip.h>
#include <material/components/wrap_layout.h>
#include <material/theme_host.h>
#include <material/theme_scope.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QLabel>
#include <QVBoxLayout>

using namespace material;

namespace {

// Every theme here grows from one fixed seed, so two themes from this helper differ just by
// brightness and the m3 flag. The defaults give the light theme that init() applies and that later
// tests restore.
Theme themeOf(Brightness b = Brightness::light, bool m3 = true) { return gallery::seededTheme(0xFF2E7D32, b, m3); }

// A fixed-size box, as a button would be to the layout.
QWidget* box(QWidget* parent, int w, int h)
{
    // The parent owns the box. A bare QWidget has no size hint, so the fixed size is what makes a
    // layout see w by h as minimum, hint and maximum alike.
    auto* b = new QWidget(parent);
    b->setFixedSize(w, h);
    return b;
}

QList<QRect> geometries(const QList<QWidget*>& widgets)
{
    // Rectangles come out in list order and in the coordinates of each widget's parent, ready to
    // compare with a data row in one step.
    QList<QRect> out;
    for (QWidget* w : widgets)
        out.append(w->geometry());
    return out;
}

void sendEnter(QWidget* w)
{
    // The event is delivered synchronously, without moving the real pointer, so a caller can check
    // the tooltip on the very next line. Point (1, 1) lies inside all the boxes used here.
    QEnterEvent e(QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), w->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(w, &e);
}

void sendLeave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// QTest stores column values by meta-type. The declaration has to stand at global scope and ahead
// of the first addColumn with this type.
Q_DECLARE_METATYPE(QList<QSize>)

class TestMaterialLayout : public QObject {
    Q_OBJECT
private slots:
    // ThemeHost is one shared instance, and a failed QCOMPARE returns from its test at once,
    // skipping any restore at the end. Applying the theme before each test and each data row keeps
    // such a leftover from spreading.
    void init() { ThemeHost::instance().apply(themeOf()); }  // each test starts from the light theme

    // ---- WrapLayout -------------------------------------------------------------------

    void wrapsIntoCentredLines_data()
    {
        // The columns must keep this order, as the rows below stream their values by position.
        // "height" is the result expected of heightForWidth().
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("runSpacing");
        QTest::addColumn<QList<QRect>>("expected");
        QTest::addColumn<int>("height");
        const QList<QSize> three{{100, 40}, {100, 40}, {100, 40}};
        // Three boxes and two gaps need 3 * 100 + 2 * 8 = 316. The remaining 84 is split, so the
        // line starts at 42.
        QTest::newRow("one line, centred") << 400 << three << 8 << 8
                                           << QList<QRect>{{42, 0, 100, 40}, {150, 0, 100, 40}, {258, 0, 100, 40}} << 40;
        // A third box would need 316 > 250, so it wraps. The first line is 208 wide and starts at
        // (250 - 208) / 2 = 21; the lone box starts at 75. The second line lies at 40 + 8 = 48.
        QTest::newRow("two on the first line, one below") << 250 << three << 8 << 8
                                                          << QList<QRect>{{21, 0, 100, 40}, {129, 0, 100, 40}, {75, 48, 100, 40}} << 88;
        // The limit is inclusive: 316 in 316 stays on one line, with nothing left to centre.
        QTest::newRow("exactly fits") << 316 << three << 8 << 8
                                      << QList<QRect>{{0, 0, 100, 40}, {108, 0, 100, 40}, {216, 0, 100, 40}} << 40;
        // Odd remainders round down: (315 - 208) / 2 gives 53 and (315 - 100) / 2 gives 107.
        QTest::newRow("one pixel short wraps the last") << 315 << three << 8 << 8
                                                        << QList<QRect>{{53, 0, 100, 40}, {161, 0, 100, 40}, {107, 48, 100, 40}} << 88;
        // Unequal spacings catch a mix-up of the two: 16 separates the boxes (7 + 100 + 16 = 123),
        // 4 separates the lines (40 + 4 = 44).
        QTest::newRow("spacing 16, run spacing 4") << 230 << three << 16 << 4
                                                   << QList<QRect>{{7, 0, 100, 40}, {123, 0, 100, 40}, {65, 44, 100, 40}} << 84;
        // The line is as high as its tallest item, 96, and the others are centred in it: (96 - 40)
        // / 2 = 28 and (96 - 56) / 2 = 20. Across, 192 of boxes plus 32 of gaps leaves 176, hence
        // the start at 88.
        QTest::newRow("mixed heights centred on their line")
            << 400 << QList<QSize>{{40, 40}, {56, 56}, {96, 96}} << 16 << 16
            << QList<QRect>{{88, 28, 40, 40}, {144, 20, 56, 56}, {216, 0, 96, 96}} << 96;
        // Two boxes need 208 > 120, so each gets its own line: 3 * 40 + 2 * 8 = 136 high.
        QTest::newRow("each alone when narrower than two") << 120 << three << 8 << 8
                                                           << QList<QRect>{{10, 0, 100, 40}, {10, 48, 100, 40}, {10, 96, 100, 40}} << 136;
    }
    void wrapsIntoCentredLines()
    {
        QFETCH(int, width);
        QFETCH(QList<QSize>, sizes);
        QFETCH(int, spacing);
        QFETCH(int, runSpacing);
        QFETCH(QList<QRect>, expected);
        QFETCH(int, height);
        QWidget host;
        // The layout is driven directly and the host is not shown, so no event loop or window
        // system affects the result.
        auto* layout = new WrapLayout(&host, spacing, runSpacing);
        QList<QWidget*> items;
        for (const QSize& s : sizes) {
            items.append(box(&host, s.width(), s.height()));
            layout->addWidget(items.last());
        }
        // The height query comes before any geometry is set, so it must break the lines for the
        // given width by itself, and in the same way as setGeometry() does afterwards.
        QCOMPARE(layout->heightForWidth(width), height);
        layout->setGeometry(QRect(0, 0, width, height));
        QCOMPARE(geometries(items), expected);
    }

    void mirrorsRightToLeftAndSkipsHiddenItems()
    {
        QWidget host;
        host.setLayoutDirection(Qt::RightToLeft);
        auto* layout = new WrapLayout(&host);
        // Leading alignment turns centring off, so the positions show the mirroring alone.
        layout->setLineAlignment(Qt::AlignLeading);
        QWidget* a = box(&host, 100, 40);
        QWidget* hidden = box(&host, 100, 40);
        QWidget* b = box(&host, 100, 40);
        QWidget* c = box(&host, 100, 40);
        for (QWidget* w : {a, hidden, b, c})
            layout->addWidget(w);
        // None of the boxes is on screen, yet the others are laid out. What takes this one out is
        // the explicit hide(), not mere invisibility.
        hidden->hide();
        layout->setGeometry(QRect(0, 0, 250, 88));
        // Lines fill from the right; the hidden item leaves no gap.
        QCOMPARE(a->geometry(), QRect(150, 0, 100, 40));
        // The next box ends 8 to the left of the first: 150 - 8 - 100 = 42. Were the hidden box
        // counted, it would sit here and this one would start the second line.
        QCOMPARE(b->geometry(), QRect(42, 0, 100, 40));
        QCOMPARE(c->geometry(), QRect(150, 48, 100, 40));
        QCOMPARE(layout->heightForWidth(250), 88);

        // Trailing means the left edge in this direction. The first line is 208 wide, so its
        // second box starts at 0 and its first at 108. The rectangle stays the same, so the new
        // alignment alone must change the result.
        layout->setLineAlignment(Qt::AlignTrailing);
        layout->setGeometry(QRect(0, 0, 250, 88));
        QCOMPARE(a->geometry(), QRect(108, 0, 100, 40));
        QCOMPARE(c->geometry(), QRect(0, 48, 100, 40));
    }

    void givesItsParentTheHeightItsWidthNeeds()
    {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        // Without margins or spacing, the y of the label below equals the height given to the row.
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* row = new QWidget;
        auto* wrap = new WrapLayout(row, 8, 8);
        for (int i = 0; i < 6; ++i)
            wrap->addWidget(box(row, 100, 40));
        auto* below = new QLabel(QStringLiteral("below"));
        column->addWidget(row);
        column->addWidget(below);
        // The stretch takes the spare height of the window; otherwise the row and the label could
        // share it and the y checks would fail.
        column->addStretch();
        // The hint puts all six boxes on one line, 640 by 40. The minimum is the largest single
        // box, since the layout can wrap down to one per line.
        QCOMPARE(wrap->sizeHint(), QSize(6 * 100 + 5 * 8, 40));
        QCOMPARE(wrap->minimumSize(), QSize(100, 40));
        // 700 is more than the 640 needed, so the row keeps a single line.
        window.resize(700, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(below->y(), 40);
        // Two boxes take 208 of the 250 and three would take 316. The new height may reach the
        // column through posted events, which is why the check retries.
        window.resize(250, 400);  // three lines of two
        QTRY_COMPARE(below->y(), 3 * 40 + 2 * 8);
    }

    void aTooWideItemTakesTheWholeLine()
    {
        QWidget host;
        auto* layout = new WrapLayout(&host);
        auto* wide = new QLabel(QStringLiteral("A label long enough to be wrapped onto several lines by its layout"));
        // Word wrap gives the label a height that depends on its width, so the layout has to ask
        // for it at the width it really grants.
        wide->setWordWrap(true);
        QWidget* small = box(&host, 50, 20);
        layout->addWidget(small);
        layout->addWidget(wide);
        // The small box fills a line of 20 centred at (120 - 50) / 2 = 35. The label is cut to the
        // full 120 on the next line, 8 further down. Its height is taken from the label itself, so
        // the test does not depend on the font.
        const int h = layout->heightForWidth(120);
        layout->setGeometry(QRect(0, 0, 120, h));
        QCOMPARE(small->geometry(), QRect(35, 0, 50, 20));
        QCOMPARE(wide->x(), 0);
        QCOMPARE(wide->width(), 120);
        QCOMPARE(wide->height(), wide->heightForWidth(120));
        QCOMPARE(h, 20 + 8 + wide->heightForWidth(120));
    }

    // ---- Tooltip ------------------------------------------------------------------------

    void showsAfterItsWaitBelowTheWidget_data()
    {
        QTest::addColumn<int>("ownWait");
        QTest::addColumn<double>("offset");
        // A negative wait means "use the theme's", whereas 0 is a real value that shows the tip at
        // once.
        QTest::newRow("the theme's wait, default offset") << -1 << Tooltip::defaultVerticalOffset;
        QTest::newRow("own wait 500, offset 40") << 500 << 40.0;
        QTest::newRow("no wait, offset 60") << 0 << 60.0;
    }
    void showsAfterItsWaitBelowTheWidget()
    {
        QFETCH(int, ownWait);
        QFETCH(double, offset);
        QWidget window;
        window.resize(400, 300);
        auto* target = box(&window, 96, 56);
        target->move(100, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Tooltip* tip = Tooltip::attach(target, QStringLiteral("FloatingActionButton.large"));
        // A second attach without a text returns the existing tip and leaves its text alone, as
        // the next check confirms.
        QCOMPARE(Tooltip::attach(target), tip);  // one per widget
        QCOMPARE(tip->text(), QStringLiteral("FloatingActionButton.large"));
        tip->setWaitMs(ownWait);
        tip->setVerticalOffset(offset);
        // This repeats the fallback rule expected of waitMs(), so the checks follow the theme's
        // own value.
        const int wait = ownWait >= 0 ? ownWait : ThemeHost::current()->tooltip.waitMs;
        QCOMPARE(tip->waitMs(), wait);

        QElapsedTimer clock;
        clock.start();
        sendEnter(target);
        // With no wait this block is skipped and the tip must already be up when sendEnter()
        // returns.
        if (wait > 0) {
            QVERIFY(!tip->isShowing());
            QTRY_VERIFY_WITH_TIMEOUT(tip->isShowing(), wait + 2000);
            // The 20 ms of slack allow for a timer that fires slightly early.
            QVERIFY2(clock.elapsed() >= wait - 20, qPrintable(QString::number(clock.elapsed())));
        }
        QVERIFY(tip->isShowing());
        QWidget* popup = tip->window();
        QVERIFY(popup->windowFlags().testFlag(Qt::ToolTip));
        const QPoint centre = target->mapToGlobal(target->rect().center());
        // The offset counts from the widget's centre, not its lower edge. For the 56 high box the
        // centre is row 27, so an offset of 40 puts the popup at 67, 11 below the box.
        QCOMPARE(popup->y(), centre.y() + int(offset));
        // One pixel is allowed because integer centres of even and odd widths round differently.
        QVERIFY(std::abs(popup->geometry().center().x() - centre.x()) <= 1);
    }

    // The pointer reaching a widget through the window, a disabled one included (disabled
    // icon buttons explain themselves too).
    void thePointerShowsItOnEnabledAndDisabledWidgets_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void thePointerShowsItOnEnabledAndDisabledWidgets()
    {
        QFETCH(bool, enabled);
        QWidget window;
        window.resize(300, 200);
        auto* target = box(&window, 80, 40);
        target->move(100, 60);
        target->setEnabled(enabled);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Tooltip* tip = Tooltip::attach(target, QStringLiteral("Standard (disabled)"));
        tip->setWaitMs(0);
        // Starting outside the target makes the next move a real crossing into it, at (130, 80)
        // within x 100 to 179 and y 60 to 99.
        QTest::mouseMove(&window, QPoint(10, 10));
        QVERIFY(!tip->isShowing());
        QTest::mouseMove(&window, QPoint(130, 80));
        QTRY_VERIFY(tip->isShowing());
        QTest::mouseMove(&window, QPoint(10, 10));
        // Leaving starts the show time instead of hiding at once, so the timeout has to cover
        // showMs as well.
        QTRY_VERIFY_WITH_TIMEOUT(!tip->isShowing(), ThemeHost::current()->tooltip.showMs + 2000);
    }

    void leavingHidesAfterTheShowTimeAndAPressAtOnce()
    {
        QWidget window;
        window.resize(400, 300);
        auto* target = box(&window, 80, 40);
        target->move(100, 60);
        auto* other = box(&window, 80, 40);
        other->move(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A real pointer over either box could add its own enter and leave events to the ones sent
        // by hand. The short wait lets events from this move drain first.
        QCursor::setPos(window.mapToGlobal(QPoint(390, 10)));  // the real pointer is elsewhere
        QTest::qWait(20);
        Tooltip* tip = Tooltip::attach(target, QStringLiteral("Current tooltip theme"));
        // This is a copy, so the short times apply to this tip and the shared theme stays
        // untouched.
        TooltipTheme quick = ThemeHost::current()->tooltip;
        quick.waitMs = 0;
        quick.showMs = 150;
        tip->setStyle(quick);
        QSignalSpy showing(tip, &Tooltip::showingChanged);

        sendEnter(target);
        QVERIFY(tip->isShowing());
        sendLeave(target);
        QVERIFY(tip->isShowing());  // stays for the show time
        QTRY_VERIFY_WITH_TIMEOUT(!tip->isShowing(), 2000);
        // One signal for showing and one for hiding: the leave itself, which changes nothing
        // visible yet, must not emit.
        QCOMPARE(showing.count(), 2);

        // Coming back in time keeps it.
        sendEnter(target);
        sendLeave(target);
        // The second enter must cancel the pending hide. The wait of 300 is twice the show time of
        // 150, so a countdown still running would have ended.
        sendEnter(target);
        QTest::qWait(300);
        QVERIFY(tip->isShowing());

        // A tap on the widget dismisses it, and it stays away until the pointer leaves.
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!tip->isShowing());
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(5, 5));
        // An enter with no leave since the press is ignored; the leave further down lifts that
        // block.
        sendEnter(target);
        QVERIFY(!tip->isShowing());
        sendLeave(target);
        sendEnter(target);
        QVERIFY(tip->isShowing());

        // So does a tap anywhere else.
        QTest::mouseClick(other, Qt::LeftButton);
        // The click lands on another widget, so the tip has to notice presses beyond its own
        // target.
        QVERIFY(!tip->isShowing());

        // An empty text shows nothing.
        tip->setText(QString());
        // The fresh leave and enter would show a tip with text, so the empty text is what keeps it
        // hidden.
        sendLeave(target);
        sendEnter(target);
        QVERIFY(!tip->isShowing());
    }

    void paintsItsLinesFromTheTooltipTheme()
    {
        QWidget window;
        window.resize(600, 200);
        auto* target = box(&window, 80, 40);
        target->move(260, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Tooltip* tip = Tooltip::attach(target, QStringLiteral("Current tooltip theme"));
        // Showing directly skips the wait, and the sizes are read right after each change, so the
        // popup must resize without the event loop.
        tip->showNow();
        const QSize one = tip->window()->size();
        tip->setText(QStringLiteral("Current tooltip theme.\nThis tooltip is too long.\nTry to keep them short."));
        const QSize three = tip->window()->size();
        const TooltipTheme style = ThemeHost::current()->tooltip;
        const double lineSpacing = QFontMetricsF(style.textStyle.font).lineSpacing();
        // The theme's height acts as a minimum for a single line. Three lines are expected to
        // exceed it, so the next check leaves it out.
        QCOMPARE(one.height(), int(std::ceil(std::max(style.height, lineSpacing + style.padding.top + style.padding.bottom))));
        QCOMPARE(three.height(), int(std::ceil(3 * lineSpacing + style.padding.top + style.padding.bottom)));
        double widest = 0;  // the longest line sets the width
        for (const QString& line : tip->text().split(QLatin1Char('\n')))
            widest = std::max(widest, QFontMetricsF(style.textStyle.font).horizontalAdvance(line));
        QCOMPARE(three.width(), int(std::ceil(widest + style.padding.start + style.padding.end)));

        const QImage img = tip->window()->grab().toImage();
        // The middle column avoids the rounded corners and row 1 lies above the text, so this
        // pixel is plain background.
        const QColor fill = img.pixelColor(img.width() / 2, 1);  // in the top padding
        QCOMPARE(fill.rgba(), style.background.rgba());
        QVERIFY(img.pixelColor(0, 0).alpha() < fill.alpha());  // a rounded corner
        // Smoothed glyph edges blend with the background, so a pixel within 8 of the text's
        // lightness counts as text. Requiring more than 40 between text and fill ensures that a
        // background pixel cannot pass as one.
        bool textColour = false;
        for (int y = 0; y < img.height() && !textColour; ++y)
            for (int x = 0; x < img.width() && !textColour; ++x)
                textColour = std::abs(img.pixelColor(x, y).lightness() - style.text.lightness()) < 8
                             && std::abs(fill.lightness() - style.text.lightness()) > 40;
        QVERIFY(textColour);

        // Screen readers: the tip is a tooltip, and the widget's description.
        QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(tip->window());
        QVERIFY(ai);
        QCOMPARE(ai->role(), QAccessible::ToolTip);
        QCOMPARE(ai->text(QAccessible::Name), tip->text());
        // The description must follow setText(), since the text was changed after attaching.
        QCOMPARE(target->accessibleDescription(), tip->text());

        // A new theme restyles the shown tip, which stays centred on its widget.
        TooltipTheme larger = ThemeHost::current()->tooltip;
        // Six more pixels of font size must widen the popup, which makes the later centring check
        // meaningful.
        larger.textStyle.font.setPixelSize(larger.textStyle.font.pixelSize() + 6);
        Theme dark = themeOf(Brightness::dark);
        dark.tooltip.textStyle = larger.textStyle;
        ThemeHost::instance().apply(dark);
        // The column comes from the old, narrower image and still falls in the top padding of the
        // wider popup.
        QTRY_COMPARE(tip->window()->grab().toImage().pixelColor(img.width() / 2, 1).rgba(),
                     ThemeHost::current()->tooltip.background.rgba());
        QVERIFY(tip->window()->width() > three.width());
        QVERIFY(std::abs(tip->window()->geometry().center().x() - target->mapToGlobal(target->rect().center()).x()) <= 1);
        ThemeHost::instance().apply(themeOf());
    }

    // ---- ExplanationHeader ---------------------------------------------------------------

    void explanationHeaderStylesAndHides()
    {
        QWidget page;
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        auto* header = new ExplanationHeader(QStringLiteral("DropdownButton"),
                                             QStringLiteral("An older Material-2 widget, it cannot be themed."));
        auto* noHeading = new ExplanationHeader(QString(), QStringLiteral("Material widget is a lower level building block."));
        // The false argument starts this header switched off. It goes first in the column so that
        // any room it took would push the demonstration down.
        auto* off = new ExplanationHeader(QStringLiteral("MenuBar"), QStringLiteral("Hidden"), false);
        auto* demo = new QLabel(QStringLiteral("demo"));
        column->addWidget(off);
        column->addWidget(demo);
        column->addWidget(header);
        column->addWidget(noHeading);
        page.resize(400, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        // A copy, kept so that the light colours can still be compared after the dark theme is
        // applied.
        const TextTheme tt = ThemeHost::current()->textTheme;
        QCOMPARE(header->headingLabel()->font().pixelSize(), 13);
        QCOMPARE(header->headingLabel()->font().family(), tt.titleMedium.font.family());
        QCOMPARE(header->headingLabel()->font().weight(), tt.titleMedium.font.weight());
        // The note mixes sources: a fixed 12 pixels, the weight of bodyMedium and the colour of
        // bodySmall.
        QCOMPARE(header->textLabel()->font().pixelSize(), 12);
        QCOMPARE(header->textLabel()->font().weight(), tt.bodyMedium.font.weight());
        QCOMPARE(header->textLabel()->palette().color(QPalette::WindowText), tt.bodySmall.colour);
        QVERIFY(header->headingLabel()->isVisible() && header->textLabel()->isVisible());
        // An empty heading hides its label instead of leaving a blank line.
        QVERIFY(!noHeading->headingLabel()->isVisible());
        QVERIFY(noHeading->textLabel()->isVisible());

        // Off: nothing shown and no room taken above the demonstration.
        QVERIFY(!off->isVisible());
        QCOMPARE(demo->y(), 0);
        off->setShown(true);
        QTRY_VERIFY(demo->y() > 0);
        off->setShown(false);
        QTRY_COMPARE(demo->y(), 0);

        ThemeHost::instance().apply(themeOf(Brightness::dark));
        // There is no retry here, so the header must restyle within apply(). The next check proves
        // that the two themes differ in this colour, without which this one would show nothing.
        QCOMPARE(header->textLabel()->palette().color(QPalette::WindowText), ThemeHost::current()->textTheme.bodySmall.colour);
        QVERIFY(ThemeHost::current()->textTheme.bodySmall.colour != tt.bodySmall.colour);
        ThemeHost::instance().apply(themeOf());
    }
    // Both texts start at the start edge of the layout direction, whatever script they are in.
    void explanationHeaderStartsAtTheStartEdge()
    {
        // Both passes use the same Latin texts, so in the right-to-left pass the alignment can
        // come just from the layout direction.
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            ExplanationHeader header(QStringLiteral("Card"), QStringLiteral("A short note."));
            header.setLayoutDirection(direction);
            header.resize(400, 80);
            header.show();
            QVERIFY(QTest::qWaitForWindowExposed(&header));
            for (QLabel* label : {header.headingLabel(), header.textLabel()}) {
                const QImage img = label->grab().toImage();
                // The bottom middle pixel stands for the background. This relies on the text
                // leaving the last row clear; neither text has descenders.
                const QRgb bg = img.pixel(img.width() / 2, img.height() - 1);
                // These start values are crossed on purpose: if no pixel differs from the
                // background, last stays -1 and the check below reports it.
                int first = img.width(), last = -1;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x)
                        if (img.pixel(x, y) != bg) {
                            first = std::min(first, x);
                            last = std::max(last, x);
                        }
                QVERIFY2(last >= 0, "the label paints its text");
                // The limits are fractions of the image width because a grab may be scaled by the
                // device pixel ratio. In an image 400 wide, text must begin before 100, or end
                // after 300 when mirrored.
                if (direction == Qt::LeftToRight)
                    QVERIFY2(first < img.width() / 4, qPrintable(QString::number(first)));
                else
                    QVERIFY2(last > img.width() * 3 / 4, qPrintable(QString::number(last)));
            }
        }
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its meta-object code is included below and must
// come after the class definition.
OSTRIVANE_TEST_MAIN(TestMaterialLayout)
#include "test_material_layout.moc"
