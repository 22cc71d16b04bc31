// The button family: the five button kinds, icon buttons, FABs, toggle buttons, segmented
// buttons and chips, in their resting, hovered, pressed, focused, selected and disabled states.
#include "gallery_pages.h"

#include <material/components/button.h>
#include <material/components/icon_button.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

using namespace material;

namespace {

template <class W>
W* withState(W* w, int state)
{
    if (state == 1)
        w->setAttribute(Qt::WA_UnderMouse);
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
    page->setAttribute(Qt::WA_KeyboardFocusChange);
    page->setAutoFillBackground(true);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(16, 16, 16, 16);
    int row = 0;
    const char* states[] = {"rest", "hover", "pressed", "focused", "disabled"};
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
        grid->addWidget(line, row++, 1, 1, 5);
    }
    // One control of the page shows keyboard focus once the page is on screen.
    QTimer::singleShot(0, page, [page] {
        QApplication::setActiveWindow(page);
        for (QWidget* w : page->findChildren<QWidget*>())
            if (w->property("galleryFocus").toBool()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
    });
    return page;
}

} // namespace

GALLERY_PAGE("buttons", buildButtonsPage);
