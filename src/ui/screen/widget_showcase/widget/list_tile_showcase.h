#pragma once

// List-tile previews: four columns of tiles whose handlers do nothing, so no tile ever
// changes (ListTileShowcase, SwitchListTileShowcase, CheckboxListTileShowcase,
// RadioListTileShowcase), and the expansion previews: three expansion tiles
// (ExpansionTileShowcase) and a list of six expansion panels of which those numbered 3 and
// higher can be deleted (ExpansionPanelListShowcase).

#include <QList>
#include <QWidget>

#include <memory>

namespace material {
class ExpansionPanelList;
class ExpansionTile;
}

namespace ostrivane {

class ListTileShowcase : public QWidget {
    Q_OBJECT
public:
    explicit ListTileShowcase(QWidget* parent = nullptr);
};

class SwitchListTileShowcase : public QWidget {
    Q_OBJECT
public:
    explicit SwitchListTileShowcase(QWidget* parent = nullptr);
};

class CheckboxListTileShowcase : public QWidget {
    Q_OBJECT
public:
    explicit CheckboxListTileShowcase(QWidget* parent = nullptr);
};

class RadioListTileShowcase : public QWidget {
    Q_OBJECT
public:
    explicit RadioListTileShowcase(QWidget* parent = nullptr);
};

class ExpansionTileShowcase : public QWidget {
    Q_OBJECT
public:
    explicit ExpansionTileShowcase(QWidget* parent = nullptr);

    bool secondExpanded() const { return m_secondExpanded; }

private:
    bool m_secondExpanded = false;
    material::ExpansionTile* m_second;
};

// One panel's record: identity, body text, header text, expanded flag.
struct ExpansionPanelShowcaseItems {
    int id;
    QString body;
    QString header;
    bool expanded = false;
};

class ExpansionPanelListShowcase : public QWidget {
    Q_OBJECT
public:
    explicit ExpansionPanelListShowcase(QWidget* parent = nullptr);

    const QList<std::shared_ptr<ExpansionPanelShowcaseItems>>& items() const { return m_items; }
    material::ExpansionPanelList* list() const { return m_list; }
    // The panel id showing `item`, or -1.
    int panelOf(const ExpansionPanelShowcaseItems* item) const;

private:
    void remove(const ExpansionPanelShowcaseItems* item);

    QList<std::shared_ptr<ExpansionPanelShowcaseItems>> m_items;  // matched by identity
    QList<std::pair<const ExpansionPanelShowcaseItems*, int>> m_panels;
    material::ExpansionPanelList* m_list;
};

} // namespace ostrivane
