// The small widgets that the pages compose their screens from.
#include "support/test_main.h"

#include "core/app_fonts.h"
#include "core/service_locator.h"
#include "generated/app_localization.h"
#include "router/app_router.h"
#include "ui/widget/app/color_scheme_box.h"
#include "ui/widget/app/screen_top_header.h"
#include "ui/widget/drop_zone_widget.h"
#include "ui/widget/gradient_text_widget.h"
#include "ui/widget/header_card.h"
#include "ui/widget/list_tile_reveal.h"
#include "ui/widget/responsive/responsive_two_widgets.h"
#include "ui/widget/search_widget.h"

#include <material/components/card.h>
#include <material/components/icon_button.h>
#include <material/components/list_tile.h>
#include <material/components/search_bar.h>
#include <material/material_icons.h>
#include <material/theme_host.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QVBoxLayout>

using namespace ostrivane;
using material::ThemeHost;

namespace {

// A widget with a fixed preferred width, to show that rows ignore it.
class Sized : public QWidget {
public:
    explicit Sized(int w) : m_w(w) {}
    // A hint is all it gives; it sets no minimum or fixed width, so a layout may stretch or shrink
    // it.
    QSize sizeHint() const override { return {m_w, 20}; }

private:
    int m_w;
};

} // namespace

class TestSharedWidgets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The fonts are read from the output directory named by the environment, and the text and
        // icon fonts share one folder. This runs once, before the first test.
        fonts::setFontDirectory(qEnvironmentVariable("OSTRIVANE_OUT_DIR") + "/fonts");
        material::MaterialIcons::loadFontFrom(qEnvironmentVariable("OSTRIVANE_OUT_DIR") + "/fonts");
    }
    // Runs before each test and each data row. Some tests apply a theme of their own, and this
    // puts the light baseline back.
    void init() { ThemeHost::instance().apply(material::baselineTheme(material::Brightness::light)); }

    void twoWidgetsAreWideFromTheBreakpoint()
    {
        // The breakpoint itself counts as wide: 550 is wide and 549.9 is not.
        QVERIFY(ResponsiveTwoWidgets::isWideAt(550, 550));
        QVERIFY(!ResponsiveTwoWidgets::isWideAt(549.9, 550));

        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        // Preferred widths of 300 and 40 are far apart, so equal widths below cannot come from the
        // hints.
        auto* first = new Sized(300);
        auto* second = new Sized(40);
        auto* pair = ResponsiveTwoWidgets::pair(first, second);
        layout->addWidget(pair);
        host.show();
        host.resize(550, 200);
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(pair->isWide());
        auto* rows = qobject_cast<RowOrColumn*>(pair->content());
        QVERIFY(rows && rows->isRow());
        QCOMPARE(first->width(), second->width());  // equal shares, whatever the content wants
        QCOMPARE(first->y(), second->y());

        // One pixel below the breakpoint is enough to turn the row into a column.
        host.resize(549, 200);
        QCoreApplication::processEvents();
        QVERIFY(!pair->isWide());
        QCOMPARE(pair->content(), rows);  // rearranged, not rebuilt: the children keep their state
        QVERIFY(!rows->isRow());
        QVERIFY(second->y() > first->y());

        // The general form builds anew when wideness flips, and only then.
        int builds = 0;
        // The callback counts into builds by reference, so the counter is declared before the
        // widget and outlives it.
        ResponsiveTwoWidgets general([&](bool wide) {
            ++builds;
            return new QLabel(wide ? "wide" : "narrow");
        });
        general.resize(600, 100);
        general.show();
        QVERIFY(QTest::qWaitForWindowExposed(&general));
        // The count so far is a baseline, since the number of builds before the first wide layout
        // is not fixed here. The steps after it check differences.
        const int afterWide = builds;
        // Still wide, so the content must be kept.
        general.resize(700, 100);
        QCoreApplication::processEvents();
        QCOMPARE(builds, afterWide);
        general.resize(300, 100);
        QCoreApplication::processEvents();
        // Crossing to narrow costs exactly one build.
        QCOMPARE(builds, afterWide + 1);
        QCOMPARE(qobject_cast<QLabel*>(general.content())->text(), QString("narrow"));
    }

    void multiChildPacksAtTheStart()
    {
        auto* a = new Sized(50);
        auto* b = new Sized(50);
        RowOrColumnMultiChild row({a, b}, true);
        row.resize(400, 40);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // The children need 100 of the 400 pixels. They stand side by side from the left edge
        // without a gap, and the rest stays empty at the end.
        QCOMPARE(a->x(), 0);
        QCOMPARE(b->x(), a->width());
        QVERIFY(b->x() + b->width() < 400);
        row.setIsRow(false);
        QCoreApplication::processEvents();
        QVERIFY(b->y() > a->y());
    }

    void topHeaderShowsTheBreadcrumbFromTablets()
    {
        // The breadcrumb navigates with the registered router, so the locator has to hold one
        // before the headers are used.
        auto& router = serviceLocator().registerSingleton(std::make_unique<AppRouter>());
        router.start();
        router.replace(DashboardRoute());
        // Another page is put on top of the dashboard, so that following the breadcrumb has a
        // visible effect on the stack.
        router.popAndPush(ChartsRoute());

        // On mobile the title is a plain label and there is nothing to click.
        ScreenTopHeader mobile("Customers", ScreenType::mobile);
        QVERIFY(!mobile.breadcrumb());
        QCOMPARE(mobile.findChild<QLabel*>("screenTopHeaderTitle")->text(), QString("Customers"));

        ScreenTopHeader tablet("Customers", ScreenType::tablet);
        tablet.resize(600, 40);
        tablet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tablet));
        QWidget* crumb = tablet.breadcrumb();
        QVERIFY(crumb);
        QCOMPARE(crumb->cursor().shape(), Qt::PointingHandCursor);
        // Assistive technology has to meet a link with the full line as its name, including the
        // two spaces before the arrow.
        auto* access = QAccessible::queryAccessibleInterface(crumb);
        QCOMPARE(access->role(), QAccessible::Link);
        QCOMPARE(crumb->accessibleName(), QString("Dashboard  > Customers"));
        QCOMPARE(access->text(QAccessible::Name), crumb->accessibleName());
        // In a left-to-right layout the end is the right half.
        QVERIFY(crumb->x() > tablet.width() / 2);  // at the end

        QTest::mouseClick(crumb, Qt::LeftButton);
        QCOMPARE(router.childStackNames(), QStringList{"EcommerceDashboardRoute"});
        // Back to the other page first, or the key press would leave the stack as the click had
        // made it and prove nothing.
        router.popAndPush(ChartsRoute());
        crumb->setFocus(Qt::TabFocusReason);
        QTest::keyClick(crumb, Qt::Key_Return);
        QCOMPARE(router.childStackNames(), QStringList{"EcommerceDashboardRoute"});

        // Changing the type takes the breadcrumb away, so crumb must not be used from here on.
        tablet.setScreenType(ScreenType::mobile);
        QVERIFY(!tablet.breadcrumb());
        serviceLocator().reset();
    }

    // The breadcrumb is one line: given the width it asks for, it paints from one end to the
    // other (the title was once dropped to a second, unpainted line when the measured width fell
    // a fraction of a pixel short of the painted text).
    void topHeaderBreadcrumbShowsTheWholeLine_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("rtl");
        for (const char* title : {"Buttons", "Carousels Widget", "Dialog Widget", "Customers", "TabWidget"}) {
            QTest::newRow(title) << QString(title) << false;
            // QTest copies the row name, so a temporary byte array is enough.
            QTest::newRow(QByteArray(title).append(" rtl").constData()) << QString(title) << true;
        }
        QTest::newRow("arabic title rtl") << QStringLiteral("الأزرار") << true;
    }
    void topHeaderBreadcrumbShowsTheWholeLine()
    {
        QFETCH(QString, title);
        QFETCH(bool, rtl);
        // The pages' own fonts, whose advances are fractional.
        QVERIFY(fonts::loadInterfaceFonts());
        ScreenTopHeader header(title, ScreenType::desktop);
        header.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        header.resize(1000, 40);
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        QWidget* crumb = header.breadcrumb();
        // The crumb must have exactly the width it asks for; in a wider one the ink could not be
        // expected at both ends.
        QCOMPARE(crumb->width(), crumb->sizeHint().width());

        const QImage image = crumb->grab().toImage();
        // The corner pixel lies in the margin and gives the background to compare with.
        const QRgb background = image.pixel(0, 0);
        // Start values outside the image in both directions: if nothing is painted they stay as
        // they are and the check below fails.
        int first = image.width(), last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != background) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        // Ink reaches both ends, within the 2-pixel margin and a glyph's side bearing.
        QVERIFY2(first <= 6 && last >= image.width() - 7,
                 qPrintable(QString("ink %1..%2 of %3").arg(first).arg(last).arg(image.width())));
    }

    void headerCardHasAHeaderOnlyWithATitleOrSubtitle()
    {
        HeaderCard plain(new QLabel("body"));
        QVERIFY(!plain.hasHeader());
        QVERIFY(!plain.headerTile());

        // The trailing widget is set while there is no header yet; it has to be kept and placed
        // once the title creates one.
        auto* trailing = new QPushButton("More");
        HeaderCard titled(new QLabel("body"));
        titled.setTrailing(trailing);
        titled.setTitle("Orders");
        titled.setSubtitle("This week");
        QVERIFY(titled.headerTile());
        QCOMPARE(titled.headerTile()->tile()->title(), QString("Orders"));
        QCOMPARE(titled.headerTile()->tile()->subtitle(), QString("This week"));
        QCOMPARE(titled.headerTile()->tile()->trailingWidget(), trailing);
        QVERIFY(!titled.headerTile()->isOpen());
        // The title style is picked from the theme and survives a header rebuild; without a
        // chooser the tile keeps the list tile's own title style.
        const auto theme = material::ThemeHost::current();
        QCOMPARE(titled.headerTile()->tile()->resolvedStyle().titleStyle.pixelSize, theme->listTile.titleStyle.pixelSize);
        titled.setTitleStyle([](const material::Theme& t) { return t.textTheme.displaySmall; });
        // A new subtitle rebuilds the header, which would lose a style set on the old tile alone.
        titled.setSubtitle("Last week");
        // If the two theme sizes were equal, the next check could not tell the chosen style from
        // the default one.
        QVERIFY(theme->textTheme.displaySmall.pixelSize != theme->listTile.titleStyle.pixelSize);
        QCOMPARE(titled.headerTile()->tile()->resolvedStyle().titleStyle.pixelSize, theme->textTheme.displaySmall.pixelSize);
        QCOMPARE(titled.headerTile()->tile()->resolvedStyle().titleStyle.weight, theme->textTheme.displaySmall.weight);
        QCOMPARE(titled.headerTile()->tile()->title(), QString("Orders"));
        // The header goes away once both texts are empty, although a trailing widget is still set.
        titled.setTitle({});
        titled.setSubtitle({});
        QVERIFY(!titled.headerTile());
    }

    void headerCardBorderAppearsOnlyWhereColoursMeet()
    {
        // Light: the default card colour is the page background itself.
        HeaderCard light(new Sized(100));
        light.resize(200, 100);
        QCOMPARE(light.cardColour(), ThemeHost::current()->scaffoldBackground);
        // Card and page have the same colour here, so the border is what separates them.
        QVERIFY(light.hasBorder());
        QCOMPARE(light.card()->resolvedStyle().colour, light.cardColour());
        QCOMPARE(light.card()->resolvedStyle().elevation, 2.0);
        QCOMPARE(light.radius(), ThemeHost::current()->card.radius);
        light.show();
        QVERIFY(QTest::qWaitForWindowExposed(&light));
        const QImage img = light.grab().toImage();
        // The middle of the top row lies on the outline, away from the rounded corners. It must
        // differ from the page, so the border is really painted and not just reported.
        const QColor edge = img.pixelColor(img.width() / 2, 0);
        QVERIFY2(edge != QColor(ThemeHost::current()->scaffoldBackground), qPrintable(edge.name()));

        // A card of its own colour, far from the page and its header: no border.
        HeaderCard coloured(new Sized(100));
        coloured.setColor(QColor(0xFF336699));
        QVERIFY(!coloured.hasBorder());
        QCOMPARE(coloured.card()->resolvedStyle().colour, QColor(0xFF336699));
        coloured.setTitle("Title");  // the bright surface header is close to the light page
        // The expectation is computed from the header's actual colour, so it holds whichever way
        // the baseline theme's bright surface falls.
        QCOMPARE(coloured.hasBorder(),
                 colorsAreCloseForTest(coloured.headerColour(), ThemeHost::current()->scaffoldBackground, true));

        // Dark with a dim surface far from the page: no border.
        material::Theme dark = material::baselineTheme(material::Brightness::dark);
        dark.scaffoldBackground = QColor(0xFF000000);
        // The squared distance from black is 48² + 48² + 58² = 7972, far above the dark limit of
        // 65.
        dark.colors.set(material::Role::surfaceDim, QColor(0xFF30303A));
        ThemeHost::instance().apply(dark);
        HeaderCard dim(new Sized(100));
        QCOMPARE(dim.cardColour(), QColor(0xFF30303A));
        QVERIFY(!dim.hasBorder());
        dim.setElevation(4);
        QCOMPARE(dim.card()->resolvedStyle().elevation, 4.0);
    }

    // A tall card's outline: its long sides are copied pieces of the stroke, the same as a
    // short card's stroked sides, and its rounded ends stay stroked.
    void headerCardOutlineOfATallCardMatchesAShortOne()
    {
        HeaderCard tall(new Sized(1000));
        HeaderCard small(new Sized(40));
        // Both cards have the same width, so a column means the same place on each.
        tall.resize(300, 1000);
        small.resize(300, 70);  // short enough to be stroked whole
        QVERIFY(tall.hasBorder());
        const QImage a = tall.grab().toImage();
        const QImage b = small.grab().toImage();
        // The columns are the two outermost on each side and the centre. They are compared at half
        // height, in the second row from the top and in the second from the bottom, which covers
        // the copied sides and the stroked ends.
        for (int x : {0, 1, 150, 298, 299}) {
            QCOMPARE(a.pixelColor(x, a.height() / 2), b.pixelColor(x, b.height() / 2));
            QCOMPARE(a.pixelColor(x, 1), b.pixelColor(x, 1));                          // top band
            QCOMPARE(a.pixelColor(x, a.height() - 2), b.pixelColor(x, b.height() - 2));  // bottom band
        }
    }

    void colorSchemeBoxSizeAndIconColour()
    {
        ColorSchemeBox box;
        QCOMPARE(box.sizeHint(), QSize(61, 35));
        box.setBackgroundColor(Qt::white);
        // Without an icon colour of its own the box uses black on a light background and white on
        // a dark one, both at alpha CC, which is 204 of 255 or 80%.
        QCOMPARE(box.effectiveIconColor().rgba(), 0xCC000000u);
        box.setBackgroundColor(QColor(0xFF101010));
        QCOMPARE(box.effectiveIconColor().rgba(), 0xCCFFFFFFu);
        // An explicit colour is used as given, with no alpha applied and no regard to the
        // background.
        box.setIconColor(QColor(Qt::red));
        QCOMPARE(box.effectiveIconColor(), QColor(Qt::red));
        QCOMPARE(box.borderWidth(), 1.0);
        box.setSelected(true);
        // Selection shows as a border of double width.
        QCOMPARE(box.borderWidth(), 2.0);
        QCOMPARE(box.iconName(), QString("palette_outlined"));
        box.setTextured(true);
        QCOMPARE(box.iconName(), QString("texture_outlined"));

        // The default error colours are fixed, whatever their luminance says.
        QVERIFY(ColorSchemeBox::isLight(QColor(0xFFCF6679)));
        QVERIFY(ColorSchemeBox::isLight(QColor(0xFF9B374D)));
        QVERIFY(!ColorSchemeBox::isLight(QColor(0xFFB00020)));
        QVERIFY(!ColorSchemeBox::isLight(QColor(0xFF790000)));
        QVERIFY(ColorSchemeBox::isLight(QColor(0xFFFFFF00)));
    }

    void dropzoneShowsItsTextsAndTakesNothing()
    {
        DropzoneWidget zone;
        QCOMPARE(zone.findChild<QLabel*>("dropzoneTitle")->text(), QString("Drop Products here or click to upload."));
        QCOMPARE(zone.findChild<QLabel*>("dropzoneNote")->text(),
                 QString("(This is just a demo dropzone. Selected files are not actually uploaded.)"));
        // The zone is a picture of a drop target: it refuses drops and cannot take the focus.
        QVERIFY(!zone.acceptDrops());
        QCOMPARE(zone.focusPolicy(), Qt::NoFocus);
        QVERIFY(zone.minimumHeight() >= 80);
        QCOMPARE(zone.findChild<QLabel*>("dropzoneTitle")->font().pixelSize(), 20);
    }

    void gradientRunsFromVioletToPink()
    {
        material::TextStyle style = ThemeHost::current()->textTheme.displayLarge;
        // At 60 pixels the strokes of the letters are thick enough to contain fully opaque pixels.
        style.font.setPixelSize(60);
        GradientText text("MMMMMMMM", style);
        text.resize(text.sizeHint());
        QImage img(text.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        // Drawing without the window background leaves the image transparent around the glyphs, so
        // the scan below meets ink and nothing else.
        text.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        // The first strongly painted pixel on the left and the last on the right.
        auto opaqueAt = [&](bool fromLeft) {
            for (int i = 0; i < img.width(); ++i) {
                // The same loop serves both sides: in an image 100 wide, i = 0 is column 0 from
                // the left and column 99 from the right. Partly covered edge pixels are skipped
                // because their colour is less exact.
                const int x = fromLeft ? i : img.width() - 1 - i;
                for (int y = 0; y < img.height(); ++y)
                    if (img.pixelColor(x, y).alpha() == 255)
                        return img.pixelColor(x, y);
            }
            // Without an opaque pixel the result is an invalid colour whose channels are 0, which
            // the red check on the left end rejects.
            return QColor();
        };
        const QColor left = opaqueAt(true), right = opaqueAt(false);
        // Each channel may be off by up to 11, since the first opaque pixel lies slightly inside
        // the gradient. The right end is checked with wider bounds.
        QVERIFY(std::abs(left.red() - 0x7B) < 12 && std::abs(left.blue() - 0xFF) < 12);
        QVERIFY2(right.red() > 0xD0 && right.blue() < 0xE8, qPrintable(right.name()));
        QCOMPARE(text.accessibleName(), QString("MMMMMMMM"));
    }

    void searchWidgetListsItsSevenItemsWhateverIsTyped()
    {
        SearchWidget search;
        search.resize(400, 80);
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        material::SearchBar* bar = search.bar();
        QCOMPARE(bar->hintText(), QString("Search using SearchBar"));
        QVERIFY(!search.micSelected());
        QCOMPARE(search.micButton()->iconName(), QString("mic_off"));
        QCOMPARE(search.micButton()->selectedIconName(), QString("mic"));
        QCOMPARE(search.micButton()->accessibleName(), QString("Voice search"));
        // One click switches the button on; it starts off with the mic_off icon.
        search.micButton()->click();
        QVERIFY(search.micSelected());

        bar->openView();
        QVERIFY(bar->isViewOpen());
        // None of the titles contains "zz", so a list that filtered by the text would be empty.
        QTest::keyClicks(bar->view()->lineEdit(), "zz");
        QStringList titles;
        for (const auto& s : bar->view()->suggestions())
            titles << s.title;
        QCOMPARE(titles, (QStringList{"item 0", "item 1", "item 2", "item 3", "item 4", "item 5", "item 6"}));
        // The index counts from 0. Picking closes the view and puts the title in the bar.
        bar->view()->pick(3);
        QVERIFY(!bar->isViewOpen());
        QCOMPARE(bar->text(), QString("item 3"));
    }

    // The header's pictures and the language menu's flags are compiled in and decode.
    void picturesAndFlagsAreCompiledIn()
    {
        const QImage avatar(":/images/avatar-2.jpg");
        QVERIFY(!avatar.isNull());
        // The picture is square.
        QCOMPARE(avatar.width(), avatar.height());
        QVERIFY(!QImage(":/images/user-bg-pattern.png").isNull());
        for (const char* code : {"en", "ar", "zh-cn", "hi", "es", "bn", "de"}) {
            QSvgRenderer flag(QStringLiteral(":/flags/%1.svg").arg(code));
            QVERIFY2(flag.isValid(), code);
            // The SVG's own size is checked, as it decides the proportions of the flag.
            QCOMPARE(flag.defaultSize(), QSize(60, 40));
            QImage img(60, 40, QImage::Format_ARGB32);
            img.fill(Qt::transparent);
            QPainter p(&img);
            flag.render(&p);
            // The painter is ended before the pixels are read.
            p.end();
            // Rendered without a target rect, the flag is scaled to the whole image, so a pixel
            // next to the corner must be opaque.
            QCOMPARE(img.pixelColor(1, 1).alpha(), 255);  // fills its whole box
        }
    }

    void pageFormatsFollowTheChosenLanguage()
    {
        auto options = appLocalizationOptions();
        // Saving and reading are switched off so that the stored language of an earlier run has no
        // influence.
        options.saveLocale = false;
        options.readSaved = nullptr;
        l10n::Localization localization(std::move(options));
        localization.init("en_US");
        l10n::Localization::setCurrent(&localization);
        QCOMPARE(appFormats().formatSkeleton(QDate(2021, 7, 25), "yMEd"), QString("Sun, 7/25/2021"));
        // The same date and skeleton are formatted again, so the day and month change places
        // through the locale alone.
        localization.setLocale("es");
        QCOMPARE(appFormats().formatSkeleton(QDate(2021, 7, 25), "yMEd"), QString("dom, 25/7/2021"));
        // The localization is a local object, so the global pointer is cleared before it goes out
        // of scope. Formats then fall back to "en".
        l10n::Localization::setCurrent(nullptr);
        QCOMPARE(appFormats().locale(), QString("en"));
    }

private:
    // Squared distance in RGB, strictly below 10 for light and 65 for dark. In light, a difference
    // of 3 in one channel gives 9 and is close; 3 and 1 in two channels give 10 and are not.
    static bool colorsAreCloseForTest(const QColor& a, const QColor& b, bool light)
    {
        const int dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
        return dr * dr + dg * dg + db * db < (light ? 10 : 65);
    }
};

OSTRIVANE_TEST_MAIN(TestSharedWidgets)
#include "test_shared_widgets.moc"
