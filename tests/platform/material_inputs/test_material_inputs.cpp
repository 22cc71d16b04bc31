// Text fields, menus, drop-downs, the pop-up list, the search bar and the shortcut registry:
// layout against the theme, states, keyboard paths and what they hand back.
#include "support/test_main.h"

#include "seeded_roles.h"

#include <material/components/dropdown_button.h>
#include <material/components/dropdown_form_field.h>
#include <material/components/dropdown_menu.h>
#include <material/components/list_tile.h>
#include <material/components/menu_bar.h>
#include <material/components/popup_list.h>
#include <material/components/popup_menu.h>
#include <material/components/search_bar.h>
#include <material/components/shortcut_registry.h>
#include <material/components/text_field.h>
#include <material/material_style.h>
#include <material/theme_host.h>

#include <QAbstractItemView>
#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>

using namespace material;

namespace {

// Returns a theme by value, so a test can change single fields of its own copy and hand the result
// to apply(). The defaults give the light Material 3 variant; seeded(false, true) gives the dark
// one with m3 off.
Theme seeded(bool m3 = true, bool dark = false)
{
    return gallery::seededTheme(0xFF6750A4, dark ? Brightness::dark : Brightness::light, m3);
}

// Installs the theme in the shared ThemeHost instance. It stays in force beyond the calling test
// function, which is why init() applies the plain seeded theme again before the next one.
void apply(const Theme& t) { ThemeHost::instance().apply(t); }

InputDecoration labelled(const QString& label)
{
    InputDecoration d;
    d.label = label;
    return d;
}

// Renders the whole widget and reads one pixel of the result. The point indexes the grabbed image,
// whose pixels are device pixels, so it equals a widget coordinate at a device pixel ratio of 1.
QColor pixel(QWidget* w, QPoint at)
{
    return w->grab().toImage().pixelColor(at);
}

} // namespace

// QTest::addColumn and QFETCH pass values through QMetaType, so the type is declared here, at
// global scope and ahead of the data function that uses it.
Q_DECLARE_METATYPE(material::EdgeInsets)

class TestMaterialInputs : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. QApplication takes ownership of the style, so nothing here
    // deletes it.
    void initTestCase()
    {
        QApplication::setStyle(new MaterialStyle);
        apply(seeded());
    }
    // Qt Test calls this before each test function and again before each data row. Tests that
    // apply a changed density, border or brightness therefore need not restore the theme
    // themselves.
    void init() { apply(seeded()); }

    void decoratorPaddings_data()
    {
        // decoratorPaddings() fetches these columns by name and type, and each row streams its
        // values in the order the columns are declared. A new column needs a value in the same
        // place in every row.
        QTest::addColumn<bool>("outline");
        QTest::addColumn<bool>("labelled");
        QTest::addColumn<EdgeInsets>("padding");
        QTest::addColumn<bool>("rtl");
        QTest::newRow("underline, theme-sized") << false << false << EdgeInsets{0, 8, 0, 8} << false;
        QTest::newRow("outline, wide padding grows the field") << true << false << EdgeInsets{20, 30, 24, 30} << false;
        QTest::newRow("underline with label, tall") << false << true << EdgeInsets{12, 26, 12, 20} << false;
        QTest::newRow("outline, right to left") << true << true << EdgeInsets{10, 16, 30, 16} << true;
    }
    // Puts the row's padding and border type into the theme, not into the decoration, and then
    // checks that the field's geometry follows. The theme is applied before the field is built, so
    // the size hint that sets its height already contains the padding.
    void decoratorPaddings()
    {
        QFETCH(bool, outline);
        QFETCH(bool, labelled);
        QFETCH(EdgeInsets, padding);
        QFETCH(bool, rtl);
        Theme t = seeded();
        t.inputDecoration.contentPadding = padding;
        t.inputDecoration.borderType = outline ? InputBorderType::outline : InputBorderType::underline;
        apply(t);
        InputDecoration d;
        d.label = labelled ? QStringLiteral("Label") : QString();
        TextField f(d);
        f.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        f.resize(300, f.sizeHint().height());
        f.show();
        const QRect in = f.inputRect();
        const QRectF box = f.containerRect();
        // Start and end are logical sides, while the input rectangle is physical, so right to left
        // swaps the two distances. In the 300 wide field an input from x = 30 to x = 290 has start
        // 30 and end 10 left to right, but start 10 and end 30 right to left.
        const double start = rtl ? 300 - (in.x() + in.width()) : in.x();
        const double end = rtl ? in.x() : 300 - (in.x() + in.width());
        QCOMPARE(start, padding.start);
        QCOMPARE(end, padding.end);
        // The input line sits padding.top under the container (and the floated label's line),
        // and the container is never shorter than padding, label and input together.
        const double labelRoom = labelled && !outline ? std::ceil(t.inputDecoration.labelStyle.lineHeight * 0.75) : 0;
        // Room for the floated label counts just for a labelled underline field; an outline field
        // adds none. With a label line height of 24 the room is ceil(24 * 0.75) = 18, so a top
        // padding of 26 asks for at least 26 + 18 - 0.5 = 43.5. The half pixel absorbs rounding
        // between the integer input rectangle and the fractional container.
        QVERIFY(in.top() - box.top() >= padding.top + labelRoom - 0.5);
        QVERIFY(box.height() >= padding.top + labelRoom + in.height() + padding.bottom - 0.5);
        QVERIFY(box.height() >= t.inputDecoration.height);
        QCOMPARE(f.lineEdit()->geometry(), in);
    }

    // Walks one field through rest, focus, filled, error, disabled and restyled in a single
    // window. The steps build on each other: the text typed while focused is what holds the label
    // up later and what the last check expects to survive the theme change.
    void decoratorStates()
    {
        Theme t = seeded();
        t.inputDecoration.borderType = InputBorderType::outline;
        apply(t);
        const InputDecorationTheme& s = t.inputDecoration;
        QWidget host;
        auto* lay = new QVBoxLayout(&host);
        InputDecoration d;
        d.label = QStringLiteral("Name");
        d.hint = QStringLiteral("Hint");
        auto* f = new TextField(d);
        auto* other = new QLineEdit;
        lay->addWidget(f);
        lay->addWidget(other);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.activateWindow();
        // Qt may give the initial focus to the first widget in the tab order, which is the field.
        // Moving it to the second line edit makes the resting state certain.
        other->setFocus();
        // At rest: label in the field, hint hidden behind it, the resting border.
        QCOMPARE(f->labelProgress(), 0.0);
        QCOMPARE(f->lineEdit()->placeholderText(), QString());
        QCOMPARE(f->borderColour(), s.border);
        QCOMPARE(f->borderWidth(), s.borderWidth);
        // Focused: the label floats, the hint shows, the focused border.
        f->lineEdit()->setFocus();
        // Focus arrives only once the window is active, which the window system may confirm late,
        // hence the retrying check. The label progress is then compared without a retry, so the
        // label must already be at its end position.
        QTRY_VERIFY(f->lineEdit()->hasFocus());
        QCOMPARE(f->labelProgress(), 1.0);
        QCOMPARE(f->lineEdit()->placeholderText(), QStringLiteral("Hint"));
        QCOMPARE(f->borderColour(), s.focusedBorder);
        QCOMPARE(f->borderWidth(), s.focusedBorderWidth);
        QCOMPARE(f->labelColour(), s.focusedLabel);
        // Text keeps the label up after focus leaves.
        QTest::keyClicks(f->lineEdit(), "abc");
        other->setFocus();
        QCOMPARE(f->labelProgress(), 1.0);
        // Error colours win over rest and focus.
        f->setErrorText(QStringLiteral("Wrong"));
        QCOMPARE(f->borderColour(), s.errorBorder);
        QCOMPARE(f->labelColour(), s.error);
        QCOMPARE(f->lineEdit()->accessibleDescription(), QStringLiteral("Wrong"));
        QCOMPARE(f->lineEdit()->accessibleName(), QStringLiteral("Name"));
        // Clearing the error first leaves disabled as the sole special state, so the next check
        // does not depend on whether error or disabled wins.
        f->setErrorText({});
        f->setEnabled(false);
        QCOMPARE(f->borderColour(), s.disabledBorder);
        // Themes without an unfocused border draw none at rest.
        Theme bare = t;
        bare.inputDecoration.unfocusedHasBorder = false;
        apply(bare);
        // Focus has stayed on the other line edit since before the error step, so the field comes
        // back enabled but unfocused. That is the state in which the changed theme asks for no
        // border, hence a width of 0.
        f->setEnabled(true);
        QCOMPARE(f->borderWidth(), 0.0);
        QCOMPARE(f->text(), QStringLiteral("abc"));  // restyled, text kept
    }

    // A collapsed field is reduced to its input line: no border, no fill, no inset at the left or
    // top, and a size hint as tall as the input itself. The hint is set although the field has no
    // focus, because there is no label for it to hide behind.
    void collapsedField()
    {
        InputDecoration d;
        d.hint = QStringLiteral("Hint: Collapsed");
        d.collapsed = true;
        TextField f(d);
        f.resize(200, f.sizeHint().height());
        QCOMPARE(f.effectiveBorder(), InputDecoration::Border::none);
        QVERIFY(!f.isFilled());
        QCOMPARE(f.inputRect().top(), 0);
        QCOMPARE(f.inputRect().left(), 0);
        QCOMPARE(f.sizeHint().height(), f.inputRect().height());
        QCOMPARE(f.lineEdit()->placeholderText(), QStringLiteral("Hint: Collapsed"));
    }

    // The line under the field is reserved before there is an error, so setting or clearing the
    // text must not move the widget below. Three renders are compared: without the error, with it,
    // and after clearing, where the image has to equal the first one exactly.
    void errorLineKeepsLayout()
    {
        QWidget host;
        auto* lay = new QVBoxLayout(&host);
        auto* f = new TextField(labelled(QStringLiteral("Label")));
        auto* below = new QLineEdit;
        lay->addWidget(f);
        lay->addWidget(below);
        host.resize(320, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QRect before = below->geometry();
        const QRectF sub = f->subtextRect();
        const QPoint probe = sub.toAlignedRect().topLeft() + QPoint(2, int(sub.height() / 2));
        const QImage plain = f->grab().toImage();
        f->setErrorText(QStringLiteral("Any entry"));
        QVERIFY(f->hasError());
        const QImage withError = f->grab().toImage();
        QCOMPARE(below->geometry(), before);
        // Something in the error colour now shows on the line under the field.
        bool found = false;
        const QColor error = ThemeHost::current()->inputDecoration.error;
        for (int x = probe.x(); x < probe.x() + 60 && !found; ++x)
            for (int y = int(sub.top()); y < int(sub.bottom()) && !found; ++y) {
                // A pixel counts if it changed from the plain render and lies within 59 of the
                // error colour in each channel. Smoothed glyph edges blend with the background, so
                // an exact match could miss the text: for a channel value of 180, anything from
                // 121 to 239 passes. The change test keeps out similar colours that were there
                // before.
                const QColor c = withError.pixelColor(x, y);
                found = c != plain.pixelColor(x, y) && std::abs(c.red() - error.red()) < 60
                        && std::abs(c.green() - error.green()) < 60 && std::abs(c.blue() - error.blue()) < 60;
            }
        QVERIFY(found);
        f->setErrorText({});
        QCOMPARE(f->grab().toImage(), plain);
        QCOMPARE(below->geometry(), before);
    }

    void menuItemSizes_data()
    {
        QTest::addColumn<double>("density");
        QTest::newRow("standard") << 0.0;
        QTest::newRow("compact") << -2.0;
    }
    void menuItemSizes()
    {
        QFETCH(double, density);
        Theme t = seeded();
        t.density.vertical = density;
        apply(t);
        QWidget anchor;
        anchor.resize(40, 40);
        anchor.move(100, 100);
        anchor.show();
        PopupMenu menu;
        QList<QAction*> actions;
        for (int i = 1; i <= 5; ++i)
            actions << menu.addItem(QStringLiteral("Option %1").arg(i), i);
        QAction* iconItem = menu.addItem(QStringLiteral("Wood cabin"), 6, QStringLiteral("cabin"));
        QVERIFY(!iconItem->icon().isNull());
        menu.popupBelow(&anchor);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // One density step is worth 4 pixels of height. With a theme item height of 48, the
        // standard row expects 48 and the compact row 48 - 2 * 4 = 40. The expected height is
        // checked on the five plain items, not on the one with an icon.
        const int expected = int(std::ceil(t.popupMenu.itemHeight + density * 4));
        for (QAction* a : actions)
            QCOMPARE(menu.actionGeometry(a).height(), expected);
        QVERIFY(menu.actionGeometry(actions[0]).width() >= 112);
        // The surface opens right under the anchor; the shadow lives in the margin around it.
        const int m = menu.shadowMargin();
        QVERIFY(m > 0);
        QCOMPARE(menu.mapToGlobal(menu.surfaceRect().topLeft()), anchor.mapToGlobal(QPoint(0, anchor.height())));
        const QImage img = menu.grab().toImage();
        const QRect s = menu.surfaceRect();
        // Halfway into the lower margin the shadow must be partly see-through: alpha 0 would mean
        // no shadow, 255 a solid fill. At the outer corner it has to have faded out completely,
        // otherwise the window's rectangular outline would show.
        const QColor under = img.pixelColor(s.center().x(), s.bottom() + m / 2);
        QVERIFY2(under.alpha() > 0 && under.alpha() < 255, qPrintable(QString::number(under.alpha())));
        QCOMPARE(img.pixelColor(0, 0).alpha(), 0);
        menu.close();
    }

    void menuShadowFollowsTheme()
    {
        Theme t = seeded();
        t.popupMenu.shadow = QColor(Qt::transparent);
        apply(t);
        PopupMenu menu;
        menu.addItem(QStringLiteral("One"), 1);
        // Qt normally polishes a widget when it is first shown. This menu stays hidden, so the
        // call brings the polishing forward before the margin is read. A fully transparent shadow
        // colour then needs no margin.
        menu.ensurePolished();
        QCOMPARE(menu.shadowMargin(), 0);
    }

    void popupList()
    {
        QWidget anchor;
        anchor.setGeometry(50, 50, 200, 40);
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor));
        PopupList list;
        QList<PopupListItem> items;
        // Row 16 is the one disabled row, placed right after the initial index 15 so that a single
        // Down has to step over it. The last member gives each row its own index as its value.
        for (int i = 0; i < 20; ++i)
            items.append({QStringLiteral("Item %1").arg(i), {}, i != 16, i});
        list.setItems(items);
        list.setExactWidth(180);
        list.setMaxHeight(200);
        list.setAnimated(false);
        list.setInitialIndex(15);
        QSignalSpy chosen(&list, &PopupList::chosen);
        QSignalSpy dismissed(&list, &PopupList::dismissed);
        list.popup(&anchor);
        QVERIFY(list.isVisible());
        // The width and height limits apply to the visible surface. The window is larger by one
        // shadow margin on each side, so both margins are taken off before comparing.
        QCOMPARE(list.width() - 2 * list.shadowMargin(), 180);
        QCOMPARE(list.height() - 2 * list.shadowMargin(), 200);
        QVERIFY(list.scrolls());
        QCOMPARE(list.scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(list.currentIndex(), 15);
        // The initial item is scrolled into view.
        const QRect row = list.view()->rowRect(15);
        const int top = list.scrollArea()->verticalScrollBar()->value();
        QVERIFY(row.top() >= top && row.bottom() <= top + list.scrollArea()->viewport()->height());
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.currentIndex(), 17);  // 16 is disabled
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(list.currentIndex(), 15);
        QTest::keyClick(&list, Qt::Key_End);
        QCOMPARE(list.currentIndex(), 19);
        QTest::keyClick(&list, Qt::Key_Home);
        QCOMPARE(list.currentIndex(), 0);
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 0);
        // Each showing in this test ends in one of the two signals, not both. Return adds one to
        // chosen and leaves dismissed at 0; Escape and close() then raise dismissed to 1 and 2
        // while chosen stays at 1.
        QCOMPARE(dismissed.count(), 0);
        QVERIFY(!list.isVisible());
        // Escape, and a close from outside, return no choice.
        list.popup(&anchor);
        QTest::keyClick(&list, Qt::Key_Escape);
        QCOMPARE(dismissed.count(), 1);
        list.popup(&anchor);
        list.close();
        QCOMPARE(dismissed.count(), 2);
        QCOMPARE(chosen.count(), 1);
        // A short list does not scroll and shows no scroll bar.
        list.setItems(items.mid(0, 3));
        list.popup(&anchor);
        QVERIFY(!list.scrolls());
        // The 16 is the vertical padding above and below the rows together. With rows of 48 the
        // surface is 3 * 48 + 16 = 160 high, below the maximum of 200 that is still set, so the
        // list takes its natural height.
        QCOMPARE(list.height() - 2 * list.shadowMargin(), 3 * list.itemHeight() + 16);
        list.close();
    }

    void popupListRichRows()
    {
        // Rows with their own leading painter: drawn in their box, told which row is selected,
        // and carrying per-row tooltips; plain icon rows beside them keep working.
        QList<QPair<int, bool>> painted;
        QList<PopupListItem> items;
        const QList<QColor> fills{Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            PopupListItem item{QStringLiteral("Swatch %1").arg(i), {}, true, i};
            // The row number and colour are captured by value because the loop variables are gone
            // when the list paints. The record is captured by reference; it is declared before the
            // list and so outlives it.
            item.leading = [&painted, i, fill = fills[i]](QPainter* p, const QRectF& box, bool selected) {
                painted.append({i, selected});
                p->fillRect(box, fill);
            };
            item.leadingSize = QSizeF(40, 30);
            item.toolTip = QStringLiteral("Tip %1").arg(i);
            items.append(item);
        }
        items.append({QStringLiteral("Plain"), QStringLiteral("settings"), true, 3});
        PopupList list;
        list.setItems(items);
        list.setSelectedIndex(1);
        list.setAnimated(false);
        list.popupAt(QPoint(40, 40), 240);
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage img = list.view()->grab().toImage();
        const double ratio = img.devicePixelRatio();
        const double pad = ThemeHost::current()->menuItem.paddingHorizontal;
        for (int i = 0; i < 3; ++i) {
            const QRect row = list.view()->rowRect(i);
            // The box starts at the horizontal padding and is 40 wide, so its centre lies 20
            // further on, and 46 falls 6 into the 12 wide gap before the text. With a padding of
            // 12 the two samples are at x = 32 and x = 58. Row rectangles are logical while the
            // image is in device pixels, hence the ratio.
            const QPoint centre(int((pad + 20) * ratio), int(row.center().y() * ratio));
            QCOMPARE(img.pixelColor(centre), fills[i]);
            // Only the box is painted: the space between it and the text is the surface.
            QVERIFY(img.pixelColor(int((pad + 46) * ratio), int(row.center().y() * ratio)) != fills[i]);
        }
        // Showing the list and grabbing its view can both paint, so the number of calls has just a
        // lower bound. The selected flag is checked on each recorded call: true for row 1, false
        // for the others.
        QVERIFY(painted.size() >= 3);
        for (const auto& [row, selected] : painted)
            QCOMPARE(selected, row == 1);
        QCOMPARE(list.view()->toolTipAt(list.view()->rowRect(2).center()), QStringLiteral("Tip 2"));
        QCOMPARE(list.view()->toolTipAt(list.view()->rowRect(3).center()), QString());
        // A point below the last row hits no row and yields an empty tip, just as a row without a
        // tip does.
        QCOMPARE(list.view()->toolTipAt(QPoint(5, list.view()->height() + 5)), QString());
        list.close();
        // No width given: as wide as the widest row (swatch, gap, label, paddings).
        list.popupAt(QPoint(40, 40), 0);
        const int natural = list.width() - 2 * list.shadowMargin();
        QCOMPARE(natural, list.naturalWidth());
        // A lower bound made of both paddings, the swatch, the gap and the label. With a padding
        // of 12 and a label 60 wide it is 24 + 40 + 12 + 60 = 136, less 1 for rounding the
        // fractional text width to whole pixels.
        QVERIFY(natural >= int(2 * pad + 40 + 12 + QFontMetricsF(ThemeHost::current()->menuItem.labelStyle.font).horizontalAdvance(QStringLiteral("Swatch 0"))) - 1);
        list.close();
    }

    void dropdownMenu()
    {
        DropdownMenu menu;
        menu.setEntries({{"one", "Alarm settings", "alarm", true},
                         {"two", "Disabled settings", "settings", false},
                         {"three", "Cabin overview", "cabin", true}});
        menu.setSelectedValue(QStringLiteral("one"));
        menu.resize(260, menu.sizeHint().height());
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.text(), QStringLiteral("Alarm settings"));
        QCOMPARE(menu.decoration().prefixIcon, QStringLiteral("alarm"));
        // The spy is attached after setSelectedValue(), so the count covers what is picked from
        // the list and not the selection made in code.
        QSignalSpy selected(&menu, &DropdownMenu::selected);
        menu.lineEdit()->setFocus();
        QTest::keyClick(menu.lineEdit(), Qt::Key_Down);
        QVERIFY(menu.isMenuOpen());
        QCOMPARE(menu.popupList()->width() - 2 * menu.popupList()->shadowMargin(), 260);
        // The list opens on the entry that is already selected, index 0. One Down therefore passes
        // the disabled entry at index 1 and lands on index 2, whose value the signal carries while
        // its label and icon move into the field.
        QCOMPARE(menu.popupList()->currentIndex(), 0);
        QTest::keyClick(menu.popupList(), Qt::Key_Down);  // skips the disabled entry
        QTest::keyClick(menu.popupList(), Qt::Key_Return);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("three"));
        QCOMPARE(menu.text(), QStringLiteral("Cabin overview"));
        QCOMPARE(menu.decoration().prefixIcon, QStringLiteral("cabin"));
        // Dismissing keeps the selection.
        menu.openMenu();
        menu.popupList()->close();
        QCOMPARE(menu.selectedValue(), QStringLiteral("three"));
        QCOMPARE(selected.count(), 1);
    }

    void dropdownButtonPadding()
    {
        DropdownButton b;
        b.addItems({QStringLiteral("1 DropdownButton"), QStringLiteral("2 DropdownButton")});
        QStyleOptionViewItem opt;
        const QModelIndex i = b.model()->index(0, 0);
        const QSize item = b.itemDelegate()->sizeHint(opt, i);
        const auto t = ThemeHost::current();
        QCOMPARE(item.height(), int(std::ceil(t->popupMenu.itemHeight)));
        b.setItemPadding(0);
        // The first size was measured with the default padding, the second with none. A difference
        // of 32 means the default is 16 on each side, which the next line puts back.
        QCOMPARE(item.width() - b.itemDelegate()->sizeHint(opt, i).width(), 32);
        b.setItemPadding(16);
        b.setCurrentIndex(1);
        // Switches to the dark theme with m3 off while the second item is chosen. Restyling must
        // leave the model and the current index alone.
        apply(seeded(false, true));
        QCOMPARE(b.currentText(), QStringLiteral("2 DropdownButton"));
    }

    // The field is not shown here, so the floated label can come only from the selection, not from
    // focus. After the switch to the dark theme the selection must remain, while the resolved
    // border has to match the new theme rather than the colour it had before.
    void formFieldKeepsSelection()
    {
        DropdownFormField f(labelled(QStringLiteral("Pick")));
        f.addItems({QStringLiteral("a"), QStringLiteral("b")});
        f.setCurrentIndex(1);
        QVERIFY(!f.isEmpty());
        QCOMPARE(f.labelProgress(), 1.0);
        apply(seeded(true, true));
        QCOMPARE(f.currentText(), QStringLiteral("b"));
        QCOMPARE(f.resolvedStyle().border, ThemeHost::current()->inputDecoration.border);
    }

    void searchBar()
    {
        QWidget host;
        auto* lay = new QVBoxLayout(&host);
        auto* bar = new SearchBar;
        QStringList queries;
        // Stands in for a real search: it notes each query but returns the same eight rows
        // whatever was typed. Row positions thus stay valid after typing, with the items at 0 to 6
        // and the inert row at 7.
        bar->setSuggestionProvider([&queries](const QString& q) {
            queries << q;
            QList<SearchSuggestion> out;
            for (int i = 0; i < 7; ++i)
                out.append({QStringLiteral("item %1").arg(i), QStringLiteral("/item%1").arg(i), {}, false, i});
            out.append({QStringLiteral("No results"), {}, {}, true, {}});
            return out;
        });
        bar->setHintText(QStringLiteral("Search using SearchBar"));
        lay->addWidget(bar);
        host.resize(400, 120);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy chosen(bar, &SearchBar::suggestionChosen);
        // A tap opens the view with every suggestion.
        QTest::mouseClick(bar->lineEdit(), Qt::LeftButton);
        QVERIFY(bar->isViewOpen());
        QCOMPARE(bar->view()->rows().size(), 8);
        QCOMPARE(bar->view()->rows().at(3)->title(), QStringLiteral("item 3"));
        QCOMPARE(bar->view()->rows().at(3)->subtitle(), QStringLiteral("/item3"));
        // The view is docked over the bar, as wide as it.
        const int m = bar->view()->width() - bar->width();
        QCOMPARE(bar->view()->mapToGlobal(QPoint(m / 2, m / 2)), bar->mapToGlobal(QPoint(0, 0)));
        // An inert row takes no tap.
        bar->view()->rows().at(7)->click();
        QVERIFY(bar->isViewOpen());
        QCOMPARE(chosen.count(), 0);
        // Typing in the view refreshes the rows and mirrors the query in the bar.
        QTest::keyClicks(bar->view()->lineEdit(), "it");
        QCOMPARE(queries.last(), QStringLiteral("it"));
        QCOMPARE(bar->text(), QStringLiteral("it"));
        // The rows are asked for again instead of being kept from earlier, since typing has
        // refreshed them.
        QTest::mouseClick(bar->view()->rows().at(3), Qt::LeftButton);
        QVERIFY(!bar->isViewOpen());
        QCOMPARE(bar->text(), QStringLiteral("item 3"));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).value<SearchSuggestion>().value.toInt(), 3);
        // Typing in the closed bar opens the view.
        QTest::keyClick(bar->lineEdit(), Qt::Key_X);
        QVERIFY(bar->isViewOpen());
        QTest::keyClick(bar->view()->lineEdit(), Qt::Key_Escape);
        QVERIFY(!bar->isViewOpen());
    }

    void shortcutRegistry()
    {
        QMainWindow window;
        int quits = 0;
        auto* quit = new QAction(QStringLiteral("Quit"), &window);
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        quit->setShortcutContext(Qt::ApplicationShortcut);
        window.addAction(quit);
        connect(quit, &QAction::triggered, [&quits] { ++quits; });
        auto* owner = new QWidget;
        auto* other = new QLineEdit;
        auto* central = new QWidget;
        auto* lay = new QVBoxLayout(central);
        lay->addWidget(owner);
        lay->addWidget(other);
        window.setCentralWidget(central);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
        other->setFocus();

        auto& registry = ShortcutRegistry::instance();
        // The registry is a single shared instance, so the empty check here and the one at the end
        // make sure that no registration leaks into or out of this test.
        QVERIFY(registry.isEmpty());
        int saves = 0, quitsOfOurs = 0;
        // The expected warning has to be announced before the call that prints it. Qt Test also
        // fails the function if the message does not arrive, so this line checks the refusal as
        // well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, "ShortcutRegistry: Ctrl+Q is already in use; not registered");
        auto reg = registry.add(owner, {{QKeySequence(Qt::CTRL | Qt::Key_S), [&saves] { ++saves; }},
                                        {QKeySequence(Qt::CTRL | Qt::Key_Q), [&quitsOfOurs] { ++quitsOfOurs; }}});
        // One refused key does not cancel the registration: it stays active with the keys that
        // were accepted, here Ctrl+S alone.
        QVERIFY(reg.isActive());
        QCOMPARE(reg.keys(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_S)});
        QVERIFY(!registry.isEmpty());
        // Fires once, wherever the focus is; the host's Ctrl+Q still quits, once.
        QTest::keyClick(other, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saves, 1);
        QTest::keyClick(other, Qt::Key_Q, Qt::ControlModifier);
        // Qt treats a key held by two enabled shortcuts as ambiguous and triggers neither action.
        // Refusing the second Ctrl+Q is what keeps the window's own action working.
        QCOMPARE(quits, 1);
        QCOMPARE(quitsOfOurs, 0);
        // Ctrl-only matching is exact.
        QTest::keyClick(other, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(saves, 1);
        // A second registration of the same key is refused.
        QTest::ignoreMessage(QtWarningMsg, "ShortcutRegistry: Ctrl+S is already in use; not registered");
        auto second = registry.add(owner, {{QKeySequence(Qt::CTRL | Qt::Key_S), [] {}}});
        QVERIFY(second.keys().isEmpty());
        // Moved, then released: the key does nothing more.
        ShortcutRegistry::Registration moved = std::move(reg);
        // Moving hands the keys to the new object and leaves the old one inactive. The shortcut
        // itself stays registered, so the next Ctrl+S raises the count to 2.
        QVERIFY(!reg.isActive());
        QTest::keyClick(other, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saves, 2);
        moved.release();
        second.release();
        QVERIFY(registry.isEmpty());
        QTest::keyClick(other, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saves, 2);
        // An owner that goes first takes its shortcuts with it; the registration still empties.
        auto* gone = new QWidget(central);
        gone->show();
        {
            auto r = registry.add(gone, {{QKeySequence(Qt::CTRL | Qt::Key_G), [] {}}});
            // The owner dies while its registration is still in scope. The registry keeps the
            // entry until r is destroyed at the closing brace, so it is not empty inside the block
            // and is empty right after it.
            delete gone;
            QVERIFY(!registry.isEmpty());
        }
        QVERIFY(registry.isEmpty());
    }

    void menuBarLook()
    {
        Theme t = seeded();
        t.menuBar.background = QColor(0x20, 0x80, 0x40);
        t.menuBar.elevation = 0;
        apply(t);
        QWidget host;
        auto* lay = new QVBoxLayout(&host);
        auto* bar = new MenuBar;
        bar->addMenu(QStringLiteral("&File"));
        QMenu* view = bar->addMenu(QStringLiteral("&View"));
        view->addAction(QStringLiteral("&Disabled item"))->setEnabled(false);
        lay->addWidget(bar);
        // The stretch takes up the spare height of the host, so the layout does not spread the bar
        // and its height can be compared with the theme's.
        lay->addStretch();
        host.resize(400, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(!bar->isNativeMenuBar());
        QCOMPARE(bar->height(), int(t.menuBar.height));
        // Samples near the right end, well past the two short menu titles, where the plain
        // background should show.
        QCOMPARE(pixel(bar, QPoint(bar->width() - 20, bar->height() / 2)), QColor(0x20, 0x80, 0x40));
        // The item's text is drawn in the item foreground, not the fill.
        const QRect item = bar->actionGeometry(bar->actions().first());
        bool ink = false;
        const QImage img = bar->grab().toImage();
        for (int x = item.left(); x < item.right() && !ink; ++x)
            ink = img.pixelColor(x, item.center().y()) != QColor(0x20, 0x80, 0x40);
        QVERIFY(ink);
        // Accelerators open their menu from the keyboard.
        host.activateWindow();
        QTRY_VERIFY(host.isActiveWindow());
        // Alt+V comes from the ampersand in the View title. Mnemonics work only in the active
        // window, hence the wait before it, and the menu may appear a little later, hence the
        // retry after it.
        QTest::keyClick(&host, Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(view->isVisible());
        QVERIFY(!view->actions().first()->isEnabled());
        view->close();
    }
};

// The signal spy stores the suggestionChosen argument in a QVariant, from which searchBar() takes
// the suggestion back out to read its value.
Q_DECLARE_METATYPE(material::SearchSuggestion)

OSTRIVANE_TEST_MAIN(TestMaterialInputs)
#include "test_material_inputs.moc"
