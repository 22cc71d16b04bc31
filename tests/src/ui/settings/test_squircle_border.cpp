// Squircle borders: exact path points, radius limits, stadium orientation and outline geometry,
// painting of empty cases, and scale / interpolation / equality / text form.
#include "support/test_main.h"

#include "ui/widget/universal/squircle_border.h"

#include <QImage>
#include <QPainter>

#include <cmath>

using namespace ostrivane;

namespace {

// Tolerance for coordinates computed from the same constants as the border; checks at larger radii
// pass 1e-6 instead.
constexpr double kTol = 1e-7;

// End point of every command, in order.
QList<QPointF> commandEnds(const PathCommands& commands)
{
    // A cubic holds two control points and then its end, so the end is at index 2; the other kinds
    // keep theirs at index 0. One entry is added per command, so an index into the result is also
    // an index into the commands.
    QList<QPointF> out;
    for (const PathCommand& c : commands) out << (c.kind == PathCommand::Kind::cubic ? c.points[2] : c.points[0]);
    return out;
}

// Compares the axes separately and strictly: a difference equal to the tolerance already fails.
bool near(const QPointF& a, const QPointF& b, double tol = kTol)
{
    return std::abs(a.x() - b.x()) < tol && std::abs(a.y() - b.y()) < tol;
}

} // namespace

class TestSquircleBorder : public QObject {
    Q_OBJECT

private slots:
    void squirclePoints_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("r"); // expected corner unit after the limit
        // limit = m / (2(1 - m/200) + 3.0573 m/200)
        QTest::newRow("200x90 r12") << QRectF(0, 0, 200, 90) << 12.0 << 12.0;
        // m is the shorter side. For 90: 2(1 - 0.45) + 3.0573 * 0.45 = 1.1 + 1.375785 = 2.475785,
        // so a radius of 1000 is cut to about 36.35. The 12 of the row above is below that and
        // stays.
        QTest::newRow("200x90 r1000 -> limit") << QRectF(0, 0, 200, 90) << 1000.0 << 90.0 / 2.475785;
        // m / 200 is 2 here and is not capped at 1: 2(1 - 2) + 3.0573 * 2 = 4.1146, which gives
        // about 97.2.
        QTest::newRow("400x400 r1000, divisor keeps growing") << QRectF(0, 0, 400, 400) << 1000.0 << 400.0 / 4.1146;
        QTest::newRow("100x100 r1000") << QRectF(0, 0, 100, 100) << 1000.0 << 100.0 / 2.528650;
        QTest::newRow("negative radius acts as 0") << QRectF(0, 0, 200, 90) << -5.0 << 0.0;
        QTest::newRow("offset rect") << QRectF(10, 20, 200, 90) << 12.0 << 12.0;
    }

    void squirclePoints()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, radius);
        QFETCH(double, r);
        const SquircleBorder border(radius);
        const QPainterPath p = border.outerPath(rect);
        const double L = rect.left(), T = rect.top(), R = rect.right(), B = rect.bottom();
        const QList<QPointF> ends = commandEnds(border.commands(rect));
        // One move and then five commands per corner. This check has to come first, since the
        // indices below reach up to 20.
        QCOMPARE(ends.size(), 21);
        // The coefficients ending in 483 and 471 are not interchangeable: at r = 12 they put a
        // point 1.44e-6 apart, which is more than the tolerance. Indices 1, 6, 11 and 16 are the
        // ends of the straight sides, and 20 returns to the start.
        QVERIFY(near(ends[0], {L + 1.52866483 * r, T}, 1e-6));
        QVERIFY(near(ends[1], {R - 1.52866471 * r, T}, 1e-6));
        QVERIFY(near(ends[3], {R - 0.63149399 * r, T + 0.074911 * r}, 1e-6));
        QVERIFY(near(ends[6], {R, B - 1.52866471 * r}, 1e-6));
        QVERIFY(near(ends[11], {L + 1.52866483 * r, B}, 1e-6));
        QVERIFY(near(ends[16], {L, T + 1.52866471 * r}, 1e-6));
        QVERIFY(near(ends[20], {L + 1.52866483 * r, T}, 1e-6));
        QCOMPARE(p.fillRule(), Qt::WindingFill);
        QVERIFY(p.contains(rect.center()));
        // With no radius the corner curves collapse, so all the end points lie on the rect's
        // corners and a point half a pixel inside the top left is covered. With radius 12 the same
        // point is outside, as squircleFirstPointsAreExact checks.
        if (r == 0.0) {
            for (const QPointF& pt : ends)
                QVERIFY(near(pt, rect.topLeft()) || near(pt, rect.topRight()) || near(pt, rect.bottomLeft())
                        || near(pt, rect.bottomRight()));
            QVERIFY(p.contains(rect.topLeft() + QPointF(0.5, 0.5)));
        }
    }

    void squircleFirstPointsAreExact()
    {
        const SquircleBorder border(12);
        const QPainterPath p = border.outerPath(QRectF(0, 0, 200, 90));
        const PathCommands commands = border.commands(QRectF(0, 0, 200, 90));
        const QList<QPointF> ends = commandEnds(commands);
        // 12 * 1.52866483 = 18.34397796 from the left, and 200 - 12 * 1.52866471 = 181.65602348 on
        // the right.
        QVERIFY(near(ends[0], {18.34397796, 0}, 1e-8));
        QVERIFY(near(ends[1], {181.65602348, 0}, 1e-8));
        // The first cubic's control points, verbatim.
        QVERIFY(commands[2].kind == PathCommand::Kind::cubic);
        QVERIFY(near(commands[2].points[0], {200 - 1.08849323 * 12, 0}));
        QVERIFY(near(commands[2].points[1], {200 - 0.86840689 * 12, 0}));
        QVERIFY(near(commands[2].points[2], {200 - 0.66993427 * 12, 0.065496 * 12}));
        // The curves have to reach the four sides without bulging past them.
        const QRectF b = p.boundingRect();
        QVERIFY(near(b.topLeft(), {0, 0}, 1e-6) && near(b.bottomRight(), {200, 90}, 1e-6));
        QVERIFY(!p.contains(QPointF(0.5, 0.5)));
        QVERIFY(p.contains(QPointF(100, 45)));
    }

    void emptyOrInvertedRectsGiveAnEmptyPath_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("zero width") << QRectF(0, 0, 0, 50);
        QTest::newRow("zero height") << QRectF(0, 0, 50, 0);
        // The limit's divisor equals 2 + 1.0573 m / 200, which vanishes near m = -378.3, so the
        // limit formula has no usable value for this rect.
        QTest::newRow("inverted, where the divisor would reach 0") << QRectF(0, 0, -378.3, -378.3);
        // One negative side is enough, although the height is positive.
        QTest::newRow("negative") << QRectF(10, 10, -20, 30);
    }

    void emptyOrInvertedRectsGiveAnEmptyPath()
    {
        QFETCH(QRectF, rect);
        QVERIFY(SquircleBorder(12).outerPath(rect).isEmpty());
        QVERIFY(SquircleBorder(12).commands(rect).empty());
        QVERIFY(SquircleStadiumBorder().outerPath(rect).isEmpty());
    }

    void stadiumGeometry_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("sideWidth");
        QTest::addColumn<QRectF>("pathRect"); // L, T, W, H the path is built in
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QPointF>("firstPoint");
        // Corner unit per pixel of the path's short side: a height of 90 gives r of about 29.44.
        const double u = 0.32708599090700946;
        QTest::newRow("200x90 no side") << QRectF(0, 0, 200, 90) << 0.0 << QRectF(0, 0, 200, 90) << 90 * u << true
                                        << QPointF(2.00593972 * 90 * u, 0);
        // The vertical path starts at the middle of the top edge, x = 90 / 2, where the horizontal
        // one starts near the left end.
        QTest::newRow("90x200 portrait takes the vertical path")
            << QRectF(0, 0, 90, 200) << 0.0 << QRectF(0, 0, 90, 200) << 90 * u << false << QPointF(45, 0);
        // The path runs along the middle of the stroke, so the inset is half the side width:
        // 200x90 becomes 196x86 at (2, 2), and r follows the reduced height.
        QTest::newRow("side 4 deflates by 2") << QRectF(0, 0, 200, 90) << 4.0 << QRectF(2, 2, 196, 86) << 86 * u << true
                                              << QPointF(2 + 2.00593972 * 86 * u, 2);
        // The width is cut from 100 to 45, half of 90. Half of that, 22.5, comes off each edge and
        // leaves 155x45.
        QTest::newRow("side 100 is limited to half the short side")
            << QRectF(0, 0, 200, 90) << 100.0 << QRectF(22.5, 22.5, 155, 45) << 45 * u << true
            << QPointF(22.5 + 2.00593972 * 45 * u, 22.5);
        // A square becomes a landscape capsule: H = W * 0.6729...
        const double h = 100 * 0.6729140090929906;
        // h is about 67.29 and the capsule is centred vertically, so its top is at 50 - 33.65 =
        // 16.35 and the square is not filled.
        QTest::newRow("square becomes landscape") << QRectF(0, 0, 100, 100) << 0.0 << QRectF(0, 50 - h / 2, 100, h) << h * u
                                                  << true << QPointF(2.00593972 * h * u, 50 - h / 2);
    }

    void stadiumGeometry()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, sideWidth);
        QFETCH(QRectF, pathRect);
        QFETCH(double, r);
        QFETCH(bool, horizontal);
        QFETCH(QPointF, firstPoint);
        BorderSide side;
        side.width = sideWidth;
        // A width of 0 also switches the style to none, so these rows describe a border with no
        // side at all.
        side.style = sideWidth > 0 ? BorderSide::Style::solid : BorderSide::Style::none;
        const SquircleStadiumBorder border(side);
        const QPainterPath p = border.outerPath(rect);
        const QList<QPointF> ends = commandEnds(border.commands(rect));
        // One command more than the plain squircle has, in both orientations.
        QCOMPARE(ends.size(), 22);
        QVERIFY(near(ends[0], firstPoint, 1e-6));
        const double L = pathRect.left(), T = pathRect.top(), R = pathRect.right(), B = pathRect.bottom();
        const double CY = pathRect.center().y();
        // The two orientations start at different places, so the same index means a different
        // point in each. In both, the last command ends where the path began.
        if (horizontal) {
            QVERIFY(near(ends[1], {R - 1.52866483 * r, T}, 1e-6));
            QVERIFY(near(ends[6], {R, CY}, 1e-6));
            QVERIFY(near(ends[10], {R - 2.30815363 * r, B}, 1e-6));
            QVERIFY(near(ends[21], {L + 2.00593972 * r, T}, 1e-6));
        } else {
            QVERIFY(near(ends[3], {R - 1.45223153 * r, T}, 1e-6));
            QVERIFY(near(ends[6], {R, B - 1.52866483 * r}, 1e-6));
            QVERIFY(near(ends[21], {pathRect.center().x(), T}, 1e-6));
        }
        const QRectF b = p.boundingRect();
        QVERIFY(std::abs(b.left() - L) < 1e-5 && std::abs(b.right() - R) < 1e-5);
        QVERIFY(std::abs(b.top() - T) < 1e-5 && std::abs(b.bottom() - B) < 1e-5);
    }

    void stadiumInnerPathIsTheOuterPathOfTheRectDeflatedBySide()
    {
        BorderSide side;
        side.width = 4;
        side.style = BorderSide::Style::solid;
        const SquircleStadiumBorder b(side);
        const QRectF rect(0, 0, 200, 90);
        // The side is counted twice: 4 comes off for the inner rect, and outerPath then takes its
        // own half, 2. Both paths are therefore built in a 188x78 rect at (6, 6).
        QCOMPARE(b.innerPath(rect), b.outerPath(rect.adjusted(4, 4, -4, -4)));
    }

    void stadiumPaintDrawsNothingForEmptyCases_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("solid");
        QTest::addColumn<bool>("paints");
        // The empty rect lies inside the image, so a stray pixel would be seen by the scan.
        QTest::newRow("empty rect") << QRectF(20, 20, 0, 40) << 4.0 << true << false;
        QTest::newRow("style none") << QRectF(0, 0, 200, 90) << 4.0 << false << false;
        QTest::newRow("width 0") << QRectF(0, 0, 200, 90) << 0.0 << true << false;
        QTest::newRow("solid side 4") << QRectF(0, 0, 200, 90) << 4.0 << true << true;
    }

    void stadiumPaintDrawsNothingForEmptyCases()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, width);
        QFETCH(bool, solid);
        QFETCH(bool, paints);
        BorderSide side;
        side.color = Qt::red;
        side.width = width;
        side.style = solid ? BorderSide::Style::solid : BorderSide::Style::none;
        QImage img(200, 90, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image's pixels are read.
            QPainter p(&img);
            SquircleStadiumBorder(side).paint(p, rect);
        }
        bool any = false;
        for (int y = 0; y < img.height() && !any; ++y)
            for (int x = 0; x < img.width() && !any; ++x) any = qAlpha(img.pixel(x, y)) != 0;
        QCOMPARE(any, paints);
        if (paints) {
            // The stroke's outer edge touches the long sides; the centre stays clear.
            QVERIFY(qAlpha(img.pixel(100, 0)) > 0);
            // The 4 pixel stroke covers y from 0 to 4 along the top and from 86 to 90 along the
            // bottom, so 89 is the last painted row.
            QVERIFY(qAlpha(img.pixel(100, 89)) > 0);
            QCOMPARE(qAlpha(img.pixel(100, 45)), 0);
        }
    }

    void scaleLerpEqualityAndText()
    {
        const SquircleBorder b12(12);
        QVERIFY(b12 == SquircleBorder(12));
        QVERIFY(b12 != SquircleBorder(13));
        // Compared in both directions, since each class has its own idea of equality and must
        // reject the other type.
        QVERIFY(b12 != SquircleStadiumBorder());
        QVERIFY(SquircleStadiumBorder() != b12);
        QVERIFY(SquircleStadiumBorder() == SquircleStadiumBorder());

        // NaN stands for a null result or another border type, so a wrong type fails the
        // comparison with the expected radius.
        auto radiusOf = [](const ShapeBorderPtr& p) {
            auto s = std::dynamic_pointer_cast<const SquircleBorder>(p);
            return s ? s->radius() : std::nan("");
        };
        QCOMPARE(radiusOf(b12.scale(0.5)), 6.0);
        const SquircleBorder b0(0), b20(20);
        // lerpFrom goes from the argument to this border and lerpTo from this border to the
        // argument: 0 + (20 - 0) * 0.25 = 5 both times.
        QCOMPARE(radiusOf(b20.lerpFrom(&b0, 0.25)), 5.0);
        QCOMPARE(radiusOf(b0.lerpTo(&b20, 0.25)), 5.0);
        // A null partner counts as radius 0: coming from it gives 12 * 0.25 = 3, going to it gives
        // 12 * 0.75 = 9.
        QCOMPARE(radiusOf(b12.lerpFrom(nullptr, 0.25)), 3.0);
        QCOMPARE(radiusOf(b12.lerpTo(nullptr, 0.25)), 9.0);
        const SquircleStadiumBorder stadium;
        // Squircle and stadium do not blend into each other; the result is a null pointer.
        QVERIFY(!b12.lerpFrom(&stadium, 0.5));
        QVERIFY(!b12.lerpTo(&stadium, 0.5));
        QVERIFY(!stadium.lerpFrom(&b12, 0.5));

        BorderSide side;
        side.width = 4;
        side.style = BorderSide::Style::solid;
        auto scaled = std::dynamic_pointer_cast<const SquircleStadiumBorder>(SquircleStadiumBorder(side).scale(0.5));
        QVERIFY(scaled);
        QCOMPARE(scaled->side().width, 2.0);
        BorderSide wide = side;
        wide.width = 8;
        const SquircleStadiumBorder narrow(side);
        // The widths blend from 4 to 8, so halfway is 6.
        auto mid = std::dynamic_pointer_cast<const SquircleStadiumBorder>(SquircleStadiumBorder(wide).lerpFrom(&narrow, 0.5));
        QVERIFY(mid);
        QCOMPARE(mid->side().width, 6.0);

        // A whole radius keeps one decimal in the text.
        QCOMPARE(b12.toString(), QStringLiteral("SquircleBorder(12.0)"));
        QCOMPARE(SquircleBorder(1.5).toString(), QStringLiteral("SquircleBorder(1.5)"));
        QCOMPARE(stadium.toString(), QStringLiteral("SquircleStadiumBorder(BorderSide.none)"));
    }
};

OSTRIVANE_TEST_MAIN(TestSquircleBorder)
#include "test_squircle_border.moc"
