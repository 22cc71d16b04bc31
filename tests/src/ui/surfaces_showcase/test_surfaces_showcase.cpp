// The catalogue's surface, text-style and tooltip previews: their texts, orders and spacing,
// their tooltips, and that they follow the theme live.
#include "support/test_main.h"

#include "ui/screen/widget_showcase/widget/surface_showcase.h"
#include "ui/screen/widget_showcase/widget/text_theme_showcase.h"
#include "ui/screen/widget_showcase/widget/tooltip_showcase.h"

#include <material/components/card.h>
#include <material/components/circle_avatar.h>
#include <material/components/divider.h>
#include <material/components/explanation_header.h>
#include <material/components/material_panel.h>
#include <material/components/text_style_line.h>
#include <material/components/tooltip.h>
#include <material/material_icons.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include <QCursor>
#include <QLabel>
#include <QLayout>

using namespace ostrivane;
using material::ThemeHost;

namespace {

// With m3 true this is the ready-made light theme. Otherwise the theme is rebuilt through a recipe
// with the same light colour roles and Material 3 off, so a test can switch the look without also
// choosing other colours.
material::Theme baseline(bool m3 = true)
{
    material::Theme t = material::baselineTheme(material::Brightness::light);
    if (!m3) {
        material::ThemeRecipe r;
        r.colors = material::baselineColorRoles(material::Brightness::light);
        r.useMaterial3 = false;
        t = material::buildTheme(r);
    }
    return t;
}

// The direct children of `w`'s layout that are widgets, in layout order.
QList<QWidget*> layoutWidgets(QWidget* w)
{
    // Spacer and nested-layout items return null from widget() and are skipped, so indexes into
    // the result count widgets only, not layout positions.
    QList<QWidget*> out;
    for (int i = 0; i < w->layout()->count(); ++i)
        if (QWidget* c = w->layout()->itemAt(i)->widget())
            out << c;
    return out;
}

// Takes the first label found anywhere below the surface. A surface without a label gives an empty
// string, so a missing text shows up as a failed comparison and not as an out-of-range access.
QString labelOf(QWidget* surface)
{
    const auto labels = surface->findChildren<QLabel*>();
    return labels.isEmpty() ? QString() : labels.first()->text();
}

} // namespace

class TestSurfacesShowcase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString out = qEnvironmentVariable("OSTRIVANE_OUT_DIR");
        // The icon font is optional: without the variable nothing is loaded here, and the
        // icon-name check further down accepts a missing font.
        if (!out.isEmpty())
            material::MaterialIcons::loadFontFrom(out + QStringLiteral("/fonts"));
        // The pointer is parked away from the screen so that a window opening beneath it does not
        // receive hover events a test did not send.
        QCursor::setPos(-1000, -1000);
    }
    // Runs before every test function. ThemeHost is one shared instance, and some tests leave a
    // scaled or Material 2 theme applied, which would otherwise carry over into the next one.
    void init() { ThemeHost::instance().apply(baseline()); }

    void textThemeLinesNameTheirSizesAndFollowTheTextScale()
    {
        TextThemeShowcase column;
        const auto lines = column.findChildren<material::TextStyleLine*>();
        // One font line, then fifteen styles in groups of three: index 0 is the font line, 1 to 3
        // the first group, 4 to 6 the second.
        QCOMPARE(lines.size(), 16);
        QVERIFY(lines[0]->text().startsWith(QStringLiteral("Font: ")));
        // The prefix is six characters long, so a longer text means that something follows it.
        QVERIFY(lines[0]->text().size() > 6);
        QCOMPARE(lines[1]->text(), QStringLiteral("Display Large (57)"));
        QCOMPARE(lines[1]->font().pixelSize(), 57);
        QCOMPARE(lines[15]->text(), QStringLiteral("Label Small (11)"));

        // A text scale of 1.5 applied to the theme shows at once.
        material::Theme scaled = baseline();
        // The size is held both as a number and inside the font, so both are changed together. 57
        // becomes 85.5 and 11 becomes 16.5, which qRound takes to 86 and 17, the numbers expected
        // in the labels below.
        for (material::TextStyle* s : {&scaled.textTheme.displayLarge, &scaled.textTheme.labelSmall}) {
            s->pixelSize *= 1.5;
            s->font.setPixelSize(qRound(s->pixelSize));
        }
        ThemeHost::instance().apply(scaled);
        QCOMPARE(lines[1]->text(), QStringLiteral("Display Large (86)"));
        QCOMPARE(lines[15]->text(), QStringLiteral("Label Small (17)"));

        // Groups of three, 12 apart.
        column.resize(900, 900);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        QCOMPARE(lines[4]->y() - lines[3]->geometry().bottom() - 1, 12);
        QCOMPARE(lines[3]->y(), lines[2]->geometry().bottom() + 1);
    }

    void primaryTextThemeUsesTheOnPrimaryColour()
    {
        PrimaryTextThemeShowcase column;
        const auto lines = column.findChildren<material::TextStyleLine*>();
        // Index 1 is the first style line, since index 0 holds the font line.
        QCOMPARE(lines[1]->palette().color(QPalette::WindowText), ThemeHost::current()->color(material::Role::onPrimary));
    }

    void cardsInOrderWithDividersAfterTheFourthAndSeventh()
    {
        CardShowcase cards(true);
        QStringList sequence;
        for (QWidget* w : layoutWidgets(&cards)) {
            if (qobject_cast<material::Card*>(w))
                sequence << labelOf(w);
            else if (qobject_cast<material::Divider*>(w))
                sequence << QStringLiteral("|");
        }
        // Ten cards and two dividers. The divider at 4 follows cards 0 to 3, and the one at 8
        // follows three more, which makes seven cards before it.
        QCOMPARE(sequence.size(), 12);
        QCOMPARE(sequence.first(), QStringLiteral("Card, elevation 0, assigned surfaceTint and default shadow"));
        QCOMPARE(sequence.last(), QStringLiteral("Card, elevation 10, assigned surfaceTint and transparent shadow"));
        QCOMPARE(sequence.indexOf(QStringLiteral("|")), 4);
        QCOMPARE(sequence.lastIndexOf(QStringLiteral("|")), 8);
        QCOMPARE(sequence[5], QStringLiteral("Card, elevation 4, default surfaceTint and shadow"));

        // This list holds cards only, so its indexes drift from those in sequence: card 7 stands
        // at sequence position 9, after both dividers.
        const auto list = cards.findChildren<material::Card*>();
        QCOMPARE(list[7]->resolvedStyle().elevation, 10.0);
        QCOMPARE(list[3]->resolvedStyle().shadow.alpha(), 0);
        QCOMPARE(list[2]->resolvedStyle().surfaceTint, ThemeHost::current()->color(material::Role::surfaceTint));

        auto* header = cards.findChild<material::ExplanationHeader*>();
        QVERIFY(header->text().startsWith(QStringLiteral("In M2 default background color comes from theme.cardColor")));
        CardShowcase bare(false);
        // The header object exists even when the explanation is turned off, so the test asks
        // whether it is shown, not whether it can be found.
        QVERIFY(!bare.findChild<material::ExplanationHeader*>()->isShown());
    }

    void cardTintFollowsTheLookLive()
    {
        CardShowcase cards(false);
        cards.resize(500, 900);
        cards.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cards));
        auto* tinted = cards.findChildren<material::Card*>()[8];  // elevation 10, assigned tint
        // Read before the theme changes. Under Material 3 the tint must already have moved the
        // surface away from the plain card colour, or the comparison after the switch would prove
        // nothing.
        const QColor m3 = tinted->surfaceColour();
        QVERIFY(m3 != ThemeHost::current()->card.colour);
        ThemeHost::instance().apply(baseline(false));
        QCOMPARE(tinted->surfaceColour(), ThemeHost::current()->card.colour);  // M2: a tint has no effect
        const QImage img = cards.grab().toImage();
        // Samples the painted result as well as the reported colour. The point is centred
        // horizontally and 8 below the card's top edge, which keeps it off the rounded corners.
        QCOMPARE(img.pixelColor(tinted->geometry().center().x(), tinted->geometry().top() + 8),
                 ThemeHost::current()->card.colour);
    }

    void fourteenPanelsInTwoGroups32Apart()
    {
        MaterialShowcase panels(true);
        panels.resize(500, 1400);
        panels.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panels));
        const auto list = panels.findChildren<material::MaterialPanel*>();
        QCOMPARE(list.size(), 14);
        QCOMPARE(labelOf(list[0]), QStringLiteral("Material type canvas, elevation 0, default tint and shadow"));
        QCOMPARE(labelOf(list[3]), QStringLiteral("Material type canvas, elevation 1, assigned surfaceTint, and shadow"));
        QCOMPARE(labelOf(list[13]), QStringLiteral("Material type card, elevation 6, assigned surfaceTint and shadow"));
        // Panels are listed in creation order, seven canvas and then seven card, so i and i + 7
        // are the same position in each group.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(list[i]->type(), material::MaterialPanel::Type::canvas);
            QCOMPARE(list[i + 7]->type(), material::MaterialPanel::Type::card);
        }
        QCOMPARE(list[5]->elevation(), 6.0);
        QCOMPARE(list[2]->resolvedStyle().shadow.alpha(), 0);

        auto* cardHeading = panels.findChild<material::ExplanationHeader*>(QStringLiteral("Material type card"));
        QVERIFY(cardHeading);
        QCOMPARE(cardHeading->heading(), QStringLiteral("Material type card"));
        // Panel 6 is the last of the canvas group, so this measures the space between the groups.
        QCOMPARE(cardHeading->y() - list[6]->geometry().bottom() - 1, 32);
        for (QLabel* l : list[0]->findChildren<QLabel*>()) {
            QCOMPARE(l->font().pixelSize(), 13);
            QCOMPARE(l->height(), 60);
        }
    }

    void tooltipRowsCarryTheirTexts()
    {
        TooltipShowcase texts;
        IconShowcase icons;
        CircleAvatarShowcase avatars;
        const struct {
            QWidget* root;
            const char* item;
            const char* tip;
        } cases[] = {
            {&texts, "Text with tooltip", "Current tooltip theme"},
            {&texts, "Text with two row tooltip", "Current tooltip theme.\nThis a two row tooltip."},
            {&icons, "add_circle", "Icon is Icons\nAddCircle"},
            {&icons, "camera_alt_outlined", "Icon is Icons\nCameraAltOutlined"},
            {&icons, "smart_toy", "Icon is Icons\nSmartToy"},
            {&icons, "warning_amber", "Icon is Icons\nWarningAmber"},
            {&avatars, "CA", "This is a\nCircleAvatar"},
            {&avatars, "logo", "CircleAvatar\nwith image"},
            {&avatars, "logo radius 30", "CircleAvatar\nwith image\nradius 30"},
        };
        for (const auto& c : cases) {
            // Items are looked up by object name, which for the icons is the icon's name and for
            // the texts the wording itself.
            auto* item = c.root->findChild<QWidget*>(QString::fromUtf8(c.item));
            // A failed check leaves the test function here, before the null pointer is used, and
            // prints which item was missing.
            QVERIFY2(item, c.item);
            QVERIFY2(material::Tooltip::of(item), c.item);
            QCOMPARE(material::Tooltip::of(item)->text(), QString::fromUtf8(c.tip));
        }
        auto* big = avatars.findChild<material::CircleAvatar*>(QStringLiteral("logo radius 30"));
        // A radius of 30 gives a diameter of 60 each way.
        QCOMPARE(big->sizeHint(), QSize(60, 60));
        QVERIFY(big->hasImage());
        QVERIFY(material::MaterialIcons::hasIcon(u"camera_alt_outlined") || !material::MaterialIcons::fontAvailable());
    }

    void hoveringShowsTheThreeRowTooltipAndATapHidesIt()
    {
        TooltipShowcase texts;
        texts.resize(600, 100);
        texts.show();
        QVERIFY(QTest::qWaitForWindowExposed(&texts));
        auto* item = texts.findChild<QWidget*>(QStringLiteral("Text with three row tooltip"));
        material::Tooltip* tip = material::Tooltip::of(item);
        QCOMPARE(tip->text().count(QLatin1Char('\n')), 2);
        // The enter event is sent by hand because the real pointer is parked elsewhere. The item's
        // own point comes first, then the same point in global coordinates.
        QEnterEvent enter(QPointF(2, 2), item->mapToGlobal(QPointF(2, 2)), item->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(item, &enter);
        // The tooltip appears only after its own delay, so the limit is that delay plus two
        // seconds of slack.
        QTRY_VERIFY_WITH_TIMEOUT(tip->isShowing(), tip->waitMs() + 2000);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(2, 2));
        // Checked without waiting: the click has to hide the tooltip before mouseClick returns.
        QVERIFY(!tip->isShowing());
    }
};

OSTRIVANE_TEST_MAIN(TestSurfacesShowcase)
#include "test_surfaces_showcase.moc"
