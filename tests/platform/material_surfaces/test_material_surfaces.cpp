// Lists, dividers, cards, panels, badges, avatars and text-style lines: their states, keyboard
// paths, accessibility and looks.
#include "support/test_main.h"

#include "platform/material_test_theme.h"

#include <material/components/badge.h>
#include <material/components/card.h>
#include <material/components/checkbox.h>
#include <material/components/circle_avatar.h>
#include <material/components/divider.h>
#include <material/components/expansion_panel_list.h>
#include <material/components/expansion_tile.h>
#include <material/components/list_tile.h>
#include <material/components/material_panel.h>
#include <material/components/radio.h>
#include <material/components/switch.h>
#include <material/components/text_style_line.h>
#include <material/elevation_painter.h>
#include <material/material_icons.h>
#include <material/theme_host.h>

#include <motion/motion.h>

#include <QAccessible>
#include <QCursor>
#include <QImage>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace material;

namespace {

// The applied theme and the expected colours both grow from this one seed, so the pixel checks
// compare against theme roles and need no literal colour values.
constexpr QRgb kSeed = 0xFF6750A4;

using materialtest::describe;
using materialtest::near;
using materialtest::over;

// Builds a theme without installing it, for working out expected values. Its flags must match
// those given to applyTheme in the same test, or the widget and the expectation follow different
// themes.
Theme themeOf(bool m3, bool dark = false) { return materialtest::seededTheme(kSeed, m3, dark); }
// Installs the theme in the shared ThemeHost, where it stays after the test ends. init() puts M3
// light back before the next test.
void applyTheme(bool m3, bool dark = false) { ThemeHost::instance().apply(themeOf(m3, dark)); }

// A window on a known background holding the widgets under test.
struct Window {
    // The root is the Qt parent of the layout and of the widgets added to it, so what the tests
    // create with new and put in the column is deleted along with the Window.
    QWidget root;
    QVBoxLayout* column;
    explicit Window(int w = 360, int h = 200)
    {
        // Qt sets this attribute on a window once the user has moved focus by keyboard. Setting it
        // up front puts the window in that state before a test sends any key.
        root.setAttribute(Qt::WA_KeyboardFocusChange);
        // Without the fill and the white palette entry the page colour would come from the
        // platform style, and the exact comparisons with Qt::white would depend on the machine.
        root.setAutoFillBackground(true);
        QPalette pal = root.palette();
        pal.setColor(QPalette::Window, Qt::white);
        root.setPalette(pal);
        column = new QVBoxLayout(&root);
        // With no margins or spacing a widget starts at the window's edge and touches the next
        // one, so its geometry can be used directly as coordinates in the grabbed image.
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        root.resize(w, h);
    }
    // A failed QVERIFY returns from this function only: the test is recorded as failed, but the
    // statements after show() in its body still run.
    void show()
    {
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
    }
    // Renders the root with its children. Widget coordinates are used as image pixels throughout,
    // which holds at a device pixel ratio of 1.
    QImage grab() { return root.grab().toImage(); }
};

// Qt's accessibility cache owns the returned interface, so callers must not delete it.
QAccessibleInterface* accessibleOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// Sends the press and the release as a pair, because a control may act on either one. The events
// go straight to the given widget.
void press(QWidget* w, Qt::Key key = Qt::Key_Space)
{
    QTest::keyPress(w, key);
    QTest::keyRelease(w, key);
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data supplies the rows
// for the test of the same name, and initTestCase and init are hooks rather than tests.
class TestMaterialSurfaces : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The fonts are looked for under the directory named by this variable. When it is unset or
        // empty, no icon font is loaded here and the tests run on regardless.
        const QString out = qEnvironmentVariable("OSTRIVANE_OUT_DIR");
        if (!out.isEmpty())
            MaterialIcons::loadFontFrom(out + QStringLiteral("/fonts"));
        QCursor::setPos(-1000, -1000);  // no hover on the first widget shown
    }
    // Runs before every test and every data row, so a test that switches to M2 or a changed theme
    // does not leak it into the next one.
    void init() { applyTheme(true); }

    // ----- Divider -----

    void dividerPaintsTheThemeColourAndThinHasNoSpace_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::newRow("M3") << true;
        QTest::newRow("M2") << false;
    }
    void dividerPaintsTheThemeColourAndThinHasNoSpace()
    {
        QFETCH(bool, m3);
        applyTheme(m3);
        const Theme t = themeOf(m3);
        Window w(200, 40);
        auto* normal = new Divider;
        auto* thin = Divider::thinDivider();
        w.column->addWidget(normal);
        w.column->addWidget(thin);
        // The stretch takes the 23 px left over in the 40 px window (40 - 16 - 1), so the dividers
        // keep their own heights instead of being spread out.
        w.column->addStretch();
        w.show();
        QCOMPARE(normal->height(), 16);
        QCOMPARE(thin->height(), 1);
        const QImage img = w.grab();
        // M3: the outline-variant role; M2: on-surface at 12 % over the page.
        const QColor expected = m3 ? t.color(Role::outlineVariant) : over(StateLayer::withOpacity(t.color(Role::onSurface), 0.12), Qt::white);
        // The default divider is 16 px high with its line in the middle, so the sample is taken 8
        // px below its top. The thin one is a single row, so its y() is the line itself.
        const QColor line = img.pixelColor(100, normal->y() + normal->height() / 2);
        QVERIFY2(near(line, expected), qPrintable(describe(line, expected)));
        QVERIFY2(near(img.pixelColor(100, thin->y()), expected), "thin line");
        // Near the top of the 16 px band the page must still show through: the extra height is
        // space, not a thicker line.
        QCOMPARE(img.pixelColor(100, normal->y() + 2), QColor(Qt::white));
        QCOMPARE(accessibleOf(normal)->role(), QAccessible::Separator);
    }

    // ----- Card and Material panel -----

    void cardTintsOnlyUnderM3AndByElevation_data()
    {
        // A "default" row leaves the theme's own surfaceTint in place, while an "assigned" row
        // overrides it with the tint role. The M2 rows show that an assigned tint has no effect
        // there, even at elevation 10.
        QTest::addColumn<bool>("m3");
        QTest::addColumn<double>("elevation");
        QTest::addColumn<bool>("assignTint");
        QTest::newRow("M3 elevation 0, assigned") << true << 0.0 << true;
        QTest::newRow("M3 elevation 1, default") << true << 1.0 << false;
        QTest::newRow("M3 elevation 4, assigned") << true << 4.0 << true;
        QTest::newRow("M3 elevation 10, assigned") << true << 10.0 << true;
        QTest::newRow("M2 elevation 10, assigned (no effect)") << false << 10.0 << true;
        QTest::newRow("M2 elevation 4, default") << false << 4.0 << false;
    }
    void cardTintsOnlyUnderM3AndByElevation()
    {
        QFETCH(bool, m3);
        QFETCH(double, elevation);
        QFETCH(bool, assignTint);
        applyTheme(m3);
        const Theme t = themeOf(m3);
        Window w(200, 120);
        auto* card = new Card;
        // An override receives the theme and returns a complete style, so it starts from a copy of
        // the theme's card style and changes only what the row varies. The row's values are
        // captured by copy because the card keeps the function after this statement.
        card->setStyleOverride([=](const Theme& th) {
            CardTheme s = th.card;
            s.elevation = elevation;
            if (assignTint)
                s.surfaceTint = th.color(Role::surfaceTint);
            return s;
        });
        // The card has no content to give it height, so a minimum is set to make sure the centre
        // pixel falls well inside its fill.
        card->setMinimumHeight(100);
        w.column->addWidget(card);
        w.show();
        // Under M2 the tint stays an invalid QColor, which sends the expectation below to the
        // plain card colour.
        const QColor tint = m3 ? t.color(Role::surfaceTint) : QColor();
        // For example, M3 at elevation 10 with the tint assigned expects the tinted surface. M3 at
        // elevation 1 by default expects it only if the theme's own tint is not fully transparent.
        // M2 at 10 expects the plain colour.
        const QColor expected = m3 && tint.isValid() && (assignTint || t.card.surfaceTint.alpha() > 0)
                                    ? ElevationPainter::tintedSurface(t.card.colour, tint, elevation)
                                    : t.card.colour;
        const QColor centre = w.grab().pixelColor(card->geometry().center());
        QVERIFY2(near(centre, expected), qPrintable(describe(centre, expected)));
        // The colour the card reports must agree with the one it paints.
        QVERIFY(near(card->surfaceColour(), expected));
        // If tintedSurface returned its base colour unchanged, the comparisons above would pass
        // with no tint on screen. This check rules that out, from elevation 4 up, where the tint
        // has to be noticeable.
        if (m3 && elevation >= 4)
            QVERIFY2(!near(centre, t.card.colour, 2), "an elevated M3 card shows its tint");
    }

    void transparentShadowLeavesThePageBelowTheCardUntouched()
    {
        applyTheme(true);
        Window w(200, 140);
        w.column->setContentsMargins(20, 20, 20, 20);
        auto* shadowed = new Card;
        auto* bare = new Card;
        for (Card* c : {shadowed, bare})
            c->setMinimumHeight(40);
        // Both cards get elevation 10 and differ only in shadow colour, so any difference in the
        // pixels below them comes from the shadow.
        shadowed->setStyleOverride([](const Theme& th) { CardTheme s = th.card; s.elevation = 10; return s; });
        bare->setStyleOverride([](const Theme& th) {
            CardTheme s = th.card;
            s.elevation = 10;
            s.shadow = Qt::transparent;
            return s;
        });
        w.column->addWidget(shadowed);
        w.column->addSpacing(20);
        w.column->addWidget(bare);
        w.show();
        const QImage img = w.grab();
        // Just below each card's shape, inside its margin.
        const QColor underShadowed = img.pixelColor(shadowed->geometry().center().x(), shadowed->geometry().bottom() - 1);
        const QColor underBare = img.pixelColor(bare->geometry().center().x(), bare->geometry().bottom() - 1);
        // White has a lightness of 255, so the shadowed side must be visibly darker, while the
        // bare side must be exactly white. The first check proves that the sample point lies where
        // a shadow would fall.
        QVERIFY2(underShadowed.lightness() < 250, qPrintable(underShadowed.name()));
        QCOMPARE(underBare, QColor(Qt::white));
    }

    // A tall card paints its shadow and fill from cut and repeated pieces: its sides and the
    // shadow beside them look as a short card's do, and a strip repainted alone matches the
    // same strip of the whole card.
    void tallCardShadowMatchesAShortOneAndAStripMatchesTheWhole()
    {
        applyTheme(true);
        Window w(600, 1200);
        // The margins leave the page visible beside the cards for the samples taken outside their
        // sides. Both cards fit in the window: 30 + 800 + 40 + 120 + 30 is 1020 of 1200 px.
        w.column->setContentsMargins(30, 30, 30, 30);
        w.column->setSpacing(40);
        auto* tall = new Card;
        auto* small = new Card;
        tall->setFixedSize(220, 800);
        small->setFixedSize(220, 120);
        for (Card* c : {tall, small})
            c->setStyleOverride([](const Theme& th) { CardTheme s = th.card; s.elevation = 6; return s; });
        w.column->addWidget(tall);
        w.column->addWidget(small);
        w.column->addStretch();
        w.show();
        const QImage whole = w.grab();
        // Hides the shared helper of the same name inside this test and allows a difference of 2
        // in each channel, enough for rounding between pieces painted in different ways.
        auto near = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
        };
        const QRect t = tall->geometry();
        const QRect sm = small->geometry();
        for (int dx : {-6, -3, 2, 8, 110}) {  // in the shadow beside the side, across the edge, inside
            // Both samples are taken at mid height, away from the corners, where the side of a
            // card should look the same whatever its height.
            const QColor a = whole.pixelColor(t.left() + dx, t.center().y());
            const QColor b = whole.pixelColor(sm.left() + dx, sm.center().y());
            QVERIFY2(near(a, b), qPrintable(QStringLiteral("%1: %2 vs %3").arg(dx).arg(a.name(), b.name())));
        }
        // The strip covers 300 to 360 px below the top of an 800 px card, so it holds only the
        // repeated middle and neither the top nor the bottom edge.
        const QRect strip(0, t.top() + 300, w.root.width(), 60);
        // Row 0 of this image is strip.top() in the whole one, hence the 30 against strip.top() +
        // 30 below. The x values agree because the strip starts at the left edge of the window.
        const QImage part = w.root.grab(strip).toImage();
        // The scan starts and ends 12 px outside the card, so it crosses both shadows and both
        // edges as well as the fill.
        for (int x = t.left() - 12; x < t.right() + 12; x += 3)
            QVERIFY2(near(part.pixelColor(x, 30), whole.pixelColor(x, strip.top() + 30)), qPrintable(QString::number(x)));
    }

    void materialPanelTypesAndTint_data()
    {
        QTest::addColumn<bool>("m3");
        // The number is cast to MaterialPanel::Type in the test: 0 is the canvas and 1 the card,
        // and each takes its base colour from its own theme field.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("assignTint");
        QTest::newRow("M3 canvas default") << true << 0 << false;
        QTest::newRow("M3 canvas assigned") << true << 0 << true;
        QTest::newRow("M3 card assigned") << true << 1 << true;
        QTest::newRow("M2 card assigned") << false << 1 << true;
    }
    void materialPanelTypesAndTint()
    {
        QFETCH(bool, m3);
        QFETCH(int, type);
        QFETCH(bool, assignTint);
        applyTheme(m3);
        const Theme t = themeOf(m3);
        Window w(200, 100);
        // The elevation of 6 must stay equal to the one passed to tintedSurface below, or the
        // expected tint is worked out for a different height.
        auto* panel = new MaterialPanel(MaterialPanel::Type(type), 6);
        if (assignTint)
            panel->setStyleOverride([](const Theme& th) {
                MaterialPanelTheme s = th.materialPanel;
                s.surfaceTint = th.color(Role::surfaceTint);
                return s;
            });
        w.column->addWidget(panel);
        w.show();
        // A panel is expected to show its plain base colour unless a tint is assigned under M3.
        // The "default" row thus checks that elevation alone does not tint it.
        const QColor base = type == 1 ? t.materialPanel.card : t.materialPanel.canvas;
        const QColor expected = (m3 && assignTint) ? ElevationPainter::tintedSurface(base, t.color(Role::surfaceTint), 6) : base;
        const QColor centre = w.grab().pixelColor(panel->geometry().center());
        QVERIFY2(near(centre, expected), qPrintable(describe(centre, expected)));
    }

    // ----- List tile -----

    void listTileSelectedAndDisabledLooks_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::newRow("M3") << true;
        QTest::newRow("M2") << false;
    }
    void listTileSelectedAndDisabledLooks()
    {
        QFETCH(bool, m3);
        applyTheme(m3);
        const Theme t = themeOf(m3);
        Window w(360, 220);
        auto* plain = new ListTile(QStringLiteral("ListTile"), QStringLiteral("List tile sub title"));
        auto* selected = new ListTile(QStringLiteral("ListTile selected"), QStringLiteral("Selected list tile sub title"));
        auto* disabled = new ListTile(QStringLiteral("ListTile disabled"), QStringLiteral("Selected list tile sub title"));
        // The three tiles get the same icon, trailing text and style, so the differences measured
        // later come from their state alone.
        for (ListTile* tile : {plain, selected, disabled}) {
            tile->setLeadingIcon(QStringLiteral("info"));
            tile->setTrailingText(QStringLiteral("Trailing"));
            // A tile background that tells the selected state apart.
            tile->setStyleOverride([](const Theme& th) {
                ListTileTheme s = th.listTile;
                s.selectedTile = th.color(Role::primaryContainer);
                return s;
            });
            w.column->addWidget(tile);
        }
        selected->setSelected(true);
        disabled->setEnabled(false);
        w.show();
        QCOMPARE(plain->height(), 72);  // two-line tile
        const QImage img = w.grab();
        // The sample column is x = 360 / 2 + 40 = 220, and the rows are 3 px below each tile's
        // top, above the text, so only the tile's background is read.
        const int x = plain->width() / 2 + 40;
        QCOMPARE(img.pixelColor(x, plain->y() + 3), QColor(Qt::white));
        QVERIFY(near(img.pixelColor(x, selected->y() + 3), t.color(Role::primaryContainer)));

        // Title ink: the darkest pixels of each title take the state's colour.
        auto strongest = [&](ListTile* tile, const QColor& target) {
            int best = 1000;
            for (int y = tile->y() + 10; y < tile->y() + 36; ++y)
                for (int xx = 72; xx < 160; ++xx) {
                    const QColor c = img.pixelColor(xx, y);
                    best = std::min(best, std::abs(c.red() - target.red()) + std::abs(c.green() - target.green())
                                              + std::abs(c.blue() - target.blue()));
                }
            return best;
        };
        QVERIFY(strongest(plain, t.listTile.text) < 30);
        QVERIFY(strongest(selected, t.listTile.selectedContent) < 30);

        auto* a = accessibleOf(selected);
        QCOMPARE(a->role(), QAccessible::ListItem);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("ListTile selected"));
        QCOMPARE(a->text(QAccessible::Description), QStringLiteral("Selected list tile sub title"));
        // Assistive technology must learn the selected and disabled states from the interface,
        // since the colours alone do not reach it.
        QVERIFY(a->state().selected);
        QVERIFY(accessibleOf(disabled)->state().disabled);
    }

    void listTileActivatesByPointerAndKeyboardButNotWhenDisabledOrInert()
    {
        Window w;
        auto* tile = new ListTile(QStringLiteral("Tile"));
        auto* inert = new ListTile(QStringLiteral("Inert"));
        // An inert tile stays enabled, yet it must neither emit clicked nor take a place in the
        // focus chain.
        inert->setInteractive(false);
        w.column->addWidget(tile);
        w.column->addWidget(inert);
        w.show();
        QSignalSpy clicks(tile, &ListTile::clicked);
        QSignalSpy inertClicks(inert, &ListTile::clicked);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        // The spy's count is a running total: 1 after the mouse, 3 after Space and Return, still 3
        // after the click on the disabled tile, and 4 after the accessible press action.
        QCOMPARE(clicks.count(), 1);
        tile->setFocus(Qt::TabFocusReason);
        press(tile, Qt::Key_Space);
        press(tile, Qt::Key_Return);
        QCOMPARE(clicks.count(), 3);
        QTest::mouseClick(inert, Qt::LeftButton, {}, inert->rect().center());
        QCOMPARE(inertClicks.count(), 0);
        QCOMPARE(inert->focusPolicy(), Qt::NoFocus);
        tile->setEnabled(false);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        QCOMPARE(clicks.count(), 3);
        tile->setEnabled(true);
        // Triggers the tile by the route a screen reader uses, which must end in the same clicked
        // signal as the pointer and the keys.
        accessibleOf(tile)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 4);
    }

    void listTileDensityAndRightToLeft()
    {
        Window w(300, 200);
        auto* tile = new ListTile(QStringLiteral("Tile"));
        tile->setLeadingIcon(QStringLiteral("info"));
        auto* trailing = new QWidget;
        trailing->setFixedSize(20, 20);
        tile->setTrailingWidget(trailing);
        w.column->addWidget(tile);
        w.column->addStretch();
        w.show();
        // A one-line tile is 56 px high and the dense one 48. The second check retries because the
        // layout is only redone once events are processed.
        QCOMPARE(tile->height(), 56);
        tile->setDense(true);
        QTRY_COMPARE(tile->height(), 48);
        QVERIFY(trailing->geometry().right() > 250);
        // The direction is set on the root and inherited by the tile. In a 300 px tile the
        // trailing widget moves from within 50 px of the right edge to within 50 px of the left.
        w.root.setLayoutDirection(Qt::RightToLeft);
        QTRY_VERIFY(trailing->geometry().left() < 50);
    }

    // A hidden slot widget gives its room back to the title; a subtitle measured once is
    // measured again when its text, font or width changes.
    void listTileHiddenSlotAndSubtitleWrapFollowChanges()
    {
        Window w(300, 200);
        auto* tile = new ListTile(QStringLiteral("Unfocused has border"));
        auto* lead = new QWidget;
        lead->setFixedSize(24, 24);
        tile->setLeadingWidget(lead);
        auto* plain = new ListTile(QStringLiteral("Unfocused has border"));
        w.column->addWidget(tile);
        w.column->addWidget(plain);
        w.column->addStretch();
        w.show();
        // The two tiles share the same title, so the difference between their hints is the room
        // taken by the leading slot.
        const int withLead = tile->sizeHint().width();
        QVERIFY(withLead > plain->sizeHint().width());
        lead->hide();
        // These comparisons do not wait for events: the size hint must already be right when
        // hide() or show() returns.
        QCOMPARE(tile->sizeHint().width(), plain->sizeHint().width());
        lead->show();
        QCOMPARE(tile->sizeHint().width(), withLead);

        const QString longText = QStringLiteral("A subtitle long enough to wrap onto a second line in a narrow tile");
        // The short text is measured first so that a height remembered for it would be caught when
        // the long text is measured at the same width of 200.
        plain->setSubtitle(QStringLiteral("Short"));
        const int oneLine = plain->heightForWidth(200);
        plain->setSubtitle(longText);
        const int wrapped = plain->heightForWidth(200);
        QVERIFY(wrapped > oneLine);
        // At 2000 px the long text fits on one line again, so a height kept from the narrow
        // measurement would fail here.
        QVERIFY(plain->heightForWidth(2000) < wrapped);
        // Laid out narrower than its one-line width, the tile takes the height its wrapped
        // subtitle needs (its fixed vertical policy caps it at its size hint's height).
        auto* narrow = new ListTile(QStringLiteral("Background color (dark)"), QStringLiteral("default (surfaceContainerHighest)"));
        auto* swatch = new QWidget;
        swatch->setFixedSize(56, 40);
        narrow->setTrailingWidget(swatch);
        QWidget box;
        auto* boxColumn = new QVBoxLayout(&box);
        boxColumn->setContentsMargins(0, 0, 0, 0);
        boxColumn->addWidget(narrow);
        boxColumn->addStretch();
        // The box is 40 px narrower than the tile's one-line width, which forces the subtitle to
        // wrap, and its 300 px of height leave the tile free to grow.
        box.resize(narrow->sizeHint().width() - 40, 300);
        box.show();
        QTRY_COMPARE(narrow->height(), narrow->heightForWidth(narrow->width()));
        // Confirms that wrapping really took place. Without it, the check above would also pass
        // for a subtitle that still fitted on one line.
        QVERIFY(narrow->height() > narrow->heightForWidth(narrow->sizeHint().width()));

        Theme t = themeOf(true, false);
        // The size is held both as a number and inside the font, so both are doubled to keep the
        // style consistent.
        t.listTile.subtitleStyle.pixelSize *= 2;
        t.listTile.subtitleStyle.font.setPixelSize(int(t.listTile.subtitleStyle.pixelSize));
        ThemeHost::instance().apply(t);
        // The text and the width of 200 are unchanged since the earlier measurement, so only the
        // larger font can make the tile taller than before.
        QVERIFY(plain->heightForWidth(200) > wrapped);
    }

    void listTileTitleAlignmentPlacesTheSlots_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("expectedTop");  // -1: centred
        QTest::newRow("three-line: top of a three-line tile") << int(ListTileTitleAlignment::threeLine) << 8;
        QTest::newRow("center") << int(ListTileTitleAlignment::center) << -1;
        QTest::newRow("top") << int(ListTileTitleAlignment::top) << 8;
        // The value -2 stands for the bottom case, where the position depends on the tile's height
        // and so cannot be a fixed number. Values of 0 or more are compared with the slot's y as
        // they are.
        QTest::newRow("bottom") << int(ListTileTitleAlignment::bottom) << -2;
    }
    void listTileTitleAlignmentPlacesTheSlots()
    {
        QFETCH(int, alignment);
        QFETCH(int, expectedTop);
        Window w(300, 200);
        // The line break in the subtitle guarantees at least two subtitle lines whatever the
        // font's width.
        auto* tile = new ListTile(QStringLiteral("Expand and collapse"),
                                  QStringLiteral("ON to expand  OFF to collapse\nOnly used for local control of Rail presentation."));
        auto* lead = new QWidget;
        lead->setFixedSize(24, 24);
        tile->setLeadingWidget(lead);
        tile->setStyleOverride([alignment](const Theme& t) {
            ListTileTheme s = t.listTile;
            // Fixing the padding at 8 gives the expected offsets of 8 from the top and the bottom
            // a known origin, whatever the theme's own value is.
            s.minVerticalPadding = 8;
            s.titleAlignment = ListTileTitleAlignment(alignment);
            return s;
        });
        w.column->addWidget(tile);
        w.column->addStretch();
        w.show();
        QVERIFY(tile->height() >= 88);  // a subtitle of two lines makes a three-line tile
        // Centring allows 1 px because QRect::center() rounds down: in an 88 px tile a 24 px slot
        // at y 32 spans 32 to 55 and has its centre at 43, against 88 / 2 = 44. QRect::bottom() is
        // the last row inside the rectangle, so the bottom case adds 1 to get the edge.
        if (expectedTop == -1)
            QVERIFY(std::abs(lead->geometry().center().y() - tile->height() / 2) <= 1);
        else if (expectedTop == -2)
            QCOMPARE(lead->geometry().bottom() + 1, tile->height() - 8);
        else
            QCOMPARE(lead->y(), expectedTop);
    }

    // ----- Tiles with controls -----

    void selectionTilesToggleFromTheTile()
    {
        Window w(320, 400);
        auto* sw = new SwitchListTile(QStringLiteral("SwitchListTile"), QStringLiteral("The switch list tile is OFF"));
        auto* box = new CheckboxListTile(QStringLiteral("CheckboxListTile"), QStringLiteral("The checkbox list tile is null in tristate"));
        // The group starts at value 1, so both tiles of that value are checked before anything is
        // clicked.
        RadioGroup group(1);
        auto* r0 = new RadioListTile(0, &group, QStringLiteral("RadioListTile"), QStringLiteral("The radio option is unselected"));
        auto* r1 = new RadioListTile(1, &group, QStringLiteral("RadioListTile"), QStringLiteral("The radio option is selected"));
        auto* r1b = new RadioListTile(1, &group, QStringLiteral("RadioListTile"), QStringLiteral("The radio option and list tile is selected"));
        for (ListTile* t : std::initializer_list<ListTile*>{sw, box, r0, r1, r1b})
            w.column->addWidget(t);
        box->setTristate(true);
        // The starting state for the key presses below, whose expected order begins with the step
        // after indeterminate.
        box->setCheckState(Qt::PartiallyChecked);
        sw->setSecondaryIcon(QStringLiteral("info"));
        w.show();

        QVERIFY(!sw->isChecked());
        // The click lands at x = 100, on the tile's text and not on the switch, so the toggle has
        // to come from the tile itself.
        QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(100, sw->height() / 2));
        QVERIFY(sw->isChecked());
        // The inner control takes no focus, which leaves the tile as a single stop for the Tab
        // key. The tile therefore has to report the role and the checked state itself.
        QCOMPARE(sw->control()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(accessibleOf(sw)->role(), QAccessible::CheckBox);
        QVERIFY(accessibleOf(sw)->state().checked);

        // Three-state order: indeterminate -> unchecked -> checked -> indeterminate.
        const Qt::CheckState order[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        box->setFocus(Qt::TabFocusReason);
        for (Qt::CheckState expected : order) {
            press(box);
            QCOMPARE(box->checkState(), expected);
        }
        // Relies on the loop having ended on the indeterminate state, after three presses have
        // gone once round the cycle.
        QVERIFY(accessibleOf(box)->state().checkStateMixed);

        // Two radios of the same value are marked together; the tile chooses its value.
        QVERIFY(r1->isChecked() && r1b->isChecked() && !r0->isChecked());
        QCOMPARE(accessibleOf(r0)->role(), QAccessible::RadioButton);
        QTest::mouseClick(r0, Qt::LeftButton, {}, QPoint(150, r0->height() / 2));
        // The choice is stored in the group, and the three tiles then read as one checked and two
        // cleared without being touched one by one.
        QCOMPARE(group.value(), QVariant(0));
        QVERIFY(r0->isChecked() && !r1->isChecked() && !r1b->isChecked());

        // A disabled tile changes nothing.
        sw->setEnabled(false);
        // The switch was left on by the first click, so staying checked means that this click was
        // ignored.
        QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(100, sw->height() / 2));
        QVERIFY(sw->isChecked());
        QVERIFY(!sw->control()->isEnabled());
    }

    // ----- Expansion tile -----

    void expansionTileRevealsItsChildrenAndTurnsTheArrow()
    {
        Window w(320, 300);
        auto* tile = new ExpansionTile(QStringLiteral("ExpansionTile 1"), QStringLiteral("Trailing expansion arrow icon"));
        auto* child = new ListTile(QStringLiteral("This is tile number 1"));
        tile->addChild(child);
        w.column->addWidget(tile);
        w.column->addStretch();
        w.show();
        QVERIFY(!tile->isExpanded());
        QVERIFY(!child->isVisible());
        // The collapsed height is the baseline for both directions: opening must add exactly the
        // child's hint height, and closing must come back to it.
        const int collapsed = tile->height();
        QSignalSpy changes(tile, &ExpansionTile::expansionChanged);
        QTest::mouseClick(tile->header(), Qt::LeftButton, {}, tile->header()->rect().center());
        QVERIFY(tile->isExpanded());
        QCOMPARE(changes.count(), 1);
        QVERIFY(child->isVisible());
        // The height settles through the reveal and the layout, so it is waited for, whereas the
        // expanded flag and the signal are expected as soon as the click returns.
        QTRY_COMPARE(tile->height(), collapsed + child->sizeHint().height());
        QCOMPARE(tile->revealFraction(), 1.0);
        auto* a = accessibleOf(tile->header());
        QVERIFY(a->state().expandable && a->state().expanded);
        tile->header()->setFocus(Qt::TabFocusReason);
        press(tile->header());
        QVERIFY(!tile->isExpanded());
        QTRY_COMPARE(tile->height(), collapsed);
        // Checked after the height has settled, since the child may still be showing while the
        // tile closes. A closed tile must hide its children, not merely clip them.
        QVERIFY(!child->isVisible());

        // The arrow can stand before the title.
        QWidget* arrow = tile->header()->trailingWidget();
        QVERIFY(arrow);
        tile->setArrowPosition(ExpansionTile::ArrowPosition::leading);
        // Compares pointers: the same arrow widget must move to the leading slot and leave the
        // trailing one empty, rather than a second arrow being made.
        QCOMPARE(tile->header()->leadingWidget(), arrow);
        QCOMPARE(tile->header()->trailingWidget(), nullptr);
    }

    void expansionTileRevealIsAnimatedWhenMotionIsOn()
    {
        // The switch is global to the motion library, so it is turned off again at the end for the
        // tests that follow.
        motion::setAnimationsEnabled(true);
        Window w(320, 300);
        auto* tile = new ExpansionTile(QStringLiteral("ExpansionTile"));
        tile->addChild(new ListTile(QStringLiteral("child")));
        w.column->addWidget(tile);
        w.column->addStretch();
        w.show();
        tile->setExpanded(true);
        // The wait must fall inside the animation: long enough for the fraction to leave 0 and
        // short enough for it not to reach 1.
        QTest::qWait(40);
        const double mid = tile->revealFraction();
        QVERIFY2(mid > 0 && mid < 1, qPrintable(QString::number(mid)));
        QTRY_COMPARE(tile->revealFraction(), 1.0);
        motion::setAnimationsEnabled(false);
    }

    // ----- Expansion panel list -----

    void panelsOpenIndependentlyAndRemovalKeepsTheOthers()
    {
        Window w(360, 700);
        auto* list = new ExpansionPanelList;
        // Panels are addressed by the id that addPanel returns, not by position, so the ids of the
        // remaining panels stay valid after one is removed.
        std::vector<int> ids;
        for (int i = 0; i < 6; ++i)
            ids.push_back(list->addPanel(new ListTile(QStringLiteral("ExpansionPanelList tile %1").arg(i)),
                                         new ListTile(QStringLiteral("This is ExpansionPanel item number %1").arg(i))));
        QObject::connect(list, &ExpansionPanelList::expansionChanged, list, [](int, bool) {});
        w.column->addWidget(list);
        w.column->addStretch();
        w.show();
        QSignalSpy changes(list, &ExpansionPanelList::expansionChanged);

        QWidget* c1 = list->expandControl(ids[1]);
        QWidget* c2 = list->expandControl(ids[2]);
        QTest::mouseClick(c1, Qt::LeftButton, {}, c1->rect().center());
        QTest::mouseClick(c2, Qt::LeftButton, {}, c2->rect().center());
        QVERIFY(list->isExpanded(ids[1]) && list->isExpanded(ids[2]));
        QCOMPARE(changes.count(), 2);
        // Reads the second argument of the second signal: the new expanded state of panel 2.
        QCOMPARE(changes.at(1).at(1).toBool(), true);
        QVERIFY(list->body(ids[1])->isVisible());
        QVERIFY(!list->body(ids[0])->isVisible());

        // An open panel stands apart from its closed neighbour.
        const QRect p0 = list->panelRect(ids[0]);
        const QRect p1 = list->panelRect(ids[1]);
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1: a panel ending
        // at row 55 with the next one starting at 72 leaves a gap of 16. The closed panels 3 and 4
        // touch, so their gap is 0.
        QCOMPARE(p1.top() - p0.bottom() - 1, 16);
        QCOMPARE(list->panelRect(ids[4]).top(), list->panelRect(ids[3]).bottom() + 1);

        // Keyboard: the control takes focus and toggles with Space.
        c1->setFocus(Qt::TabFocusReason);
        press(c1);
        QVERIFY(!list->isExpanded(ids[1]));
        QCOMPARE(accessibleOf(c1)->role(), QAccessible::Button);
        // The name says what a press will do, so it changes with the state: panel 1 was just
        // closed by Space and offers "Expand", while panel 2 is still open and offers "Collapse".
        QCOMPARE(accessibleOf(c1)->text(QAccessible::Name), QStringLiteral("Expand"));
        QCOMPARE(accessibleOf(list->expandControl(ids[2]))->text(QAccessible::Name), QStringLiteral("Collapse"));

        QVERIFY(list->removePanel(ids[4]));
        // The id is already gone, so a second removal reports false and leaves the list as it is.
        QVERIFY(!list->removePanel(ids[4]));
        QCOMPARE(list->panelIds(), (std::vector<int>{ids[0], ids[1], ids[2], ids[3], ids[5]}));
        // The open and closed states stay with their panels, although panel 5 has moved up a
        // place.
        QVERIFY(list->isExpanded(ids[2]) && !list->isExpanded(ids[5]));
    }

    // ----- Badge, avatar, text-style line -----

    void badgeFitsItsLabelAndMirrors()
    {
        const Theme t = themeOf(true);
        const QRectF icon(10, 10, 24, 24);
        // badgeRect is static and works from the icon's rectangle alone, so the geometry is
        // checked without a widget or a window.
        const QRectF three = Badge::badgeRect(icon, QStringLiteral("3"), t.badge, Qt::LeftToRight);
        const QRectF many = Badge::badgeRect(icon, QStringLiteral("+99"), t.badge, Qt::LeftToRight);
        QCOMPARE(three.height(), t.badge.largeSize);
        QCOMPARE(three.width(), t.badge.largeSize);  // a single digit is a circle
        QVERIFY(many.width() > three.width());
        QVERIFY(three.top() < icon.top());
        const QRectF rtl = Badge::badgeRect(icon, QStringLiteral("+99"), t.badge, Qt::RightToLeft);
        // Mirroring keeps the overlap with the icon. If the left-to-right badge began at x = 22 on
        // an icon from 10 to 34, it would start 12 before the right edge, so the mirrored one must
        // end 12 past the left edge, at 22 too.
        QCOMPARE(rtl.right() - icon.left(), icon.right() - many.left());
        // An empty label gives the small dot in place of a labelled badge.
        QCOMPARE(Badge::badgeRect(icon, {}, t.badge, Qt::LeftToRight).width(), t.badge.smallSize);

        Window w(100, 60);
        auto* badge = new Badge(QStringLiteral("chat_bubble"), QStringLiteral("26"));
        w.column->addWidget(badge, 0, Qt::AlignLeft | Qt::AlignTop);
        w.show();
        const QRectF r = Badge::badgeRect(QRectF(0, 4, 24, 24), QStringLiteral("26"), t.badge, Qt::LeftToRight);
        // The point 3 px in and 8 px down from the badge's corner lies in the fill beside the
        // digits. It is mapped to the root because the grabbed image uses the root's coordinates.
        const QColor fill = w.grab().pixelColor(badge->mapTo(&w.root, r.topLeft().toPoint() + QPoint(3, 8)));
        QVERIFY2(near(fill, t.color(Role::error)), qPrintable(describe(fill, t.color(Role::error))));
        QCOMPARE(accessibleOf(badge)->text(QAccessible::Name), QStringLiteral("26"));
    }

    void avatarSizeAndLetters()
    {
        const Theme t = themeOf(true);
        Window w(100, 100);
        auto* avatar = new CircleAvatar(QStringLiteral("CA"));
        auto* big = new CircleAvatar;
        big->setRadius(30);
        w.column->addWidget(avatar);
        w.column->addWidget(big);
        w.show();
        // The hint is twice the radius: a default of 20 gives 40 px, and the 30 set on the second
        // avatar gives 60.
        QCOMPARE(avatar->sizeHint(), QSize(40, 40));
        QCOMPARE(big->sizeHint(), QSize(60, 60));
        const QImage img = w.grab();
        // The point 16 px below the centre is still inside the 20 px radius but below the letters,
        // so it shows the background alone.
        const QColor rim = img.pixelColor(avatar->geometry().center() + QPoint(0, 16));
        QVERIFY2(near(rim, t.circleAvatar.background), qPrintable(describe(rim, t.circleAvatar.background)));
        QCOMPARE(accessibleOf(avatar)->text(QAccessible::Name), QStringLiteral("CA"));
    }

    void textStyleLineFollowsTheThemeSize()
    {
        applyTheme(true);
        // The second argument is a pointer to a member of TextTheme, which lets the line look up
        // its style in whichever theme is current. No layout adopts the widget, so a unique_ptr
        // owns it.
        auto line = std::make_unique<TextStyleLine>(QStringLiteral("Display Large ("), &TextTheme::displayLarge);
        line->setShowsSize(true);
        // The size and the closing bracket are added to the given text, which is why that text
        // ends in an open bracket.
        QCOMPARE(line->text(), QStringLiteral("Display Large (57)"));
        QCOMPARE(line->font().pixelSize(), 57);
        Theme scaled = themeOf(true);
        scaled.textTheme.displayLarge.font.setPixelSize(71);
        scaled.textTheme.displayLarge.pixelSize = 71;
        ThemeHost::instance().apply(scaled);
        // No events are processed in between, so the line must have updated by the time apply()
        // returns.
        QCOMPARE(line->text(), QStringLiteral("Display Large (71)"));
        QCOMPARE(line->font().pixelSize(), 71);
        auto small = std::make_unique<TextStyleLine>(QStringLiteral("Label Small ("), &TextTheme::labelSmall);
        small->setShowsSize(true);
        // Only displayLarge was changed in the theme now in force, so a line for another style
        // still shows its usual size.
        QCOMPARE(small->text(), QStringLiteral("Label Small (11)"));
    }

    // ----- Restyle -----

    void componentsRestyleLiveAndKeepTheirState()
    {
        applyTheme(true);
        Window w(320, 300);
        auto* tile = new ExpansionTile(QStringLiteral("Tile"));
        tile->addChild(new ListTile(QStringLiteral("child")));
        auto* sel = new ListTile(QStringLiteral("Selected"));
        sel->setSelected(true);
        w.column->addWidget(tile);
        w.column->addWidget(sel);
        w.column->addStretch();
        w.show();
        tile->setExpanded(true);
        // Changes both the design generation and the brightness in one step on a visible window.
        // The expanded and selected flags belong to the widgets and must survive it.
        applyTheme(false, true);
        QVERIFY(tile->isExpanded());
        QVERIFY(sel->isSelected());
        // Shows that the tile really took the new theme, as unchanged flags alone would also be
        // seen on a tile that ignored the switch.
        QCOMPARE(sel->resolvedStyle().selectedContent, themeOf(false, true).listTile.selectedContent);
    }
};

// The generated .moc file is included after this line because the Q_OBJECT class is defined in
// this .cpp and not in a header.
OSTRIVANE_TEST_MAIN(TestMaterialSurfaces)
#include "test_material_surfaces.moc"
