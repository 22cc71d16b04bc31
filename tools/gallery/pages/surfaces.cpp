// Gallery page of the surface family: list tiles (plain, selected, disabled, with controls),
// expansion tiles and panels, dividers, cards and Material panels at their elevations,
// badges, avatars and text-style lines.
#include "gallery_pages.h"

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
#include <material/theme.h>

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using material::Role;
using material::Theme;

// Fills the left column from top to bottom. Most tiles are created without a parent and get one
// when they are added to the layout, so a tile left out of it would have no owner.
QWidget* tilesColumn()
{
    auto* col = new QWidget;
    auto* v = new QVBoxLayout(col);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    // The tile is returned after it is added, so a caller can still change it, as the dense one
    // below does. The lambda captures by reference and must not outlive this function.
    auto addTile = [&](const QString& title, const QString& sub, bool selected, bool enabled) {
        auto* t = new material::ListTile(title, sub);
        t->setLeadingIcon(QStringLiteral("info"));
        t->setTrailingText(QStringLiteral("Trailing"));
        t->setSelected(selected);
        t->setEnabled(enabled);
        v->addWidget(t);
        return t;
    };
    addTile(QStringLiteral("ListTile"), QStringLiteral("List tile sub title"), false, true);
    addTile(QStringLiteral("ListTile selected"), QStringLiteral("Selected list tile sub title"), true, true);
    addTile(QStringLiteral("ListTile disabled"), QStringLiteral("Selected list tile sub title"), false, false);
    auto* focused = addTile(QStringLiteral("ListTile focused, dense"), QString(), false, true);
    focused->setDense(true);
    // The focus is asked for from the event loop, after the page has been built. With the tile as
    // the context, the call is dropped if the tile is deleted before then.
    QTimer::singleShot(0, focused, [focused] { focused->setFocus(Qt::TabFocusReason); });
    v->addWidget(material::Divider::thinDivider());

    auto* off = new material::SwitchListTile(QStringLiteral("SwitchListTile"), QStringLiteral("The switch list tile is OFF"));
    off->setSecondaryIcon(QStringLiteral("info"));
    auto* on = new material::SwitchListTile(QStringLiteral("SwitchListTile disabled"), QStringLiteral("The switch list tile is ON"));
    on->setSecondaryIcon(QStringLiteral("info"));
    on->setChecked(true);
    on->setEnabled(false);
    auto* box = new material::CheckboxListTile(QStringLiteral("CheckboxListTile"), QStringLiteral("The checkbox list tile is null in tristate"));
    // The third state is allowed first and then chosen. Partially checked is Qt's counterpart of
    // the null that the subtitle speaks of.
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
    box->setSecondaryIcon(QStringLiteral("info"));
    // The group's value and the radio's value are both 1, which makes this radio the chosen one.
    // setSelected() is a separate call for the tile, so both are needed for the state that the
    // subtitle describes.
    auto* group = new material::RadioGroup(1, col);
    auto* radio = new material::RadioListTile(1, group, QStringLiteral("RadioListTile"),
                                              QStringLiteral("The radio option and list tile is selected"));
    radio->setSecondaryIcon(QStringLiteral("info"));
    radio->setSelected(true);
    // The element type is spelled out because the four pointers have different types, from which a
    // bare braced list could not deduce one. The order in the list is the order on the page.
    for (QWidget* w : std::initializer_list<QWidget*>{off, on, box, radio})
        v->addWidget(w);
    v->addWidget(new material::Divider);

    auto* e1 = new material::ExpansionTile(QStringLiteral("ExpansionTile 1"), QStringLiteral("Trailing expansion arrow icon"));
    e1->addChild(new material::ListTile(QStringLiteral("This is tile number 1")));
    // The child is added before the tile is opened, so the content is there when it expands. The
    // other two tiles are not opened here.
    e1->setExpanded(true);
    auto* e2 = new material::ExpansionTile(QStringLiteral("ExpansionTile 2"), QStringLiteral("Custom expansion arrow icon"));
    e2->addChild(new material::ListTile(QStringLiteral("This is tile number 2")));
    e2->setTrailingIcon(QStringLiteral("arrow_drop_down"));
    auto* e3 = new material::ExpansionTile(QStringLiteral("ExpansionTile 3"), QStringLiteral("Leading expansion arrow icon"));
    e3->setArrowPosition(material::ExpansionTile::ArrowPosition::leading);
    e3->addChild(new material::ListTile(QStringLiteral("This is tile number 3")));
    for (QWidget* w : std::initializer_list<QWidget*>{e1, e2, e3})
        v->addWidget(w);
    v->addWidget(new material::Divider);

    auto* panels = new material::ExpansionPanelList;
    // Panels 1 and 2 are open, 0 and 3 closed. This shows two open neighbours as well as an open
    // panel next to a closed one on either side.
    for (int i = 0; i < 4; ++i) {
        auto* body = new material::ListTile(QStringLiteral("This is ExpansionPanel item number %1").arg(i),
                                            QStringLiteral("To delete this panel, tap the trash can icon"));
        body->setTrailingIcon(QStringLiteral("delete"));
        panels->addPanel(new material::ListTile(QStringLiteral("ExpansionPanelList tile %1").arg(i)), body, i == 1 || i == 2);
    }
    v->addWidget(panels);
    v->addStretch();
    return col;
}

// Puts a centred caption inside a surface and returns the surface, so the call can be nested in
// addWidget(). The surface must not have a layout yet, since Qt refuses a second one on the same
// widget.
QWidget* labelled(QWidget* surface, const QString& text)
{
    auto* box = new QVBoxLayout(surface);
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    // One height for all captions keeps surfaces of the same kind equally high, whether the text
    // wraps or not.
    l->setFixedHeight(44);
    box->addWidget(l);
    return surface;
}

// Fills the right column: cards by elevation, a row of panels, a row of badges and avatars, then
// lines of text styles.
QWidget* surfacesColumn()
{
    auto* col = new QWidget;
    auto* v = new QVBoxLayout(col);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    const double elevations[] = {0, 1, 4, 10};
    for (double e : elevations) {
        for (bool transparentShadow : {false, true}) {
            // Elevation 0 casts no shadow, so a card with a transparent one would repeat the card
            // before it. Four elevations with two variants each, less this one, make seven cards.
            if (e == 0 && transparentShadow)
                continue;
            auto* card = new material::Card;
            // The loop variables are captured by value because the card keeps the override beyond
            // this pass of the loop. The tint is read from the theme passed in, so it belongs to
            // the theme being applied.
            card->setStyleOverride([e, transparentShadow](const Theme& t) {
                material::CardTheme s = t.card;
                s.elevation = e;
                s.surfaceTint = t.color(Role::surfaceTint);
                if (transparentShadow)
                    s.shadow = Qt::transparent;
                return s;
            });
            // The second arg() is called even when there is nothing to add, because %2 would
            // otherwise stay in the caption. For 4 with a transparent shadow the text is "Card,
            // elevation 4, assigned tint, no shadow".
            v->addWidget(labelled(card, QStringLiteral("Card, elevation %1, assigned tint%2")
                                            .arg(e)
                                            .arg(transparentShadow ? QStringLiteral(", no shadow") : QString())));
        }
    }
    auto* row = new QHBoxLayout;
    for (auto type : {material::MaterialPanel::Type::canvas, material::MaterialPanel::Type::card}) {
        for (double e : {0.0, 1.0, 6.0}) {
            // The panel takes its elevation in the constructor, so the override only has to assign
            // the tint. Two types at three elevations make six panels in the row.
            auto* p = new material::MaterialPanel(type, e);
            p->setStyleOverride([](const Theme& t) {
                material::MaterialPanelTheme s = t.materialPanel;
                s.surfaceTint = t.color(Role::surfaceTint);
                return s;
            });
            row->addWidget(labelled(p, QStringLiteral("%1 %2").arg(type == material::MaterialPanel::Type::card ? "card" : "canvas").arg(e)));
        }
    }
    v->addLayout(row);

    auto* badges = new QHBoxLayout;
    // The labels are ready-made text, so "+99" is written out and not worked out from a count.
    for (const char* label : {"", "3", "12", "5", "26", "18", "+99"})
        badges->addWidget(new material::Badge(QStringLiteral("chat_bubble"), QString::fromUtf8(label)));
    auto* vertical = new material::Divider(Qt::Vertical);
    vertical->setFixedHeight(32);
    badges->addWidget(vertical);
    badges->addWidget(new material::CircleAvatar(QStringLiteral("CA")));
    auto* img = new material::CircleAvatar;
    QPixmap pm(80, 80);
    // A new pixmap has undefined content, so it is cleared before anything is drawn on it.
    pm.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is turned into an icon, as painting must be
        // finished by then. The disc is centred: 14 + 52 + 14 is the full 80.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x2E, 0x86, 0xC1));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(14, 14, 52, 52));
    }
    img->setRadius(30);
    // The 80 pixel picture is shown at 40, so the disc comes out 26 across within an avatar 60
    // across. The larger source leaves detail for screens of double density.
    img->setImage(QIcon(pm), 40);
    badges->addWidget(img);
    badges->addStretch();
    v->addLayout(badges);

    // Pointers to members name a style without picking it from a particular theme, so the same
    // table serves whichever theme a line is given. The prefixes end with an open bracket so that
    // the size can follow.
    const std::pair<const char*, material::TextStyle material::TextTheme::*> lines[] = {
        {"Headline Small (", &material::TextTheme::headlineSmall},
        {"Title Medium (", &material::TextTheme::titleMedium},
        {"Body Medium (", &material::TextTheme::bodyMedium},
        {"Label Small (", &material::TextTheme::labelSmall},
    };
    for (const auto& [prefix, style] : lines) {
        auto* l = new material::TextStyleLine(QString::fromUtf8(prefix), style);
        l->setShowsSize(true);
        v->addWidget(l);
    }
    v->addStretch();
    return col;
}

// Sets the two columns side by side and returns the page without a parent, leaving it to the
// caller.
QWidget* buildSurfacesPage()
{
    auto* page = new QWidget;
    // Lets the focused tile show its focus mark although no key has been pressed.
    page->setAttribute(Qt::WA_KeyboardFocusChange);
    auto* h = new QHBoxLayout(page);
    h->setContentsMargins(16, 16, 16, 16);
    h->setSpacing(24);
    auto* left = tilesColumn();
    // Fixed column widths make the page's width predictable: 420 + 520, a gap of 24 and two
    // margins of 16 give 996. Aligning both to the top stops the shorter column from being
    // stretched to the height of the taller.
    left->setFixedWidth(420);
    h->addWidget(left, 0, Qt::AlignTop);
    auto* right = surfacesColumn();
    right->setFixedWidth(520);
    h->addWidget(right, 0, Qt::AlignTop);
    return page;
}

} // namespace

GALLERY_PAGE("surfaces", buildSurfacesPage);
