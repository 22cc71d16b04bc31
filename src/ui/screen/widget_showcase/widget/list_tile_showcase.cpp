/*
 * Fills the previews with tiles built from local tables in their constructors. Switch and checkbox
 * tiles are held still by handlers that put the starting value back after a change, and radio
 * tiles by a group that returns to one value. The expansion tiles do open and close, and the
 * second mirrors its state in a flag and an icon. The panel list keeps two lists: m_items owns the
 * records, and m_panels pairs each record's address with the id of its panel. Expansion and
 * deletion both go through that pairing.
 */
#include "ui/screen/widget_showcase/widget/list_tile_showcase.h"

#include "ui/screen/widget_showcase/widget/showcase_support.h"

#include <material/components/checkbox.h>
#include <material/components/expansion_panel_list.h>
#include <material/components/expansion_tile.h>
#include <material/components/icon_button.h>
#include <material/components/list_tile.h>
#include <material/components/radio.h>
#include <material/components/switch.h>

#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

const QString kInfo = QStringLiteral("info");

} // namespace

ListTileShowcase::ListTileShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ListTileShowcase"));
    auto* layout = showcase::column(this);
    struct Row {
        const char* title;
        const char* subtitle;
        bool selected;
        bool enabled;
    };
    const Row rows[] = {{"ListTile", "List tile sub title", false, true},
                        {"ListTile selected", "Selected list tile sub title", true, true},
                        {"ListTile disabled", "Selected list tile sub title", false, false}};
    for (const Row& r : rows) {
        auto* tile = new material::ListTile(QString::fromLatin1(r.title), QString::fromLatin1(r.subtitle), this);
        tile->setLeadingIcon(kInfo);
        tile->setTrailingText(QStringLiteral("Trailing"));
        tile->setSelected(r.selected);
        tile->setInteractive(true);  // reacts like an enabled tile; its handler does nothing
        tile->setEnabled(r.enabled);
        layout->addWidget(tile);
    }
}

SwitchListTileShowcase::SwitchListTileShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SwitchListTileShowcase"));
    auto* layout = showcase::column(this);
    struct Row {
        const char* title;
        const char* subtitle;
        bool on;
        bool enabled;
    };
    const Row rows[] = {{"SwitchListTile", "The switch list tile is OFF", false, true},
                        {"SwitchListTile", "The switch list tile is ON", true, true},
                        {"SwitchListTile disabled", "The switch list tile is ON", true, false}};
    for (const Row& r : rows) {
        auto* tile = new material::SwitchListTile(QString::fromLatin1(r.title), QString::fromLatin1(r.subtitle), this);
        tile->setChecked(r.on);
        tile->setSecondaryIcon(kInfo);
        tile->setEnabled(r.enabled);
        // The handler does nothing: the switch keeps its value.
        const bool on = r.on;
        // Connected after the starting value is set, so the setup above does not call it. Tapping
        // the first tile turns it ON, and the handler sets it back to the captured false. The
        // value is captured by copy because the table is gone once the constructor returns.
        connect(tile, &material::SwitchListTile::toggled, tile, [tile, on] {
            // Keeps the restoring call from emitting toggled again and re-entering this handler.
            // Another listener would hear of the change but not of its return.
            const QSignalBlocker block(tile);
            tile->setChecked(on);
        });
        layout->addWidget(tile);
    }
}

CheckboxListTileShowcase::CheckboxListTileShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CheckboxListTileShowcase"));
    auto* layout = showcase::column(this);
    struct Row {
        const char* title;
        const char* subtitle;
        Qt::CheckState state;
        bool tristate;
        bool enabled;
    };
    const Row rows[] = {{"CheckboxListTile", "The checkbox list tile is unchecked", Qt::Unchecked, false, true},
                        {"CheckboxListTile", "The checkbox list tile is checked", Qt::Checked, false, true},
                        {"CheckboxListTile", "The checkbox list tile is null in tristate", Qt::PartiallyChecked, true, true},
                        {"CheckboxListTile disabled", "The checkbox list tile is checked", Qt::Checked, false, false}};
    for (const Row& r : rows) {
        auto* tile = new material::CheckboxListTile(QString::fromLatin1(r.title), QString::fromLatin1(r.subtitle), this);
        // The tristate flag goes in before the state, so the third state is already allowed when
        // Qt::PartiallyChecked is set.
        tile->setTristate(r.tristate);
        tile->setCheckState(r.state);
        tile->setSecondaryIcon(kInfo);
        tile->setEnabled(r.enabled);
        const Qt::CheckState state = r.state;
        // Puts the starting state back, as for the switches: a tap moves the tristate tile away
        // from Qt::PartiallyChecked, and this returns it there at once.
        connect(tile, &material::CheckboxListTile::checkStateChanged, tile, [tile, state] {
            const QSignalBlocker block(tile);
            tile->setCheckState(state);
        });
        layout->addWidget(tile);
    }
}

RadioListTileShowcase::RadioListTileShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RadioListTileShowcase"));
    auto* layout = showcase::column(this);
    // The values are compared with the group value 1, which never changes.
    auto* group = new material::RadioGroup(1, this);
    // The test ends the recursion. Choosing the first tile reports 0, so the group is set to 1; if
    // that reports a change in turn, the value equals 1 and nothing more happens.
    connect(group, &material::RadioGroup::valueChanged, group, [group](const QVariant& value) {
        if (value != QVariant(1))
            group->setValue(1);
    });
    struct Row {
        const char* title;
        const char* subtitle;
        int value;
        bool selected;
        bool enabled;
    };
    // Three rows carry the value 1, so the one group marks all three as chosen, and only the row
    // with 0 is not. The selected column is separate from the group: it is a property of the tile
    // itself, and only the third row sets it.
    const Row rows[] = {{"RadioListTile", "The radio option is unselected", 0, false, true},
                        {"RadioListTile", "The radio option is selected", 1, false, true},
                        {"RadioListTile", "The radio option and list tile is selected", 1, true, true},
                        {"RadioListTile disabled", "The radio option is selected", 1, false, false}};
    for (const Row& r : rows) {
        auto* tile = new material::RadioListTile(r.value, group, QString::fromLatin1(r.title), QString::fromLatin1(r.subtitle), this);
        tile->setSecondaryIcon(kInfo);
        tile->setToggleable(false);
        tile->setSelected(r.selected);
        tile->setEnabled(r.enabled);
        layout->addWidget(tile);
    }
}

// ----- ExpansionTileShowcase -----

ExpansionTileShowcase::ExpansionTileShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ExpansionTileShowcase"));
    auto* layout = showcase::column(this);
    auto* first = new material::ExpansionTile(QStringLiteral("ExpansionTile 1"), QStringLiteral("Trailing expansion arrow icon"), this);
    first->addChild(new material::ListTile(QStringLiteral("This is tile number 1")));
    m_second = new material::ExpansionTile(QStringLiteral("ExpansionTile 2"), QStringLiteral("Custom expansion arrow icon"), this);
    m_second->addChild(new material::ListTile(QStringLiteral("This is tile number 2")));
    // Set by hand because the handler below runs only on a change. It is the collapsed icon, in
    // step with m_secondExpanded, which starts false.
    m_second->setTrailingIcon(QStringLiteral("arrow_drop_down"));
    connect(m_second, &material::ExpansionTile::expansionChanged, this, [this](bool expanded) {
        m_secondExpanded = expanded;
        m_second->setTrailingIcon(expanded ? QStringLiteral("arrow_drop_down_circle") : QStringLiteral("arrow_drop_down"));
    });
    auto* third = new material::ExpansionTile(QStringLiteral("ExpansionTile 3"), QStringLiteral("Leading expansion arrow icon"), this);
    third->addChild(new material::ListTile(QStringLiteral("This is tile number 3")));
    third->setArrowPosition(material::ExpansionTile::ArrowPosition::leading);
    for (auto* tile : {first, m_second, third}) {
        // Each tile is named after its own title, such as "ExpansionTile 1", so changing a title
        // also changes the name it is found by.
        tile->setObjectName(tile->header()->title());
        layout->addWidget(tile);
    }
}

// ----- ExpansionPanelListShowcase -----

ExpansionPanelListShowcase::ExpansionPanelListShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ExpansionPanelListShowcase"));
    m_list = new material::ExpansionPanelList(this);
    showcase::column(this)->addWidget(m_list);
    // Ids run from 0 to 5, and the values follow the record's field order: id, body, header,
    // expanded. Each record has its own allocation, so its address stays the same when the list
    // moves its elements, and that address can serve as a key.
    for (int i = 0; i < 6; ++i)
        m_items.append(std::make_shared<ExpansionPanelShowcaseItems>(ExpansionPanelShowcaseItems{
            i, QStringLiteral("This is ExpansionPanel item number %1").arg(i),
            QStringLiteral("ExpansionPanelList tile %1").arg(i), false}));
    for (const auto& item : std::as_const(m_items)) {
        auto* header = new material::ListTile(item->header);
        // Items 3, 4 and 5 get a delete button; items 0, 1 and 2 get only the text saying that
        // they are fixed.
        const bool removable = item->id >= 3;
        auto* body = new material::ListTile(
            item->body, removable ? QStringLiteral("To delete this panel, tap the trash can icon")
                                  : QStringLiteral("This panel is fixed here and cannot be removed. Items numbered 3 and "
                                                   "higher can be removed."));
        if (removable) {
            auto* trash = new material::IconButton(QStringLiteral("delete"));
            trash->setObjectName(QStringLiteral("deletePanel"));
            trash->setToolTip(QStringLiteral("Delete panel %1").arg(item->id));
            trash->setAccessibleName(trash->toolTip());
            body->setTrailingWidget(trash);
            // A plain address is captured, not the shared_ptr, so the connection does not keep a
            // removed record alive.
            const ExpansionPanelShowcaseItems* key = item.get();
            connect(trash, &QAbstractButton::clicked, this, [this, key] { remove(key); });
        }
        // The id returned by addPanel is stored and not assumed to equal the item's own id,
        // because expansionChanged and removePanel work with panel ids.
        m_panels.append({item.get(), m_list->addPanel(header, body, item->expanded)});
    }
    // Finds the record by panel id and stores the new state in it. If no pair matches, as for a
    // panel whose record is already gone, nothing is written. The const_cast is valid because the
    // records were created as non-const objects.
    connect(m_list, &material::ExpansionPanelList::expansionChanged, this, [this](int id, bool expanded) {
        for (const auto& [item, panel] : std::as_const(m_panels))
            if (panel == id)
                const_cast<ExpansionPanelShowcaseItems*>(item)->expanded = expanded;
    });
}

// Compares addresses without reading the record, so the pointer need not refer to a living item.
int ExpansionPanelListShowcase::panelOf(const ExpansionPanelShowcaseItems* item) const
{
    for (const auto& [key, panel] : m_panels)
        if (key == item)
            return panel;
    return -1;
}

void ExpansionPanelListShowcase::remove(const ExpansionPanelShowcaseItems* item)
{
    // The panel id is read first, because dropping the pair loses it. The pair then goes before
    // the record, so m_panels never holds the address of a destroyed one. Once m_items lets go,
    // the record may be gone and item must not be read. Deleting item 4 leaves 0, 1, 2, 3 and 5.
    const int panel = panelOf(item);
    m_panels.removeIf([item](const auto& entry) { return entry.first == item; });
    m_items.removeIf([item](const auto& entry) { return entry.get() == item; });
    // Later: the button that asked is inside the panel being removed.
    QMetaObject::invokeMethod(m_list, [list = QPointer<material::ExpansionPanelList>(m_list), panel] {
        // The list may be destroyed before the queued call runs. Until it runs, items() is already
        // one shorter while the panel still exists.
        if (list)
            list->removePanel(panel);
    }, Qt::QueuedConnection);
}

} // namespace ostrivane
