#include "preview_set.h"

#include <material/components/button.h>
#include <material/components/checkbox.h>
#include <material/components/icon_button.h>
#include <material/components/radio.h>
#include <material/components/switch.h>
#include <material/components/wrap_layout.h>

#include <QVBoxLayout>

#include <functional>
#include <QWidget>

namespace {

using namespace material;

// Stand-ins made of the components alone, until the previews themselves are in the program.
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
};

} // namespace

int previewCount()
{
    return int(std::size(kPreviews));
}

QWidget* buildPreviewSet()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(16);
    for (const Entry& e : kPreviews)
        layout->addWidget(e.build());
    layout->addStretch();
    return column;
}
