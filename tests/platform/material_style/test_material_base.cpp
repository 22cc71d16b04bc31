// The shared base of the painted components: icons, ink, state layers, elevation, the fade.
#include "support/test_main.h"

#include <material/elevation_painter.h>
#include <material/ink_ripple.h>
#include <material/material_icons.h>
#include <material/state_layer.h>
#include <material/theme_fade.h>

#include <motion/motion.h>

#include <QImage>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

using namespace material;

// Registers the type with Qt's meta-object system so the state-layer test can use InteractionState
// as a data column and read it back with QFETCH. The macro has to stand at global scope, outside
// any namespace.
Q_DECLARE_METATYPE(material::InteractionState)

namespace {

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A QImage built from a size and format starts with undefined pixels, so without this fill the
    // alpha checks would read garbage.
    img.fill(Qt::transparent);
    return img;
}

// Alpha summed over columns [x0, x1).
long alphaMass(const QImage& img, int x0, int x1)
{
    long sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x0; x < x1; ++x)
            sum += qAlpha(img.pixel(x, y));
    return sum;
}

// Scope guard for tests that need real animations. A failed QVERIFY returns from the test function
// early, and the destructor still switches animations off then, so later tests are not affected.
// It sets them to false rather than restoring the earlier value, so an inner guard would end the
// effect of an outer one.
struct AnimationsOn {
    AnimationsOn() { motion::setAnimationsEnabled(true); }
    ~AnimationsOn() { motion::setAnimationsEnabled(false); }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// rows for the slot of the same name, which then runs once per row. A failed check ends only the
// current function or row.
class TestMaterialBase : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. When the variable is unset or empty no font is loaded
    // here, and the tests that need glyphs skip themselves if fontAvailable() says there is none.
    void initTestCase()
    {
        const QString out = qEnvironmentVariable("OSTRIVANE_OUT_DIR");
        if (!out.isEmpty())
            MaterialIcons::loadFontFrom(out + QStringLiteral("/fonts"));
    }

    void iconsPaintFontGlyphsAndOwnDrawingsInTheGivenColour_data()
    {
        QTest::addColumn<QString>("name");
        // Tells whether the name must be served by a drawing of the library's own. Rows with true
        // do not depend on the font and run without it.
        QTest::addColumn<bool>("drawing");
        QTest::newRow("font glyph") << "home" << false;
        QTest::newRow("own outlined drawing") << "home_outlined" << true;
        QTest::newRow("font's own outline form") << "star_outlined" << false;
        QTest::newRow("own open-lock drawing") << "lock_open_outlined" << true;
        QTest::newRow("own camera drawing") << "camera_alt_outlined" << true;
        QTest::newRow("own moon drawing") << "bedtime_outlined" << true;
        QTest::newRow("own sun drawing") << "wb_sunny_outlined" << true;
        QTest::newRow("rounded name, filled glyph") << "camera_outdoor_rounded" << false;
    }
    void iconsPaintFontGlyphsAndOwnDrawingsInTheGivenColour()
    {
        QFETCH(QString, name);
        QFETCH(bool, drawing);
        // Checked ahead of the skip, so which names count as drawings is tested even when the font
        // is absent.
        QCOMPARE(MaterialIcons::hasDrawing(name), drawing);
        if (!drawing && !MaterialIcons::fontAvailable())
            QSKIP("icon font not in the build tree");
        QVERIFY(MaterialIcons::hasIcon(name));
        const QImage img = MaterialIcons::pixmap(name, 24, QColor(0x12, 0x34, 0xCD)).toImage();
        int strong = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Only opaque pixels are compared, because premultiplied storage rounds the colour
                // of faint edge pixels. At alpha 10, red 18 is stored as 18 * 10 / 255, about 1,
                // and reads back as roughly 25.
                if (c.alpha() == 255) {
                    ++strong;
                    QCOMPARE(c.rgb(), QColor(0x12, 0x34, 0xCD).rgb());
                }
            }
        // Without this an empty image would pass, since the colour check in the loop would never
        // have run.
        QVERIFY2(strong > 20, qPrintable(QString::number(strong)));
    }

    // A style-suffixed name the font lacks paints exactly what its fallback paints.
    void styledNamesFallBackToTheFontsForms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("paintsAs");
        QTest::newRow("outlined to _outline") << "lock_outlined" << "lock_outline";
        QTest::newRow("rounded to the base glyph") << "camera_outdoor_rounded" << "camera_outdoor";
        QTest::newRow("rounded to the same form as outlined") << "star_rounded" << "star_outlined";
    }
    void styledNamesFallBackToTheFontsForms()
    {
        QFETCH(QString, name);
        QFETCH(QString, paintsAs);
        if (!MaterialIcons::fontAvailable())
            QSKIP("icon font not in the build tree");
        // If the fallback name were unknown too, both pixmaps could be blank and the comparison
        // below would prove nothing.
        QVERIFY(MaterialIcons::hasIcon(paintsAs));
        QCOMPARE(MaterialIcons::pixmap(name, 24, Qt::black).toImage(), MaterialIcons::pixmap(paintsAs, 24, Qt::black).toImage());
    }

    // The light/dark switch's moon and sun are drawn as outlines: hollow where the glyphs are solid.
    void moonAndSunOutlinesAreHollow()
    {
        // The point beside each name is a pixel of the 48 pixel image that lies inside the
        // outline; (24, 24) is the centre of the sun. The first entry spells out std::pair so that
        // the list's element type can be deduced, and the second then converts to it.
        for (const auto& [name, inside] : {std::pair{"bedtime_outlined", QPoint(17, 31)}, {"wb_sunny_outlined", QPoint(24, 24)}}) {
            const QImage img = MaterialIcons::pixmap(QString::fromLatin1(name), 48, Qt::black).toImage();
            QCOMPARE(img.pixelColor(inside).alpha(), 0);
            // A blank image would also be clear at the chosen point, so some ink has to exist
            // elsewhere.
            QVERIFY2(alphaMass(img, 0, img.width()) > 0, name);
        }
    }

    void unknownIconsPaintNothing()
    {
        QVERIFY(!MaterialIcons::hasIcon(u"no_such_icon_name"));
        const QImage img = MaterialIcons::pixmap(u"no_such_icon_name", 24, Qt::black).toImage();
        // This also holds for a null image: its height is 0, so alphaMass has nothing to add and
        // returns 0.
        QCOMPARE(alphaMass(img, 0, img.width()), 0L);
    }

    void directionIconsMirrorWhenAsked()
    {
        if (!MaterialIcons::fontAvailable())
            QSKIP("icon font not in the build tree");
        QVERIFY(MaterialIcons::mirrorsInRtl(u"arrow_back"));
        // The query only reports which names are directional. In the painting below, it is the
        // last argument of paint() that asks for the mirrored form.
        QVERIFY(!MaterialIcons::mirrorsInRtl(u"home"));
        QImage ltr = canvas(48, 48), rtl = canvas(48, 48);
        {
            // The inner scope destroys the painter, which finishes the drawing before the image is
            // read.
            QPainter p(&ltr);
            MaterialIcons::paint(&p, QRectF(0, 0, 48, 48), u"arrow_back_ios", Qt::black);
        }
        {
            QPainter p(&rtl);
            MaterialIcons::paint(&p, QRectF(0, 0, 48, 48), u"arrow_back_ios", Qt::black, true);
        }
        // The arrow has more ink on the side it points to, so comparing the halves on either side
        // of column 24 shows its direction without fixing exact pixels. Mirroring has to swap the
        // heavier half.
        QVERIFY(alphaMass(ltr, 0, 24) > alphaMass(ltr, 24, 48));
        QVERIFY(alphaMass(rtl, 24, 48) > alphaMass(rtl, 0, 24));
    }

    void disabledIconsUseTheDisabledContentOpacity()
    {
        if (!MaterialIcons::fontAvailable())
            QSKIP("icon font not in the build tree");
        const QIcon icon = MaterialIcons::icon(QStringLiteral("home"), Qt::black);
        const QImage img = icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
        int maxAlpha = 0;
        // Antialiased edges can only be fainter than the solid inside of the glyph, so the highest
        // alpha found is the opacity the icon was painted with.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                maxAlpha = std::max(maxAlpha, qAlpha(img.pixel(x, y)));
        QCOMPARE(maxAlpha, qRound(255 * stateopacity::disabledContent));
    }

    void stateLayerTakesTheStrongestStateAndNoneWhenDisabled_data()
    {
        QTest::addColumn<InteractionState>("state");
        QTest::addColumn<double>("opacity");
        // The states do not add up: hover with press gives 0.10, not 0.08 + 0.10. Drag beats press
        // with 0.16, and disabled forces 0 whatever else is set. The numbers are written out so
        // that a changed constant shows up as a failure.
        QTest::newRow("rest") << InteractionState{} << 0.0;
        QTest::newRow("hover") << InteractionState{.hovered = true} << 0.08;
        QTest::newRow("focus over hover") << InteractionState{.hovered = true, .focused = true} << 0.10;
        QTest::newRow("press") << InteractionState{.hovered = true, .pressed = true} << 0.10;
        QTest::newRow("drag") << InteractionState{.pressed = true, .dragged = true} << 0.16;
        QTest::newRow("disabled") << InteractionState{.hovered = true, .pressed = true, .disabled = true} << 0.0;
    }
    void stateLayerTakesTheStrongestStateAndNoneWhenDisabled()
    {
        QFETCH(InteractionState, state);
        QFETCH(double, opacity);
        QCOMPARE(StateLayer::opacity(state), opacity);
    }

    void rippleIsClippedToTheShapeAndGoesAfterRelease()
    {
        QWidget host;
        host.resize(100, 40);
        InkRipple ink(&host);
        // The press is near the left end, 80 pixels from the point (90, 20) sampled later, so ink
        // found there must have spread across the shape.
        ink.press(QPointF(10, 20), QRectF(0, 0, 100, 40));
        QCOMPARE(ink.waveCount(), 1);

        QPainterPath clip;
        // A radius of 20 on a height of 40 makes a pill. The corner pixel (0, 0) lies outside it
        // although it is inside the rectangle given to press().
        clip.addRoundedRect(QRectF(0, 0, 100, 40), 20, 20);
        QImage img = canvas(100, 40);
        {
            QPainter p(&img);
            ink.paint(&p, clip, Qt::black);
        }
        // Animations are off, so the ink already covers the whole shape, and only the shape.
        QCOMPARE(qAlpha(img.pixel(90, 20)), qRound(255 * stateopacity::press));
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);

        ink.release();
        // With animations off the wave has to be gone as soon as release() returns; no events are
        // processed in between.
        QVERIFY(!ink.isActive());
    }

    void splashKindNoneShowsNoInk()
    {
        QWidget host;
        InkRipple ink(&host);
        // The kind is set before the press, so the press itself must start no wave.
        ink.setKind(InkSplash::none);
        ink.press(QPointF(5, 5), QRectF(0, 0, 10, 10));
        QVERIFY(!ink.isActive());
    }

    void rippleGrowsAndFadesWhenAnimated()
    {
        // Must come before the press, as with animations off a released wave vanishes at once and
        // the first check below would fail.
        AnimationsOn on;
        QWidget host;
        InkRipple ink(&host);
        ink.press(QPointF(0, 0), QRectF(0, 0, 50, 50));
        ink.release();
        QVERIFY(ink.isActive());  // a quick tap still shows its ink
        // The macro keeps the event loop running so the animation can advance. The 2000 ms are an
        // upper limit, not the expected duration.
        QTRY_VERIFY_WITH_TIMEOUT(!ink.isActive(), 2000);
    }

    void trackerActivatesOnAReleaseInsideOrTheActivationKey()
    {
        QWidget w;
        w.resize(100, 40);
        w.setFocusPolicy(Qt::StrongFocus);
        // Declared after the widget, so it is destroyed first and never outlives the widget it was
        // given.
        InteractionTracker tracker(&w);
        int activations = 0;
        connect(&tracker, &InteractionTracker::activated, [&activations] { ++activations; });

        QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(tracker.state().pressed);
        QVERIFY(tracker.ink()->isActive());
        // The pointer moved by two pixels but is still inside the widget, which counts as a click.
        QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(12, 10));
        QCOMPARE(activations, 1);
        QVERIFY(!tracker.state().pressed);

        QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(10, 10));
        // The widget is 100 wide, so x = 150 is outside and the count stays at 1.
        QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(150, 10));  // dragged off: no activation
        QCOMPARE(activations, 1);

        // The space key goes through the same states as the pointer: pressed while it is down, and
        // one more activation by the time it is up.
        QTest::keyPress(&w, Qt::Key_Space);
        QVERIFY(tracker.state().pressed);
        QTest::keyRelease(&w, Qt::Key_Space);
        QCOMPARE(activations, 2);

        // A press and release that would otherwise activate must now leave the count at 2, and the
        // state layer must vanish as well.
        w.setEnabled(false);
        QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(activations, 2);
        QVERIFY(tracker.state().disabled);
        QCOMPARE(StateLayer::opacity(tracker.state()), 0.0);
    }

    void trackerShowsFocusOnlyWhenItCameFromTheKeyboard()
    {
        QWidget window;
        auto* a = new QWidget(&window);
        auto* b = new QWidget(&window);
        a->setFocusPolicy(Qt::StrongFocus);
        b->setFocusPolicy(Qt::StrongFocus);
        InteractionTracker tracker(b);
        window.show();
        // A widget reports hasFocus() only while its window is active, so the window is activated
        // before focus is handed out.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        b->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(b->hasFocus());
        QVERIFY(tracker.state().focused);
        // Focus has to leave b first: calling setFocus() on a widget that already has it sends no
        // focus event, and the tracker would not see the new reason.
        a->setFocus(Qt::OtherFocusReason);
        b->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(b->hasFocus());
        QVERIFY(!tracker.state().focused);
    }

    // Focus given without a telling reason (a window shown or activated, a popup closed, a
    // plain setFocus()) shows the ring when the keyboard was used last, never after a click,
    // and a pointer press takes such a ring away again.
    void trackerInfersKeyboardFocusFromTheLastInput()
    {
        QWidget window;
        auto* a = new QWidget(&window);
        auto* b = new QWidget(&window);
        // Keeps the default policy of taking no focus, so a click on it is pointer input that
        // leaves the focus where it was.
        auto* inert = new QWidget(&window);
        a->setFocusPolicy(Qt::StrongFocus);
        b->setFocusPolicy(Qt::StrongFocus);
        a->setGeometry(0, 0, 20, 20);
        b->setGeometry(30, 0, 20, 20);
        inert->setGeometry(60, 0, 20, 20);
        InteractionTracker tracker(b);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Goes through a so that b really receives a new focus event. The mouse reason used for a
        // is not a pointer press, so it does not change which input came last. A failed check in
        // here returns only from the lambda; the test is marked as failed but runs on.
        auto refocus = [&](Qt::FocusReason reason) {
            a->setFocus(Qt::MouseFocusReason);
            QTRY_VERIFY(a->hasFocus());
            b->setFocus(reason);
            QTRY_VERIFY(b->hasFocus());
        };
        auto reenter = [&](Qt::FocusReason reason) {  // as when the window comes back to the front
            // The events are sent directly to b, so it keeps the real focus and only the tracker's
            // reaction to the reason is tested. sendEvent() delivers at once and does not take
            // ownership, so local events are fine.
            QFocusEvent out(QEvent::FocusOut, reason), in(QEvent::FocusIn, reason);
            QApplication::sendEvent(b, &out);
            QApplication::sendEvent(b, &in);
        };

        QTest::mouseClick(inert, Qt::LeftButton);
        refocus(Qt::OtherFocusReason);
        QVERIFY2(!tracker.state().focused, "after a click: no ring");
        reenter(Qt::ActiveWindowFocusReason);
        QVERIFY(!tracker.state().focused);

        // Shift counts as keyboard use but moves no focus, so the ring that follows comes from the
        // last input alone.
        QTest::keyClick(a, Qt::Key_Shift);
        refocus(Qt::OtherFocusReason);
        QVERIFY2(tracker.state().focused, "after keyboard use: the ring");
        reenter(Qt::ActiveWindowFocusReason);
        QVERIFY(tracker.state().focused);
        reenter(Qt::PopupFocusReason);
        QVERIFY(tracker.state().focused);
        // The explicit reason wins over the inference: the keyboard is still the last input used
        // here.
        refocus(Qt::MouseFocusReason);
        QVERIFY2(!tracker.state().focused, "a mouse-given focus never shows it");

        QTest::keyClick(a, Qt::Key_Shift);
        refocus(Qt::OtherFocusReason);
        QVERIFY(tracker.state().focused);
        QTest::mouseClick(inert, Qt::LeftButton);
        // Shows that the ring went because of the press and not because b lost the focus.
        QVERIFY(b->hasFocus());
        QVERIFY2(!tracker.state().focused, "a pointer press takes an inferred ring away");

        // A ring that came by Tab stays through a click elsewhere that keeps the focus.
        b->clearFocus();
        // b was focused until just now; without clearing that first, this call would send no event
        // and the Tab reason would be lost.
        b->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(b->hasFocus());
        QTest::mouseClick(inert, Qt::LeftButton);
        QVERIFY(tracker.state().focused);
    }

    void tintOpacityFollowsTheElevationLevels_data()
    {
        QTest::addColumn<double>("elevation");
        QTest::addColumn<double>("opacity");
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("1") << 1.0 << 0.05;
        // Values between levels are interpolated linearly: 2 is halfway between 1 and 3, so (0.05
        // + 0.08) / 2 = 0.065. Below 0 and above 12 the result stays at the end values, and NaN
        // counts as no elevation.
        QTest::newRow("2 between levels") << 2.0 << 0.065;
        QTest::newRow("3") << 3.0 << 0.08;
        QTest::newRow("6") << 6.0 << 0.11;
        QTest::newRow("12") << 12.0 << 0.14;
        QTest::newRow("beyond the last level") << 24.0 << 0.14;
        QTest::newRow("negative") << -3.0 << 0.0;
        QTest::newRow("not a number") << std::nan("") << 0.0;
    }
    void tintOpacityFollowsTheElevationLevels()
    {
        QFETCH(double, elevation);
        QFETCH(double, opacity);
        // An absolute tolerance also works for the rows expecting 0. A NaN result would fail,
        // since comparisons with NaN are false.
        QVERIFY(std::abs(ElevationPainter::tintOpacity(elevation) - opacity) < 1e-9);
    }

    void shadowFallsBelowTheContainerAndIsCachedPerThemeGeneration()
    {
        // The cache is shared by the whole process, so shadows left by other tests would upset the
        // counts below.
        ElevationPainter::clearCache();
        QImage img = canvas(120, 120);
        // After the rectangle come the corner radius 12, the elevation 6, the surface, tint and
        // shadow colours, and the theme generation 7.
        ElevationPainter::Container c{QRectF(30, 30, 60, 40), 12, 6, Qt::white, QColor(0x67, 0x50, 0xA4), Qt::black, 7};
        {
            QPainter p(&img);
            ElevationPainter::paint(&p, c);
        }
        // The container covers rows 30 to 69, so these samples lie just past its bottom and top
        // edges.
        QVERIFY(qAlpha(img.pixel(60, 73)) > qAlpha(img.pixel(60, 27)));  // light comes from above
        QCOMPARE(qAlpha(img.pixel(60, 115)), 0);
        // The container itself is the surface with the tint at 11 %.
        const QColor body = img.pixelColor(60, 50);
        // White with 11 % of this purple gives about (238, 236, 245): red, for example, is 255 -
        // 0.11 * (255 - 103) = 238.3.
        QCOMPARE(body.rgb(), ElevationPainter::tintedSurface(Qt::white, QColor(0x67, 0x50, 0xA4), 6).rgb());
        QVERIFY(body.rgb() != QColor(Qt::white).rgb());

        const int cached = ElevationPainter::cachedShadowCount();
        // With a count of 0 the cache comparisons that follow would hold without testing anything.
        QVERIFY(cached > 0);
        {
            QPainter p(&img);
            c.rect = QRectF(10, 10, 100, 90);  // another size reuses the same nine-patches
            ElevationPainter::paint(&p, c);
        }
        QCOMPARE(ElevationPainter::cachedShadowCount(), cached);
        // A preview's theme paints beside the current one without evicting it; themes long
        // replaced are dropped.
        for (std::uint64_t g = 8; g < 20; ++g) {
            QPainter p(&img);
            c.generation = g;
            ElevationPainter::paint(&p, c);
            c.generation = 7;
            ElevationPainter::paint(&p, c);
        }
        // The loop used twelve new generations besides 7. Keeping them all could take 13 times the
        // first count, so the limit of 6 proves that old ones are dropped.
        QVERIFY(ElevationPainter::cachedShadowCount() <= 6 * cached);
        const int before = ElevationPainter::cachedShadowCount();
        {
            QPainter p(&img);
            c.generation = 7;
            ElevationPainter::paint(&p, c);
        }
        // Had generation 7 been dropped, painting it again would have added entries. It stays
        // because the loop painted it after each new generation.
        QCOMPARE(ElevationPainter::cachedShadowCount(), before);  // still cached

        // A shadow shared from another generation looks exactly like a freshly blurred one.
        auto render = [&c](std::uint64_t generation, bool fresh) {
            // Clearing first forces the shadow to be blurred anew; otherwise the painter may reuse
            // what earlier generations left. The container is captured by reference and keeps the
            // larger rectangle set above.
            if (fresh)
                ElevationPainter::clearCache();
            QImage out = canvas(120, 120);
            QPainter p(&out);
            c.generation = generation;
            ElevationPainter::paint(&p, c);
            return out;
        };
        const QImage blurred = render(30, true);
        QCOMPARE(render(31, false), blurred);
        // Pushes further generations through the cache, so that generation 30, which was blurred
        // first, is long past when 40 is compared with its image.
        for (std::uint64_t g = 32; g < 40; ++g)
            render(g, false);
        QCOMPARE(render(40, false), blurred);
    }

    void flatContainersCastNoShadow()
    {
        QImage img = canvas(60, 60);
        QPainter p(&img);
        ElevationPainter::paintShadow(&p, QRectF(10, 10, 40, 40), 8, 0, Qt::black, 1);
        // Ends the painting explicitly, because the painter is still in scope when the image is
        // read.
        p.end();
        QCOMPARE(alphaMass(img, 0, 60), 0L);
    }

    void transparentTintLeavesTheSurfaceAlone()
    {
        const QColor surface(0xF0, 0xEE, 0xF6);
        const QColor purple(0x67, 0x50, 0xA4);
        QCOMPARE(ElevationPainter::tintedSurface(surface, QColor(Qt::transparent), 6).rgba(), surface.rgba());
        QColor gone = purple;
        // Purple with alpha 0, unlike Qt::transparent, which is black with alpha 0. Both must be
        // ignored, so the alpha has to decide and not the colour channels.
        gone.setAlpha(0);
        QCOMPARE(ElevationPainter::tintedSurface(surface, gone, 12).rgba(), surface.rgba());
        // A half-transparent tint lays over half as much as the opaque one.
        QColor half = purple;
        half.setAlphaF(0.5f);
        const QColor full = ElevationPainter::tintedSurface(surface, purple, 12);
        const QColor mid = ElevationPainter::tintedSurface(surface, half, 12);
        // At elevation 12 the opaque tint takes red from 240 to about 221, and the half tint must
        // land near 230. The tolerance of 0.01 is about 2.5 steps of an 8-bit channel, enough for
        // rounding.
        QVERIFY(std::abs(mid.redF() - (surface.redF() + full.redF()) / 2) < 0.01);
        QVERIFY(std::abs(mid.blueF() - (surface.blueF() + full.blueF()) / 2) < 0.01);
        // A container given a transparent tint paints its plain surface.
        QImage img = canvas(40, 40);
        QPainter p(&img);
        // Radius 0 and a rectangle as large as the canvas make the container fill the image, so
        // the centre pixel shows its surface.
        ElevationPainter::paint(&p, {QRectF(0, 0, 40, 40), 0, 6, surface, QColor(Qt::transparent), QColor(), 3});
        p.end();
        QCOMPARE(QColor(img.pixel(20, 20)).rgb(), surface.rgb());
    }

    // A circle's shadow (radius half the side) is as smooth at the compass points as anywhere
    // else: no seam where the shadow's pieces meet.
    void roundShadowsHaveNoSeams_data()
    {
        QTest::addColumn<double>("side");
        QTest::addColumn<double>("elevation");
        QTest::addColumn<double>("dpr");
        QTest::newRow("fab 56") << 56.0 << 6.0 << 1.0;
        QTest::newRow("small 40") << 40.0 << 6.0 << 1.0;
        QTest::newRow("large 96") << 96.0 << 12.0 << 1.0;
        QTest::newRow("fab 56 hidpi") << 56.0 << 6.0 << 2.0;
        // The radius is 20.75 here, so the edges and the centre do not fall on whole pixels.
        QTest::newRow("odd 41.5") << 41.5 << 3.0 << 1.0;
    }
    void roundShadowsHaveNoSeams()
    {
        QFETCH(double, side);
        QFETCH(double, elevation);
        QFETCH(double, dpr);
        ElevationPainter::clearCache();
        const int size = 200;
        QImage img(int(size * dpr), int(size * dpr), QImage::Format_ARGB32_Premultiplied);
        // The painter now works in logical units while pixel() still counts device pixels, which
        // is why the sample positions below are multiplied by dpr.
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        const QRectF circle(60, 50, side, side);
        {
            QPainter p(&img);
            ElevationPainter::paintShadow(&p, circle, side / 2, elevation, Qt::black, 5);
        }
        // Along a row below the circle and a column beside it, each pixel stays close to the
        // mean of its neighbours: the shadow has no ridge or groove.
        const int cx = int(circle.center().x() * dpr), cy = int(circle.center().y() * dpr);
        // Both lines run 2 logical pixels outside the circle. For side 56 at dpr 1 the centre is
        // (88, 78), the row is 108 and the column 118.
        const int below = int((circle.bottom() + 2) * dpr), beside = int((circle.right() + 2) * dpr);
        int worst = 0;
        for (int d = -int(12 * dpr); d <= int(12 * dpr); ++d) {
            // Twice the pixel minus its two neighbours: 0 on a flat or evenly sloping shadow,
            // large at a ridge or groove. Alphas of 40, 36, 40 give 8, while the limit of 4 allows
            // a pixel to be 2 levels off the mean.
            auto bump = [&](int x, int y, int dx, int dy) {
                return std::abs(2 * qAlpha(img.pixel(x, y)) - qAlpha(img.pixel(x - dx, y - dy))
                                - qAlpha(img.pixel(x + dx, y + dy)));
            };
            worst = std::max(worst, bump(cx + d, below, 1, 0));
            worst = std::max(worst, bump(beside, cy + d, 0, 1));
        }
        // With no shadow at all the bumps would be 0 and the smoothness check would pass, so some
        // shadow must be present.
        QVERIFY2(qAlpha(img.pixel(cx, below)) > 0, "the shadow reaches below the circle");
        QVERIFY2(worst <= 4, qPrintable(QStringLiteral("seam of %1").arg(worst)));
    }

    void themeFadeCoversTheWindowAndRemovesItself()
    {
        QWidget window;
        window.resize(200, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!ThemeFade::run(&window));  // animations off in tests: no fade at all

        AnimationsOn on;
        // QPointer turns null when the overlay is deleted, which is how the last check sees that
        // the fade removed itself.
        QPointer<QWidget> overlay = ThemeFade::run(&window);
        QVERIFY(overlay);
        QCOMPARE(overlay->geometry(), window.rect());
        // The overlay covers the whole window, so it has to let mouse events through for the
        // widgets below to stay usable during the fade.
        QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTRY_VERIFY_WITH_TIMEOUT(!overlay, 2000);
    }

    void themeFadeIsSkippedWhileASliderIsDragged()
    {
        AnimationsOn on;
        QWidget window;
        auto* slider = new QSlider(Qt::Horizontal, &window);
        window.resize(200, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Puts the slider in the state it has during a drag, without any mouse events.
        slider->setSliderDown(true);
        QVERIFY(!ThemeFade::run(&window));
        slider->setSliderDown(false);
        // The same window fades once the slider is up, so it was the drag and not the mere
        // presence of a slider that held the fade back.
        QVERIFY(ThemeFade::run(&window));
    }

    void standardCurveStartsFastAndEndsGently()
    {
        const QEasingCurve c = ThemeFade::standardCurve();
        QCOMPARE(c.valueForProgress(0.0), 0.0);
        QCOMPARE(c.valueForProgress(1.0), 1.0);
        // A linear curve would give 0.5 here; this one must have covered more than 80 % of the way
        // at half time.
        QVERIFY(c.valueForProgress(0.5) > 0.8);
    }
};

OSTRIVANE_TEST_MAIN(TestMaterialBase)
#include "test_material_base.moc"
