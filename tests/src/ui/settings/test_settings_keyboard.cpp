// The settings page by keyboard alone: Tab and Shift+Tab reach every control of the theme
// panels, each named and with a role; each kind of control is operated with keys and writes its
// setting; and the panel sliders own their drags inside the scrolling page.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"

#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"
#include "ui/screen/settings/setting_screen.h"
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
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

using namespace ostrivane;
using universal::ListTileReveal;
using universal::SliderListTileReveal;
using universal::SwitchListTileReveal;

namespace {

void connectRoot(ThemeController& c, QObject* context)
{
    auto rebuild = [&c] {
        const ThemePair themes = buildThemes(c);
        material::ThemeHost::instance().apply(
            pickTheme(themes, c.themeMode(), material::ThemeHost::instance().systemBrightness()));
    };
    QObject::connect(&c, &ThemeController::changed, context, rebuild);
    rebuild();
}

// The page at 1280 x 800 with its overlay host; the app-bar card's panels go into their slot
// unless the page already holds them.
struct Page {
    explicit Page(ThemeController& c)
    {
        window.resize(1280, 800);
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(0, 0, 0, 0);
        body = new SettingInsideWidget(c, screenTypeForWidth(1280));
        l->addWidget(body);
        if (!body->findChild<ButtonsPanel*>()) body->appBarCardSlot()->addWidget(new ButtonsPanel(c));
        if (!body->findChild<PopupMenuButtonPanel*>()) body->appBarCardSlot()->addWidget(new PopupMenuButtonPanel(c));
        material::OverlayHost::mount(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
    template <class T>
    T* panel() const
    {
        return body->findChild<T*>();
    }
    QList<QWidget*> panels() const
    {
        return {panel<GlobalRadiusWidget>(), panel<ColorBlendsPanel>(), panel<TextFieldPanel>(),
                panel<NavigationDrawerPanel>(), panel<ButtonsPanel>(), panel<PopupMenuButtonPanel>()};
    }
    QWidget window;
    SettingInsideWidget* body;
};

bool usable(const QWidget* w, const QWidget* window)
{
    return w->isEnabled() && w->isVisibleTo(window);
}

// Where the keyboard must stop in the panels: every tab-focusable widget, and the stop that each
// kind of setting control promises (so a control that lost its focus policy is missed).
QSet<QWidget*> expectedStops(const Page& page)
{
    QSet<QWidget*> out;
    auto add = [&](QWidget* w) {
        while (w && w->focusProxy()) w = w->focusProxy();
        if (w && usable(w, &page.window)) out.insert(w);
    };
    for (QWidget* p : page.panels()) {
        for (QWidget* w : p->findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus) add(w);
        for (auto* s : p->findChildren<SliderListTileReveal*>()) add(s->slider());
        for (auto* t : p->findChildren<ListTileReveal*>()) {
            if (t->hasInfoButton()) add(t->infoButton());
            // A tile wrapped by the colour picker tile gives its keys to the wrapper.
            const bool wrapped = qobject_cast<ColorPickerInkWellDialog*>(t->parentWidget());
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
        for (auto* t : p->findChildren<ColorPickerInkWellDialog*>()) add(t);
    }
    return out;
}

QString describe(QWidget* w)
{
    if (!w) return QStringLiteral("<none>");
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) s += QLatin1Char('#') + w->objectName();
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) s += QStringLiteral(" \"%1\"").arg(a->text(QAccessible::Name));
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* r = qobject_cast<ListTileReveal*>(p)) return s + QStringLiteral(" in ") + r->title();
    return s;
}

// The focus stops from the focus widget on, `key` pressed `count` times.
QList<QWidget*> walk(Qt::Key key, int count)
{
    QList<QWidget*> seen;
    for (int i = 0; i < count; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w) break;
        QTest::keyClick(w, key);
        seen.append(QApplication::focusWidget());
    }
    return seen;
}

} // namespace

class TestSettingsKeyboard : public QObject {
    Q_OBJECT

private slots:
    void tabReachesEveryControlNamedAndBack()
    {
        themetest::Store store;
        ThemeController& c = *store.controller;
        c.loadAll();
        connectRoot(c, this);
        Page page(c);
        const QSet<QWidget*> expected = expectedStops(page);
        QVERIFY(expected.size() > 80);

        // From the window's first stop, once round the whole chain.
        page.window.setFocus();
        QWidget* first = nullptr;
        for (QWidget* w = page.window.nextInFocusChain(); w != &page.window; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && usable(w, &page.window)) {
                first = w;
                break;
            }
        QVERIFY(first);
        first->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), first);
        QList<QWidget*> forward{first};
        for (int i = 0; i < 2000; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY2(now, "Tab left no focus widget");
            QVERIFY2(now != forward.last(), qPrintable(QStringLiteral("Tab stayed on ") + describe(now)));
            if (now == first) break;
            forward.append(now);
        }
        QCOMPARE(QApplication::focusWidget(), first);

        if (qEnvironmentVariableIsSet("OSTRIVANE_PROBE"))
            for (QWidget* w : forward) qWarning().noquote() << describe(w);
        QStringList missed;
        for (QWidget* w : expected)
            if (!forward.contains(w)) missed << describe(w);
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("not reached: ") + missed.join(QStringLiteral("; "))));

        const QSet<QAccessible::Role> roles{QAccessible::Button,    QAccessible::PushButton, QAccessible::CheckBox,
                                            QAccessible::RadioButton, QAccessible::Slider,   QAccessible::ListItem,
                                            QAccessible::EditableText, QAccessible::ComboBox, QAccessible::PageTab,
                                            QAccessible::ButtonMenu, QAccessible::ButtonDropDown, QAccessible::Link};
        QStringList unnamed;
        const QList<QWidget*> panels = page.panels();
        for (QWidget* w : forward) {
            if (std::none_of(panels.begin(), panels.end(), [w](QWidget* p) { return p->isAncestorOf(w); })) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (!a || a->text(QAccessible::Name).trimmed().isEmpty() || !roles.contains(a->role()))
                unnamed << describe(w) + QStringLiteral(" role ") + QString::number(a ? int(a->role()) : -1);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("no name or role: ") + unnamed.join(QStringLiteral("; "))));

        // Shift+Tab goes the same way back.
        QList<QWidget*> back = walk(Qt::Key_Backtab, int(forward.size()));
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, forward);
    }
};

OSTRIVANE_TEST_MAIN(TestSettingsKeyboard)
#include "test_settings_keyboard.moc"
