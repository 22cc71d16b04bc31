#include "preview_set.h"

#include <material/components/button.h>
#include <material/components/checkbox.h>
#include <material/components/chip.h>
#include <material/components/fab.h>
#include <material/components/icon_button.h>
#include <material/components/list_tile.h>
#include <material/components/progress_indicator.h>
#include <material/components/radio.h>
#include <material/components/range_slider.h>
#include <material/components/segmented_button.h>
#include <material/components/slider.h>
#include <material/components/switch.h>
#include <material/components/toggle_buttons.h>
#include <material/components/tooltip.h>
#include <material/components/wrap_layout.h>

#include <QVBoxLayout>

#include <functional>
#include <QWidget>

namespace {

using namespace material;

// Stand-ins made of the components alone, in the previews' order, with their texts and states,
// until the previews themselves are in the program.
QWidget* row(const std::function<void(QWidget*, WrapLayout*)>& fill)
{
    auto* w = new QWidget;
    auto* layout = new WrapLayout(w, 8, 8);
    fill(w, layout);
    return w;
}

QWidget* trio(Button::Kind kind, const QString& label, const QString& iconLabel)
{
    return row([&](QWidget*, WrapLayout* l) {
        l->addWidget(new Button(kind, label));
        auto* icon = new Button(kind, iconLabel);
        icon->setIconName(QStringLiteral("add"));
        l->addWidget(icon);
        auto* off = new Button(kind, label);
        off->setEnabled(false);
        l->addWidget(off);
    });
}

struct Entry {
    QWidget* (*build)();
};

const Entry kPreviews[] = {
    {[] { return trio(Button::Kind::elevated, QStringLiteral("Elevated button"), QStringLiteral("Elevated icon")); }},
    {[] { return trio(Button::Kind::filled, QStringLiteral("Filled button"), QStringLiteral("Filled icon")); }},
    {[] { return trio(Button::Kind::tonal, QStringLiteral("Filled tonal button"), QStringLiteral("Filled tonal icon")); }},
    {[] { return trio(Button::Kind::outlined, QStringLiteral("Outlined button"), QStringLiteral("Outlined icon")); }},
    {[] { return trio(Button::Kind::text, QStringLiteral("Text button"), QStringLiteral("Text icon")); }},
    {[] {
         return row([](QWidget*, WrapLayout* l) {
             for (int g = 0; g < 2; ++g) {
                 auto* t = new ToggleButtons;
                 for (const char* icon : {"adb", "phone", "account_circle"})
                     t->addIcon(QString::fromLatin1(icon));
                 t->setSelection({true, false, false});
                 t->setEnabled(g == 0);
                 l->addWidget(t);
             }
         });
     }},
    {[] {
         return row([](QWidget*, WrapLayout* l) {
             const char* texts[] = {"Day", "Week", "Month", "Year"};
             const char* short_[] = {"Day", "Week", "Mont", "Year"};
             const char* icons[] = {"calendar_view_day", "calendar_view_week", "calendar_view_month", "calendar_today"};
             for (int b = 0; b < 3; ++b) {
                 auto* s = new SegmentedButton;
                 for (int i = 0; i < 4; ++i)
                     s->addSegment(i, QString::fromLatin1(b == 0 ? texts[i] : short_[i]), b == 0 ? QString() : QString::fromLatin1(icons[i]));
                 s->setShowSelectedIcon(b != 0);
                 if (b == 2) {
                     s->setSegmentEnabled(0, false);
                     s->setSegmentEnabled(2, false);
                 }
                 s->setSelected(0);
                 l->addWidget(s);
             }
         });
     }},
    {[] {
         auto* w = new QWidget;
         auto* l = new WrapLayout(w, 16, 16);
         const char* tips[] = {"FloatingActionButton.small", "FloatingActionButton",
                               "FloatingActionButton.extended(isExtended: true)", "FloatingActionButton.large"};
         QWidget* fabs[] = {new FloatingActionButton(QStringLiteral("accessibility"), FloatingActionButton::Size::small),
                            new FloatingActionButton(QStringLiteral("accessibility")),
                            FloatingActionButton::extended(QStringLiteral("accessibility"), QStringLiteral("Extended")),
                            new FloatingActionButton(QStringLiteral("accessibility"), FloatingActionButton::Size::large)};
         for (int i = 0; i < 4; ++i) {
             Tooltip* tip = Tooltip::attach(fabs[i], QString::fromLatin1(tips[i]));
             tip->setWaitMs(500);
             tip->setVerticalOffset(i == 3 ? 60 : 40);
             l->addWidget(fabs[i]);
         }
         return w;
     }},
    {[] {
         auto* w = new QWidget;
         auto* l = new WrapLayout(w, 16, 4);
         auto* a = new IconButton(QStringLiteral("accessibility"));
         Tooltip::attach(a, QStringLiteral("This is an\nIconButton"));
         auto* lock = new IconButton(QStringLiteral("lock_outlined"));
         lock->setSelectedIconName(QStringLiteral("lock_open_outlined"));
         lock->setToggle(true);
         Tooltip::attach(lock, QStringLiteral("This is an IconButton\nIn M3 tap to open lock"));
         l->addWidget(a);
         l->addWidget(lock);
         return w;
     }},
    {[] {
         return row([](QWidget*, WrapLayout* l) {
             const IconButton::Variant variants[] = {IconButton::Variant::standard, IconButton::Variant::filled,
                                                     IconButton::Variant::filledTonal, IconButton::Variant::outlined};
             for (IconButton::Variant v : variants)
                 for (int i = 0; i < 3; ++i) {
                     auto* b = new IconButton(QStringLiteral("settings_outlined"), v);
                     b->setSelectedIconName(QStringLiteral("settings"));
                     b->setToggle(i == 1);
                     b->setEnabled(i != 2);
                     l->addWidget(b);
                 }
         });
     }},
    {[] {
         return row([](QWidget*, WrapLayout* l) {
             auto add = [l](Chip* c, bool enabled) {
                 c->setEnabled(enabled);
                 l->addWidget(c);
                 return c;
             };
             add(new Chip(Chip::Kind::chip, QStringLiteral("Chip")), true)->setDeletable(true);
             add(new Chip(Chip::Kind::chip, QStringLiteral("Chip")), true)->setAvatarIcon(QStringLiteral("flutter_dash"));
             for (bool on : {true, false})
                 add(new Chip(Chip::Kind::action, QStringLiteral("ActionChip")), on)->setAvatarIcon(QStringLiteral("settings"));
             for (Chip::Kind k : {Chip::Kind::filter, Chip::Kind::choice, Chip::Kind::input})
                 for (int i = 0; i < 4; ++i) {
                     const QString label = k == Chip::Kind::filter ? QStringLiteral("FilterChip")
                                         : k == Chip::Kind::choice ? QStringLiteral("ChoiceChip") : QStringLiteral("InputChip");
                     Chip* c = add(new Chip(k, label), i % 2 == 0);
                     c->setCheckable(true);
                     c->setChecked(i < 2);
                     if (k == Chip::Kind::input)
                         c->setDeletable(true);
                 }
         });
     }},
    {[] {
         return row([](QWidget*, WrapLayout* l) {
             for (int i = 0; i < 5; ++i) {
                 auto* s = new Switch;
                 s->setChecked(i < 3);
                 s->setEnabled(i != 2 && i != 4);
                 if (i == 1)
                     s->setThumbIcons(QStringLiteral("check"), QStringLiteral("close"));
                 l->addWidget(s);
             }
         });
     }},
    {[] {
         return row([](QWidget*, WrapLayout* l) {
             const Qt::CheckState states[] = {Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked,
                                              Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked};
             for (int i = 0; i < 6; ++i) {
                 auto* c = new Checkbox;
                 c->setTristate(i == 1 || i == 4);
                 c->setCheckState(states[i]);
                 c->setEnabled(i < 3);
                 l->addWidget(c);
             }
         });
     }},
    {[] {
         return row([](QWidget* w, WrapLayout* l) {
             auto* group = new RadioGroup(true, w);
             for (int i = 0; i < 4; ++i) {
                 auto* r = new Radio(i % 2 == 0, group);
                 r->setEnabled(i < 2);
                 l->addWidget(r);
             }
         });
     }},
    {[] {
         auto* w = new QWidget;
         w->setFixedWidth(400);
         auto* column = new QVBoxLayout(w);
         for (int i = 0; i < 4; ++i) {
             auto* slider = new Slider;
             slider->setRange(0, 30);
             slider->setValue(5);
             if (i % 2 == 0)
                 slider->setDivisions(31);
             slider->setLabel(QStringLiteral("5"));
             slider->setEnabled(i < 2);
             auto* tile = new ListTile(i % 2 == 0 ? QStringLiteral("Slider stepped (5)") : QStringLiteral("Slider continuous (5.00)"));
             tile->setDense(true);
             column->addWidget(tile);
             column->addWidget(slider);
         }
         return w;
     }},
    {[] {
         auto* w = new QWidget;
         w->setFixedWidth(400);
         auto* column = new QVBoxLayout(w);
         for (int i = 0; i < 4; ++i) {
             auto* slider = new RangeSlider;
             slider->setRange(0, 30);
             slider->setValues(5, 12);
             if (i % 2 == 0)
                 slider->setDivisions(31);
             slider->setLabels(i % 2 == 0 ? QStringLiteral("5") : QStringLiteral("5.00"),
                               i % 2 == 0 ? QStringLiteral("12") : QStringLiteral("12.00"));
             slider->setEnabled(i < 2);
             auto* tile = new ListTile(i % 2 == 0 ? QStringLiteral("RangeSlider stepped (5, 12)")
                                                  : QStringLiteral("RangeSlider continuous (5.00, 12.00)"));
             tile->setDense(true);
             column->addWidget(tile);
             column->addWidget(slider);
         }
         return w;
     }},
    {[] {
         auto* w = new QWidget;
         auto* l = new WrapLayout(w, 16, 16);
         auto* play = new IconButton(QStringLiteral("play_arrow"));
         play->setSelectedIconName(QStringLiteral("pause"));
         play->setToggle(true);
         auto* circular = new CircularProgressIndicator;
         circular->setFixedSize(50, 50);
         circular->setValue(0.75);
         auto* linear = new LinearProgressIndicator;
         linear->setFixedWidth(200);
         linear->setValue(0.75);
         l->addWidget(play);
         l->addWidget(circular);
         l->addWidget(linear);
         return w;
     }},
};

} // namespace

int previewCount()
{
    return int(std::size(kPreviews));
}

QWidget* buildPreviewSet()
{
    auto* set = new QWidget;
    auto* layout = new WrapLayout(set, 24, 16);
    for (const Entry& e : kPreviews)
        layout->addWidget(e.build());
    return set;
}
