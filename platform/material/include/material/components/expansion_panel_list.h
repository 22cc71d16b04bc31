#pragma once

// A column of panels, each a header with an expand control and a body that opens below it,
// painted from `ExpansionPanelTheme`: the panels stand on one raised surface, split by
// dividers while closed; an open panel moves apart from its neighbours by
// `ExpansionPanelTheme::expandedGap`, and its header grows to `expandedHeaderHeight`. Panels
// open and close independently; pressing a panel's expand control reports the panel's new
// state through expansionChanged() and applies it. Panels are keyed by the id addPanel()
// returns, so removing one leaves the others and their states as they were.

#include <material/theme.h>

#include <QWidget>

#include <functional>
#include <vector>

class QVariantAnimation;

namespace material {

class ExpansionPanelList : public QWidget {
    Q_OBJECT
public:
    using StyleOverride = std::function<ExpansionPanelTheme(const Theme&)>;

    explicit ExpansionPanelList(QWidget* parent = nullptr);
    ~ExpansionPanelList() override;

    // Adds a panel at the end; the list takes ownership of both widgets. Returns its id.
    int addPanel(QWidget* header, QWidget* body, bool expanded = false);
    // Removes the panel and deletes its widgets; false for an unknown id.
    bool removePanel(int id);
    int count() const { return int(m_panels.size()); }
    // Ids in display order.
    std::vector<int> panelIds() const;
    int indexOf(int id) const;

    void setExpanded(int id, bool expanded);
    bool isExpanded(int id) const;
    QWidget* header(int id) const;
    QWidget* body(int id) const;
    // The expand control of a panel (focusable, Space/Enter activate it).
    QWidget* expandControl(int id) const;

    void setStyleOverride(StyleOverride style);
    ExpansionPanelTheme resolvedStyle() const;

    // A panel's surface rectangle, in the list's coordinates.
    QRect panelRect(int id) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void expansionChanged(int id, bool expanded);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;

private:
    struct Panel;
    struct Geometry {
        QRectF surface, header, control, body;
        double gapBefore = 0;
    };
    Panel* find(int id) const;
    std::vector<Geometry> layoutFor(double width, double* totalHeight) const;
    void relayout();
    void pressControl(int id);
    friend class ExpandControl;

    std::vector<Panel*> m_panels;
    int m_nextId = 0;
    StyleOverride m_style;
};

} // namespace material
