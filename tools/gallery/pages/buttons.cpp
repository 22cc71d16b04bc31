// The button family: the five button kinds, icon buttons, FABs, toggle buttons, segmented
// buttons and chips, in their resting, hovered, pressed, focused, selected and disabled states.
#include "gallery_pages.h"

#include <material/components/button.h>
#include <material/components/chip.h>
#include <material/components/fab.h>
#include <material/components/icon_button.h>
#include <material/components/segmented_button.h>
#include <material/components/toggle_buttons.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

using namespace material;

namespace {

// Puts w into the state with the given column number of buildButtonsPage(): 0 rest, 1 hover, 2
// pressed, 3 focused, 4 disabled. Pressed and disabled take effect at once. Hover and focus are
// left as properties, which the timer at the end of the page turns into a real event and real
// focus. The typed return value lets a call wrap a constructor.
template <class W>
W* withState(W* w, int state)
{
    if (state == 1)
        w->setProperty("galleryHover", true);
    if (state == 2)
        w->setDown(true);
    if (state == 3)
        w->setProperty("galleryFocus", true);
    if (state == 4)
        w->setEnabled(false);
    return w;
}

QWidget* buildButtonsPage()
{
    auto* page = new QWidget;
    // Qt passes this flag of a window on to styles as State_KeyboardFocusChange, so a style can
    // tell focus reached by keyboard from focus given by a click.
    page->setAttribute(Qt::WA_KeyboardFocusChange);
    page->setAutoFillBackground(true);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(16, 16, 16, 16);
    int row = 0;
    const char* states[] = {"rest", "hover", "pressed", "focused", "disabled"};
    // Column 0 is kept for the row titles, so state s sits in column s + 1.
    for (int s = 0; s < 5; ++s)
        grid->addWidget(new QLabel(QString::fromLatin1(states[s])), row, s + 1);
    ++row;
    const std::pair<Button::Kind, const char*> kinds[] = {{Button::Kind::elevated, "Elevated"},
                                                          {Button::Kind::filled, "Filled"},
                                                          {Button::Kind::tonal, "Tonal"},
                                                          {Button::Kind::outlined, "Outlined"},
                                                          {Button::Kind::text, "Text"}};
    for (const auto& [kind, name] : kinds) {
        grid->addWidget(new QLabel(QString::fromLatin1(name)), row, 0);
        for (int s = 0; s < 5; ++s) {
            auto* b = withState(new Button(kind, QString::fromLatin1(name) + QStringLiteral(" button")), s);
            // The icon goes on the resting button alone, so each row shows its kind both with and
            // without one.
            if (s == 0)
                b->setIconName(QStringLiteral("add"));
            grid->addWidget(b, row, s + 1);
        }
        ++row;
    }
    const std::pair<IconButton::Variant, const char*> variants[] = {{IconButton::Variant::standard, "Standard"},
                                                                    {IconButton::Variant::filled, "Filled"},
                                                                    {IconButton::Variant::filledTonal, "Tonal"},
                                                                    {IconButton::Variant::outlined, "Outlined"}};
    for (const auto& [variant, name] : variants) {
        grid->addWidget(new QLabel(QString::fromLatin1(name) + QStringLiteral(" icon")), row, 0);
        auto* line = new QWidget;
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        // Each state adds three buttons: a plain one, a selected toggle and an unselected toggle.
        // Five states make fifteen buttons, set apart in groups of three by the extra spacing.
        for (int s = 0; s < 5; ++s) {
            auto* plain = withState(new IconButton(QStringLiteral("settings_outlined"), variant), s);
            auto* toggle = withState(new IconButton(QStringLiteral("settings_outlined"), variant), s);
            toggle->setToggle(true);
            toggle->setSelectedIconName(QStringLiteral("settings"));
            toggle->setChecked(true);
            auto* off = withState(new IconButton(QStringLiteral("settings_outlined"), variant), s);
            off->setToggle(true);
            h->addWidget(plain);
            h->addWidget(toggle);
            h->addWidget(off);
            h->addSpacing(12);
        }
        h->addStretch();
        // The line spans the five state columns as a single cell, so its groups follow their own
        // widths instead of the headings. row is used first and then advanced.
        grid->addWidget(line, row++, 1, 1, 5);
    }
    // Starts a titled row: the title goes in column 0, an empty line widget spans the state
    // columns, and row moves on. The caller fills the returned layout, which belongs to the line
    // widget. An empty title leaves the first cell blank, for rows that continue the one above.
    auto hrow = [&](const QString& title) {
        grid->addWidget(new QLabel(title), row, 0);
        auto* line = new QWidget;
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(line, row++, 1, 1, 5);
        return h;
    };
    {
        auto* h = hrow(QStringLiteral("FAB"));
        h->addWidget(new FloatingActionButton(QStringLiteral("accessibility"), FloatingActionButton::Size::small));
        // State 1 is hover, and 4 further down is disabled, as numbered in withState().
        h->addWidget(withState(new FloatingActionButton(QStringLiteral("accessibility")), 1));
        h->addWidget(FloatingActionButton::extended(QStringLiteral("accessibility"), QStringLiteral("Extended")));
        auto* collapsed = FloatingActionButton::extended(QStringLiteral("accessibility"), QStringLiteral("Extended"));
        // Built extended and then collapsed, so the shrunken form can be compared with the full
        // one beside it.
        collapsed->setExtended(false);
        h->addWidget(collapsed);
        h->addWidget(new FloatingActionButton(QStringLiteral("accessibility"), FloatingActionButton::Size::large));
        h->addWidget(withState(new FloatingActionButton(QStringLiteral("add")), 4));
        h->addStretch();
    }
    {
        auto* h = hrow(QStringLiteral("Toggle"));
        for (bool enabled : {true, false}) {
            auto* g = new ToggleButtons;
            for (const char* icon : {"adb", "phone", "account_circle"})
                g->addIcon(QString::fromLatin1(icon));
            // The third value follows enabled: the first group selects icons 0 and 2, the disabled
            // group just icon 0.
            g->setSelection({true, false, enabled});
            g->setEnabled(enabled);
            h->addWidget(g);
        }
        auto* text = new ToggleButtons;
        text->addText(QStringLiteral("Bold"));
        text->addText(QStringLiteral("Italic"));
        text->setSelected(1, true);
        h->addWidget(text);
        h->addStretch();
    }
    // Row 0 has text labels and no selected icon, with Week chosen. Row 1 adds icons and the
    // selected icon. Row 2 selects Day and then disables segments 0 and 2, so it shows a disabled
    // segment both selected and unselected.
    for (int variant = 0; variant < 3; ++variant) {
        auto* h = hrow(variant == 0 ? QStringLiteral("Segmented") : QString());
        auto* sb = new SegmentedButton;
        const char* labels[] = {"Day", "Week", "Mont", "Year"};
        const char* icons[] = {"calendar_view_day", "calendar_view_week", "calendar_view_month", "calendar_today"};
        for (int i = 0; i < 4; ++i)
            sb->addSegment(i, QString::fromLatin1(labels[i]), variant == 0 ? QString() : QString::fromLatin1(icons[i]));
        sb->setShowSelectedIcon(variant != 0);
        sb->setSelected(variant == 2 ? 0 : 1);
        if (variant == 2) {
            sb->setSegmentEnabled(0, false);
            sb->setSegmentEnabled(2, false);
        }
        h->addWidget(sb);
        h->addStretch();
    }
    for (int line = 0; line < 2; ++line) {
        auto* h = hrow(line == 0 ? QStringLiteral("Chips") : QString());
        // Captures h by value because it is a pointer local to this pass of the loop. Adding to
        // the layout also hands the chip to the line widget.
        auto add = [h](Chip* c, bool selected, bool enabled) {
            c->setChecked(selected);
            c->setEnabled(enabled);
            h->addWidget(c);
        };
        if (line == 0) {
            auto* plain = new Chip(Chip::Kind::chip, QStringLiteral("Chip"));
            plain->setDeletable(true);
            add(plain, false, true);
            for (bool enabled : {true, false}) {
                auto* a = new Chip(Chip::Kind::action, QStringLiteral("ActionChip"));
                a->setAvatarIcon(QStringLiteral("settings"));
                add(a, false, enabled);
            }
            // Four chips cover the combinations: 0 selected and enabled, 1 selected and disabled,
            // 2 unselected and enabled, 3 unselected and disabled. The choice and input chips
            // below use the same scheme.
            for (int i = 0; i < 4; ++i)
                add(new Chip(Chip::Kind::filter, QStringLiteral("FilterChip")), i < 2, i % 2 == 0);
        } else {
            for (int i = 0; i < 4; ++i)
                add(new Chip(Chip::Kind::choice, QStringLiteral("ChoiceChip")), i < 2, i % 2 == 0);
            for (int i = 0; i < 4; ++i) {
                auto* c = new Chip(Chip::Kind::input, QStringLiteral("InputChip"));
                c->setDeletable(true);
                add(c, i < 2, i % 2 == 0);
            }
        }
        h->addStretch();
    }
    // One control of the page shows keyboard focus once the page is on screen.
    QTimer::singleShot(0, page, [page] {
        // Comes before setFocus(), because in an inactive window Qt merely remembers the focus
        // widget until the window is activated.
        QApplication::setActiveWindow(page);
        for (QWidget* w : page->findChildren<QWidget*>())
            if (w->property("galleryHover").toBool()) {
                // The event stands in for a real pointer, so several widgets can look hovered at
                // once. sendEvent() returns after delivery, so the event can live on the stack.
                QEvent enter(QEvent::Enter);
                QCoreApplication::sendEvent(w, &enter);
            }
        for (QWidget* w : page->findChildren<QWidget*>())
            if (w->property("galleryFocus").toBool()) {
                // A window has one focus widget, so the loop stops at the first marked child,
                // which is the Elevated button.
                w->setFocus(Qt::TabFocusReason);
                break;
            }
    });
    return page;
}

} // namespace

// Stores the function and not a widget: registration runs before main(), while a QWidget needs a
// QApplication to exist.
GALLERY_PAGE("buttons", buildButtonsPage);
