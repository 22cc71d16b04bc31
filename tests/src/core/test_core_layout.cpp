/*
 * Checks the small layout, colour and text helpers at the exact values where their answers change.
 * The width, colour and padding tests are tables of rows, with neighbouring rows on either side of
 * a limit, so a shifted limit or a wrong comparison sign fails one named row. The AppResponsive
 * test works on a shown window instead, since its choice follows the live window width. The tests
 * share no state and do not depend on their order.
 */
#include "support/test_main.h"

#include "core/app_const.h"
#include "core/app_responsive.h"
#include "core/colors_are_close.h"
#include "core/decorator_default.h"
#include "core/screen_type.h"

#include <QLabel>
#include <QTest>

using namespace ostrivane;
using scheme::QuilloInputBorderType;

// Lets Qt Test store ScreenType in a data column and fetch it again. The macro has to stand
// outside any namespace and before its first use.
Q_DECLARE_METATYPE(ScreenType)

class TestCoreLayout : public QObject {
    Q_OBJECT

private slots:
    void screenTypeAtEveryThreshold_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<ScreenType>("expected");
        QTest::newRow("0") << 0.0 << ScreenType::mobile;
        QTest::newRow("599.9") << 599.9 << ScreenType::mobile;
        // Each limit belongs to the wider type: 599.9 is still mobile and 600 is tablet, 999.9 is
        // still tablet and 1000 is desktop.
        QTest::newRow("600") << 600.0 << ScreenType::tablet;
        QTest::newRow("999.9") << 999.9 << ScreenType::tablet;
        QTest::newRow("1000") << 1000.0 << ScreenType::desktop;
    }
    void screenTypeAtEveryThreshold()
    {
        QFETCH(double, width);
        QFETCH(ScreenType, expected);
        QCOMPARE(screenTypeForWidth(width), expected);
    }

    void pagePaddingAtEveryThreshold_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("expected");
        // Padding is 8 below 600, 12 from 600, 18 from 1700 and 24 from 2800. Spelling out
        // std::pair in the first element fixes the type for the others, which are bare braces.
        for (auto [w, p] : {std::pair{599.0, 8.0}, {600.0, 12.0}, {1699.0, 12.0}, {1700.0, 18.0},
                            {2799.0, 18.0}, {2800.0, 24.0}})
            QTest::addRow("%g", w) << w << p;
    }
    void pagePaddingAtEveryThreshold()
    {
        QFETCH(double, width);
        QFETCH(double, expected);
        QCOMPARE(responsivePagePadding(width), expected);
    }

    void appResponsiveFollowsTheWindowWidth()
    {
        QWidget window;
        auto* mobile = new QLabel(QStringLiteral("mobile"));
        auto* desktop = new QLabel(QStringLiteral("desktop"));
        auto* responsive = new AppResponsive(mobile, desktop, &window);
        // The child follows the window even when the view itself is narrow.
        responsive->setGeometry(0, 0, 300, 200);
        // The limit here is 1100, not the 1000 of ScreenType: 1100 shows the desktop child and
        // 1099 the mobile one. The view itself is only 300 wide, so its own width would give
        // mobile both times.
        window.resize(1100, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(responsive->current(), desktop);
        QVERIFY(AppResponsive::isDesktop(responsive));
        window.resize(1099, 600);
        // A resize may reach the view only through the event loop, so this check keeps trying for
        // a while.
        QTRY_COMPARE(responsive->current(), mobile);
        QVERIFY(!AppResponsive::isDesktop(responsive));
    }

    void colorsAreClose_data()
    {
        QTest::addColumn<QRgb>("a");
        QTest::addColumn<QRgb>("b");
        QTest::addColumn<bool>("light");
        QTest::addColumn<bool>("dark");
        QTest::newRow("equal") << 0xFF6750A4u << 0xFF6750A4u << true << true;
        // The row names give the sum of the squared channel differences. A 9 is close in both
        // modes, 3*3 + 1*1 = 10 is close only in dark, and 8*8 + 1*1 = 65 in neither. The light
        // limit thus lies between 9 and 10, and the dark one between 10 and 65.
        QTest::newRow("(3,0,0) = 9") << 0xFF102030u << 0xFF132030u << true << true;
        QTest::newRow("(3,1,0) = 10") << 0xFF102030u << 0xFF132130u << false << true;
        QTest::newRow("(8,0,1) = 65") << 0xFF102030u << 0xFF182031u << false << false;
        QTest::newRow("alpha ignored") << 0x00102030u << 0xFF102030u << true << true;
    }
    void colorsAreClose()
    {
        QFETCH(QRgb, a);
        QFETCH(QRgb, b);
        QFETCH(bool, light);
        QFETCH(bool, dark);
        // The namespace is needed because this test method has the same name as the function and
        // would hide it.
        QCOMPARE(ostrivane::colorsAreClose(a, b, true), light);
        QCOMPARE(ostrivane::colorsAreClose(a, b, false), dark);
        // Swapping the two colours must not change the answer.
        QCOMPARE(ostrivane::colorsAreClose(b, a, true), light);
    }

    void decoratorPaddings_data()
    {
        // The border type travels as a plain int and is cast back in the test, so the enum needs
        // no metatype declaration.
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("dense");
        QTest::addColumn<bool>("m3");
        QTest::addColumn<QList<int>>("expected"); // start, top, end, bottom
        const int outline = int(QuilloInputBorderType::outline);
        const int underline = int(QuilloInputBorderType::underline);
        // In the outline rows, dense takes 4 off top and bottom, and M2 adds 4 to both compared
        // with M3. From 20 and 12, dense M3 therefore gives 16 and 8, while M2 gives 24 and 16.
        // The top stays 8 larger than the bottom.
        QTest::newRow("outline dense M3") << outline << true << true << true << QList<int>{12, 16, 12, 8};
        QTest::newRow("outline dense M2") << outline << false << true << false << QList<int>{12, 20, 12, 12};
        QTest::newRow("outline M3") << outline << true << false << true << QList<int>{12, 20, 12, 12};
        QTest::newRow("outline M2") << outline << true << false << false << QList<int>{12, 24, 12, 16};
        QTest::newRow("underline filled dense M3") << underline << true << true << true << QList<int>{12, 4, 12, 4};
        QTest::newRow("underline filled dense M2") << underline << true << true << false << QList<int>{12, 8, 12, 8};
        // Without a fill, the underline style has no padding at the start and end.
        QTest::newRow("underline unfilled M3") << underline << false << false << true << QList<int>{0, 8, 0, 8};
        QTest::newRow("underline unfilled M2") << underline << false << false << false << QList<int>{0, 12, 0, 12};
    }
    void decoratorPaddings()
    {
        QFETCH(int, border);
        QFETCH(bool, filled);
        QFETCH(bool, dense);
        QFETCH(bool, m3);
        QFETCH(QList<int>, expected);
        const DecoratorInput in{QuilloInputBorderType(border), filled, dense, m3};
        const DecoratorDefault sides[] = {DecoratorDefault::start, DecoratorDefault::top, DecoratorDefault::end,
                                          DecoratorDefault::bottom};
        // The index serves three purposes: the position in the sides array, the number that side()
        // must return, and the position in the expected list. All three use the order start, top,
        // end, bottom.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(int(sides[i].side()), i);
            QCOMPARE(sides[i].padding(in), double(expected[i]));
            QCOMPARE(sides[i].asLabel(in), QString::number(expected[i]) + QStringLiteral(" dp"));
        }
    }

    void textThemeWeights()
    {
        const AppTextTheme t = AppConst::textTheme();
        QCOMPARE(AppConst::font(), QStringLiteral("Noto Sans"));
        // The fifteen styles split into ten of weight 400 and five of weight 500. titleLarge
        // belongs to the lighter group, unlike the two smaller titles.
        for (const AppTextStyle* s : {&t.displayLarge, &t.displayMedium, &t.displaySmall, &t.headlineLarge,
                                      &t.headlineMedium, &t.headlineSmall, &t.titleLarge, &t.bodyLarge,
                                      &t.bodyMedium, &t.bodySmall})
            QCOMPARE(*s, (AppTextStyle{AppConst::font(), 400}));
        for (const AppTextStyle* s : {&t.titleMedium, &t.titleSmall, &t.labelLarge, &t.labelMedium, &t.labelSmall})
            QCOMPARE(*s, (AppTextStyle{AppConst::font(), 500}));
    }
};

OSTRIVANE_TEST_MAIN(TestCoreLayout)
#include "test_core_layout.moc"
