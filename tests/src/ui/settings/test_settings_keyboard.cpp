// The settings page by keyboard alone: Tab and Shift+Tab reach every control of the theme
// panels, each named and with a role; each kind of control is operated with keys and writes its
// setting; and the panel sliders own their drags inside the scrolling page.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"
#include "settings_support.h"

#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"
#include "core/scroll_behavior.h"
#include "ui/screen/settings/setting_screen.h"
#include "ui/screen/settings/widget/app_bar_panel.h"
#include "ui/screen/settings/widget/buttons_panel.h"
#include "ui/screen/settings/widget/color_blends_panel.h"
#include "ui/screen/settings/widget/global_radius_widget.h"
#include "ui/screen/settings/widget/navigation_drawer_panel.h"
#include "ui/screen/settings/widget/shape_radius_widget.h"
#include "ui/screen/settings/widget/text_field_panel.h"
#include "ui/widget/universal/color_picker_inkwell.h"
#include "ui/widget/universal/color_scheme_popup_menu.h"
#include "ui/widget/universal/enum_popup_menu.h"
#include "ui/widget/universal/list_tile_reveal.h"
#include "ui/widget/universal/test_adaptive_response.h"

#include <colourpicker/color_picker_dialog.h>
#include <material/components/icon_button.h>
#include <material/components/list_tile.h>
#include <material/components/overlay_host.h>
#include <material/components/popup_list.h>
#include <material/components/slider.h>
#include <material/drag_marker.h>
#include <material/theme_host.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

using namespace ostrivane;
using universal::ListTileReveal;
using universal::SliderListTileReveal;
using universal::SwitchListTileReveal;

using settingstest::connectRoot;

namespace {

// The page at 1280 x 800 with its overlay host.
struct Page {
    explicit Page(ThemeController& c)
    {
        // The same 1280 goes to screenTypeForWidth below, and the zero margins give the body the
        // window's full width, so the chosen layout fits the real size. Change both numbers
        // together.
        window.resize(1280, 800);
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(0, 0, 0, 0);
        body = new SettingInsideWidget(c, screenTypeForWidth(1280));
        l->addWidget(body);
        material::OverlayHost::mount(&window);
        window.show();
        // QApplication::focusWidget() is null while no window of the application is active, and
        // every key helper here starts from it.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Delivers the events queued by showing and activating the window, so callers start from a
        // settled layout and focus.
        QCoreApplication::processEvents();
    }
    // Searches all descendants and returns the first match, or null if the page holds no such
    // panel.
    template <class T>
    T* panel() const
    {
        return body->findChild<T*>();
    }
    // A missing panel appears here as a null entry, so the Tab test checks each entry before
    // expectedStops dereferences them. A panel added to this list is covered by both the reach
    // check and the name check.
    QList<QWidget*> panels() const
    {
        return {panel<GlobalRadiusWidget>(), panel<ColorBlendsPanel>(), panel<TextFieldPanel>(),
                panel<NavigationDrawerPanel>(), panel<AppBarPanel>(), panel<ButtonsPanel>(),
                panel<PopupMenuButtonPanel>()};
    }
    // The layout makes the body a child of the window, so destroying the page deletes the whole
    // tree and `body` owns nothing.
    QWidget window;
    SettingInsideWidget* body;
};

// isVisibleTo looks at hidden states up to the window, not at scrolling: a control scrolled out of
// view still counts, while one inside a hidden group does not. isEnabled is also false under a
// disabled parent.
bool usable(const QWidget* w, const QWidget* window)
{
    return w->isEnabled() && w->isVisibleTo(window);
}

// Where the keyboard must stop in the panels: every tab-focusable widget, and the stop that each
// kind of setting control promises (so a control that lost its focus policy is missed).
QSet<QWidget*> expectedStops(const Page& page)
{
    QSet<QWidget*> out;
    // Focus given to a widget with a proxy lands on the last proxy of the chain, so that one is
    // the stop recorded. The set keeps one entry for a slider that is found by its focus policy,
    // through its tile and by its own type. Null is ignored.
    auto add = [&](QWidget* w) {
        while (w && w->focusProxy()) w = w->focusProxy();
        if (w && usable(w, &page.window)) out.insert(w);
    };
    for (QWidget* p : page.panels()) {
        // Strong and wheel focus policies contain the TabFocus bit, so this mask accepts them too.
        for (QWidget* w : p->findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus) add(w);
        for (auto* s : p->findChildren<SliderListTileReveal*>()) add(s->slider());
        for (auto* t : p->findChildren<ListTileReveal*>()) {
            if (t->hasInfoButton()) add(t->infoButton());
            // A tile wrapped by the colour picker tile gives its keys to the wrapper.
            const bool wrapped = qobject_cast<ColorPickerInkWellDialog*>(t->parentWidget());
            // Slider tiles are found by this search as well, but their stop is the slider added
            // above. Of the rest, only an interactive tile that is not wrapped is a stop.
            if (!qobject_cast<SliderListTileReveal*>(t) && t->tile()->isInteractive() && !wrapped) add(t->tile());
        }
        for (auto* t : p->findChildren<SwitchListTileReveal*>()) {
            if (t->hasInfoButton()) add(t->infoButton());
            add(t->tile());
        }
        for (auto* s : p->findChildren<material::Slider*>()) add(s);
        for (auto* b : p->findChildren<material::IconButton*>()) {
            // A button inside a tile that takes the keys itself is no stop of its own.
            auto* tile = qobject_cast<material::ListTile*>(b->parentWidget());
            if (!tile || !tile->isInteractive()) add(b);
        }
        // Stands in for the inner tiles skipped above as wrapped: one stop for the pair.
        for (auto* t : p->findChildren<ColorPickerInkWellDialog*>()) add(t);
    }
    return out;
}

QString nameOf(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    // Without an accessible interface the name is empty, so two nested stops that both lack one
    // count as having the same name in the Tab test.
    return a ? a->text(QAccessible::Name) : QString();
}

// Text for failure messages, in the form: class#objectName "accessible name" in tile title. Parts
// that are missing are left out.
QString describe(QWidget* w)
{
    if (!w) return QStringLiteral("<none>");
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) s += QLatin1Char('#') + w->objectName();
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) s += QStringLiteral(" \"%1\"").arg(a->text(QAccessible::Name));
    // The search starts at the parent, so the nearest enclosing tile is named and a tile never
    // names itself.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* r = qobject_cast<ListTileReveal*>(p)) return s + QStringLiteral(" in ") + r->title();
    return s;
}

// The focus stops from the focus widget on, `key` pressed `count` times.
QList<QWidget*> walk(Qt::Key key, int count)
{
    // Holds the widget focused after each key press, so the starting widget is not in it unless
    // the walk comes back to it. If a press leaves no focus, a null is appended and the loop ends
    // on its next turn.
    QList<QWidget*> seen;
    for (int i = 0; i < count; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w) break;
        QTest::keyClick(w, key);
        seen.append(QApplication::focusWidget());
    }
    return seen;
}

// Sends the key to whatever holds the focus at that moment. The same call therefore drives a tile
// first and then the menu or dialog that has taken the focus from it.
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    QVERIFY2(w, "no focus widget");
    QTest::keyClick(w, key, mods);
    // As between a user's keystrokes: window activations and focus changes arrive.
    QCoreApplication::processEvents();
}

// Looks for the key in the bytes of the store's file, not in the controller, so it tells a saved
// setting from one only held in memory. It checks presence alone; callers compare the value
// through the controller.
bool stored(themetest::Store& s, const char* key)
{
    s.settle();
    return themetest::keysOf(themetest::framesOf(s.fileBytes())).contains(QByteArray(key));
}

// A null popup counts as not shown, so a closed menu passes whether it was hidden or is gone.
bool shown(const QWidget* popup)
{
    return popup && popup->isVisible();
}

// True for the widget itself or any descendant. The pointer is dereferenced, so callers test it
// for null first.
bool focusInside(const QWidget* w)
{
    const QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

} // namespace

// Each test builds its own store, controller and page, so no setting changed in one reaches the
// next. The store is declared before the page, so the page is destroyed first.
class TestSettingsKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Collects the promised stops, follows Tab until it returns to the first stop, and requires
    // every promised one among those visited. Names and roles are then checked along that path,
    // and Shift+Tab must retrace it.
    void tabReachesEveryControlNamedAndBack()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        // The adaptive sliders enabled and the adaptive test groups open, so they count too.
        c.setAdaptiveResponseRadius(AdaptiveResponse::all, false);
        c.setAdaptiveResponseInputDecoratorRadius(AdaptiveResponse::all, false);
        connectRoot(c, this);
        Page page(c);
        for (QWidget* p : page.panels()) QVERIFY(p);
        // Must come before expectedStops: the controls of a closed group would fail usable() and
        // drop out of the expected set instead of being reported as missed.
        for (auto* t : page.body->findChildren<universal::TestAdaptiveResponse*>()) t->toggleOpen();
        QCoreApplication::processEvents();
        const QSet<QWidget*> expected = expectedStops(page);
        // Keeps the test from passing on an almost empty set, for example if whole panels became
        // disabled and nothing was left to miss.
        QVERIFY(expected.size() > 80);

        // From the window's first stop, once round the whole chain.
        page.window.setFocus();
        QWidget* first = nullptr;
        // The focus chain is a ring through the window, so the search ends when it comes back
        // there; `first` then stays null and the next check fails.
        for (QWidget* w = page.window.nextInFocusChain(); w != &page.window; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && usable(w, &page.window)) {
                first = w;
                break;
            }
        QVERIFY(first);
        first->setFocus(Qt::TabFocusReason);
        // The first stop must hold the focus itself. If it passed the focus to a proxy, the loop
        // below would never see `first` again.
        QCOMPARE(QApplication::focusWidget(), first);
        // Each stop once, in Tab order. For a ring A, B, C it ends as A, B, C: the third Tab
        // returns to A, which ends the loop without being added again.
        QList<QWidget*> forward{first};
        // The limit ends a walk caught in a smaller ring that never passes `first`. The comparison
        // after the loop turns that case into a failure.
        for (int i = 0; i < 2000; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY2(now, "Tab left no focus widget");
            QVERIFY2(now != forward.last(), qPrintable(QStringLiteral("Tab stayed on ") + describe(now)));
            // One control, one stop: no stop inside another that goes by the same name.
            QVERIFY2(!(forward.last()->isAncestorOf(now) && nameOf(forward.last()) == nameOf(now)),
                     qPrintable(QStringLiteral("two stops for ") + describe(now)));
            if (now == first) break;
            forward.append(now);
        }
        QCOMPARE(QApplication::focusWidget(), first);

        // With this variable set, the stops are printed in Tab order; the checks stay the same.
        if (qEnvironmentVariableIsSet("OSTRIVANE_PROBE"))
            for (QWidget* w : forward) qWarning().noquote() << describe(w);
        QStringList missed;
        // The comparison goes one way: Tab may also visit stops outside the panels. All misses are
        // gathered so that one failure lists them together.
        for (QWidget* w : expected)
            if (!forward.contains(w)) missed << describe(w);
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("not reached: ") + missed.join(QStringLiteral("; "))));

        // A plain widget's default accessible role, Client, is absent here, so a custom control
        // that declares no role is reported.
        const QSet<QAccessible::Role> roles{QAccessible::Button,    QAccessible::PushButton, QAccessible::CheckBox,
                                            QAccessible::RadioButton, QAccessible::Slider,   QAccessible::ListItem,
                                            QAccessible::EditableText, QAccessible::ComboBox, QAccessible::PageTab,
                                            QAccessible::ButtonMenu, QAccessible::ButtonDropDown, QAccessible::Link};
        QStringList unnamed;
        const QList<QWidget*> panels = page.panels();
        for (QWidget* w : forward) {
            // Only stops inside the panels are held to the name and role rule.
            if (std::none_of(panels.begin(), panels.end(), [w](QWidget* p) { return p->isAncestorOf(w); })) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            // Trimming makes a name of spaces count as missing. A widget without an accessible
            // interface is reported with role -1.
            if (!a || a->text(QAccessible::Name).trimmed().isEmpty() || !roles.contains(a->role()))
                unnamed << describe(w) + QStringLiteral(" role ") + QString::number(a ? int(a->role()) : -1);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("no name or role: ") + unnamed.join(QStringLiteral("; "))));

        // Shift+Tab goes the same way back.
        QList<QWidget*> back = walk(Qt::Key_Backtab, int(forward.size()));
        // The focus is on the first stop when the walk begins. For A, B, C the three presses give
        // C, B, A, which reversed must equal the forward list.
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, forward);
    }

    // Every block sets the focus, sends keys through press() and compares the controller, in many
    // cases the saved file too. The blocks share one page and controller, so a value set in one is
    // still there in the next.
    void keysOperateEachKindOfControl()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        connectRoot(c, this);
        Page page(c);
        auto* global = page.panel<GlobalRadiusWidget>();
        auto* blends = page.panel<ColorBlendsPanel>();
        auto* field = page.panel<TextFieldPanel>();
        auto* drawer = page.panel<NavigationDrawerPanel>();
        auto* buttons = page.panel<ButtonsPanel>();
        auto* popup = page.panel<PopupMenuButtonPanel>();

        // Slider tiles: End is the maximum, an arrow one step, Home the default step (null).
        struct SliderRow {
            SliderListTileReveal* tile;
            const char* key;
            // A function, because the setting is read again after each key. An empty result means
            // the default step.
            std::function<std::optional<double>()> read;
        };
        const QList<SliderRow> sliders{
            {global->globalRadius(), "defaultRadius", [&] { return c.defaultRadius(); }},
            {drawer->indicatorOpacity(), "drawerIndicatorOpacity", [&] { return c.drawerIndicatorOpacity(); }},
            {popup->elevation(), "popupMenuElevation", [&] { return c.popupMenuElevation(); }},
            {field->paddingSlider(0), "inputDecoratorPaddingStart", [&] { return c.inputDecoratorPaddingStart(); }},
        };
        for (const SliderRow& r : sliders) {
            // The limits come from the tile, so the expected values follow a changed range. The
            // four keys must give the maximum, one step less, nothing, and then the minimum.
            const universal::SliderSteps steps = r.tile->steps();
            r.tile->slider()->setFocus(Qt::TabFocusReason);
            press(Qt::Key_End);
            QCOMPARE(r.read(), std::optional<double>(steps.max));
            QVERIFY2(stored(store, r.key), r.key);
            press(Qt::Key_Left);
            QVERIFY(r.read());
            // Unwrapped so that plain doubles are compared, which tolerates rounding in the
            // subtraction; optionals would need exact equality. The check before it makes the
            // dereference valid.
            QCOMPARE(*r.read(), steps.max - steps.step());
            press(Qt::Key_Home);
            QCOMPARE(r.read(), std::nullopt);
            QVERIFY(r.tile->valueText().startsWith(QStringLiteral("default")));
            // The default step lies just before the minimum, so one step right gives the minimum
            // itself, not the minimum plus a step.
            press(Qt::Key_Right);
            QCOMPARE(r.read(), std::optional<double>(steps.min));
        }
        // The blend level has no default step.
        blends->level()->slider()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_End);
        QCOMPARE(c.blendLevelLight(), 40);
        press(Qt::Key_Left);
        QCOMPARE(c.blendLevelLight(), 39);
        QCOMPARE(blends->level()->valueText(), QStringLiteral("39"));
        press(Qt::Key_Home);
        // Home gives the real value 0 here, where the rows above gave null.
        QCOMPARE(c.blendLevelLight(), 0);
        QVERIFY(stored(store, "blendLevelLight"));

        // The explanation opens and closes from its button.
        QWidget* info = global->globalRadius()->infoButton();
        info->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QVERIFY(global->globalRadius()->isOpen());
        // The label follows the state, so it names what the next press will do.
        QCOMPARE(info->accessibleName(), QStringLiteral("Hide explanation"));
        press(Qt::Key_Return);
        QVERIFY(!global->globalRadius()->isOpen());
        QCOMPARE(QApplication::focusWidget(), info);

        // A colour-role picker: Enter opens its list, arrows and Enter choose, Escape leaves it.
        universal::ColorSchemePopupMenu* role = buttons->filledColor();
        role->tile()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QVERIFY(shown(role->menu()));
        QVERIFY(focusInside(role->menu()));
        // In the freshly opened list, two Downs and Enter must pick the role with index 1,
        // computed below from the enum. A change in where the list starts or in its order changes
        // this count.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QVERIFY(!shown(role->menu()));
        const auto second = scheme::enumFromIndex<material::Role>(1);
        QCOMPARE(c.filledButtonSchemeColor(), second);
        QVERIFY(stored(store, "filledButtonSchemeColor"));

        // The next key goes to the focused widget, so the menu must have handed the focus back
        // before Space can open it again.
        QCOMPARE(QApplication::focusWidget(), role->tile());
        press(Qt::Key_Space);
        QVERIFY(role->menu() && focusInside(role->menu()));
        // Moves the highlight off the current entry, so Escape has a change to discard.
        press(Qt::Key_Down);
        press(Qt::Key_Escape);
        QVERIFY(!shown(role->menu()));
        QCOMPARE(c.filledButtonSchemeColor(), second);
        QCOMPARE(QApplication::focusWidget(), role->tile());

        // Switch tiles toggle with Space.
        for (SwitchListTileReveal* sw : {field->dense(), blends->plainWhite()}) {
            sw->tile()->setFocus(Qt::TabFocusReason);
            // The flip is judged against the value before it, so the loop does not depend on a
            // tile's starting state.
            const bool before = sw->shownValue();
            press(Qt::Key_Space);
            QCOMPARE(sw->shownValue(), !before);
        }
        // Reads the controller, because a tile that only redrew itself would already satisfy the
        // loop.
        QVERIFY(c.inputDecoratorIsDense());
        QVERIFY(c.scaffoldLightIsWhite());
        QVERIFY(stored(store, "inputDecoratorIsDense"));

        // A tap tile: "Border" flips outline and underline with Enter.
        field->border()->tile()->setFocus(Qt::TabFocusReason);
        // Only a difference is required, so the check holds whichever border is in use at the
        // start.
        const auto borderBefore = c.inputDecoratorBorderType();
        press(Qt::Key_Return);
        QVERIFY(c.inputDecoratorBorderType() != borderBefore);
        QCOMPARE(QApplication::focusWidget(), field->border()->tile());

        // The blends panel's menus.
        SurfaceModePopupMenu* mode = blends->surfaceMode();
        mode->tile()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QVERIFY(mode->menu() && focusInside(mode->menu()));
        // The expected mode depends on where the list opens and on the order of its entries;
        // changing either changes the result of this single Up.
        press(Qt::Key_Up);
        press(Qt::Key_Return);
        QVERIFY(!shown(mode->menu()));
        QCOMPARE(c.surfaceModeLight(), scheme::QuilloSurfaceMode::highBackgroundLowScaffold);
        QVERIFY(stored(store, "surfaceModeLight"));
        QCOMPARE(QApplication::focusWidget(), mode->tile());

        ScaffoldBasePopupMenu* base = blends->scaffoldBase();
        base->tile()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QVERIFY(base->menu() && focusInside(base->menu()));
        for (int i = 0; i < 3; ++i) press(Qt::Key_Down);
        press(Qt::Key_Return);
        QVERIFY(!shown(base->menu()));
        QCOMPARE(c.scaffoldBackgroundLightBaseColor(),
                 std::optional<scheme::QuilloScaffoldBaseColor>(scheme::QuilloScaffoldBaseColor::surfaceDim));
        QCOMPARE(QApplication::focusWidget(), base->tile());
        // Opens and leaves the menu without moving, which shows that opening alone writes nothing.
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
        QVERIFY(!shown(base->menu()));
        QCOMPARE(c.scaffoldBackgroundLightBaseColor(),
                 std::optional<scheme::QuilloScaffoldBaseColor>(scheme::QuilloScaffoldBaseColor::surfaceDim));
        QCOMPARE(QApplication::focusWidget(), base->tile());

        // The tint tile: Enter opens the colour picker, where every pick is live; Escape puts
        // the earlier tint back, Enter keeps the pick. Focus comes back to the tile each time.
        ColorPickerInkWellDialog* tint = blends->tintPicker();
        tint->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QVERIFY(tint->dialog());
        QVERIFY(focusInside(tint->dialog()));
        press(Qt::Key_Right);
        // Checked while the dialog is still open: the pick must reach the controller before it is
        // confirmed, or Escape would have nothing to undo.
        QVERIFY(c.surfaceTintLight());
        press(Qt::Key_Escape);
        // The dialog need not be gone as soon as the key returns, so this check and the focus
        // check below are retried while events run.
        QTRY_VERIFY(!tint->dialog());
        QCOMPARE(c.surfaceTintLight(), std::nullopt);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tint));

        press(Qt::Key_Return);
        QVERIFY(tint->dialog() && focusInside(tint->dialog()));
        press(Qt::Key_Right);
        // Taken before Enter, so the later comparison shows that confirming keeps exactly the live
        // colour.
        const std::optional<Argb> picked = c.surfaceTintLight();
        QVERIFY(picked);
        press(Qt::Key_Return);
        QTRY_VERIFY(!tint->dialog());
        QCOMPARE(c.surfaceTintLight(), picked);
        QVERIFY(stored(store, "surfaceTintLight"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tint));
        QVERIFY(blends->tintReset()->isEnabled());
        // The pointer still opens it from anywhere on the tile.
        QTest::mouseClick(blends->tint()->tile(), Qt::LeftButton);
        QVERIFY(tint->dialog());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!tint->dialog());
        // Escape goes back to the tint held when the dialog opened. That is now the picked colour,
        // where the first round went back to no tint.
        QCOMPARE(c.surfaceTintLight(), picked);
    }

    // The sliders in the scrolling page drag their thumbs (the page's drag-to-scroll leaves them
    // alone) and say so while held, so the theme cross-fade waits for the release.
    void panelSlidersOwnTheirDrags()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        connectRoot(c, this);
        // Installed before the page is built, so drag-to-scroll can compete for the drags. Without
        // it, the unmoved scroll bar below would prove nothing.
        AppScrollBehavior behavior;
        behavior.install();
        Page page(c);
        struct Row {
            material::Slider* slider;
            // The blend level has no null state, so a write shows as a value other than 10; the
            // other two show it by having a value at all.
            std::function<bool()> written;
        };
        const QList<Row> rows{
            {page.panel<ColorBlendsPanel>()->level()->slider(), [&] { return c.blendLevelLight() != 10; }},
            {page.panel<NavigationDrawerPanel>()->width()->slider(), [&] { return c.drawerWidth().has_value(); }},
            {page.panel<ButtonsPanel>()->radius(ButtonKind::filled)->slider(),
             [&] { return c.filledButtonBorderRadius().has_value(); }},
        };
        for (const Row& r : rows) {
            material::Slider* slider = r.slider;
            // Makes sure the slider lies in the scrolled content, where a drag could move the
            // page.
            QVERIFY(page.body->widget()->isAncestorOf(slider));
            QVERIFY(material::ownsDrag(slider));
            page.body->ensureWidgetVisible(slider);
            QCoreApplication::processEvents();
            // Read after the slider is brought into view, since that step may itself scroll the
            // page.
            const int scroll = page.body->verticalScrollBar()->value();
            // A quarter along leaves room to the right. On a slider 400 wide the press is at x =
            // 100 and the last move at x = 200, 40 pixels higher.
            const QPoint start(slider->width() / 4, slider->height() / 2);
            QTest::mousePress(slider, Qt::LeftButton, {}, start);
            QVERIFY(slider->property(material::draggingProperty).toBool());
            for (int i = 1; i <= 5; ++i) {
                const QPointF at(start + QPoint(i * 20, -i * 8));
                // A move made while holding the button: no button caused the event, and the left
                // one is listed as down. The fifth move ends at the point where the release
                // follows.
                QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(slider, &move);
                QVERIFY(slider->property(material::draggingProperty).toBool());
            }
            QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(100, -40));
            QVERIFY(!slider->property(material::draggingProperty).toBool());
            // The pointer also rose 40 pixels, which would have scrolled the page had it taken the
            // drag.
            QCOMPARE(page.body->verticalScrollBar()->value(), scroll);
            QVERIFY(r.written());
        }
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output is included below, after the full
// class definition.
OSTRIVANE_TEST_MAIN(TestSettingsKeyboard)
#include "test_settings_keyboard.moc"
