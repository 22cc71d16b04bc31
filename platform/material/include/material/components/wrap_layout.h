#pragma once

// WrapLayout: lays its items out in a row that wraps onto further lines when the width runs
// out, like words in a paragraph. `spacing` separates items on a line, `runSpacing` the lines;
// each line is centred (or aligned to its start or end), and items are centred vertically on
// their line. Right to left, lines fill from the right. Reads no component style: its gaps are
// given by the preview or page that uses it.

#include <QLayout>
#include <QList>

namespace material {

class WrapLayout : public QLayout {
    Q_OBJECT
public:
    explicit WrapLayout(QWidget* parent = nullptr, int spacing = 8, int runSpacing = 8);
    ~WrapLayout() override;

    // Gap between neighbours on a line.
    int spacing() const override { return m_spacing; }
    void setSpacing(int spacing) override;
    // Gap between lines.
    int runSpacing() const { return m_runSpacing; }
    void setRunSpacing(int runSpacing);
    // Where each line sits across the width: Qt::AlignHCenter (the default), AlignLeading or
    // AlignTrailing (mirrored right to left); AlignLeft and AlignRight are taken as leading
    // and trailing.
    Qt::Alignment lineAlignment() const { return m_lineAlignment; }
    void setLineAlignment(Qt::Alignment alignment);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    // One line holding every item.
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` (or only measures when `apply` is false); returns the height used.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    int m_spacing;
    int m_runSpacing;
    Qt::Alignment m_lineAlignment = Qt::AlignHCenter;
};

} // namespace material
