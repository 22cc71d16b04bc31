#pragma once

// Layout helpers of the pages.
//
// ResponsiveTwoWidgets: "wide" when it has at least `breakpoint` (550) of width. Its common
// form keeps two widgets and places them side by side when wide, stacked otherwise:
//
//     auto* pair = ResponsiveTwoWidgets::pair(ordersCard, salesCard);
//
// The general form calls a builder again whenever wideness flips (what the builder returned
// before is deleted, so it should keep no state of its own):
//
//     new ResponsiveTwoWidgets([](bool isWide) { return isWide ? wideRow() : narrowColumn(); });
//
// RowOrColumn: two widgets in a row of equal widths (top-aligned), or in a column.
// RowOrColumnMultiChild: any number of widgets in a row or a column, packed at the start.

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QBoxLayout;

namespace ostrivane {

class RowOrColumn : public QWidget {
    Q_OBJECT
public:
    RowOrColumn(QWidget* first, QWidget* second, bool isRow, QWidget* parent = nullptr);
    void setIsRow(bool isRow);
    bool isRow() const { return m_isRow; }
    QWidget* first() const { return m_first; }
    QWidget* second() const { return m_second; }

private:
    QWidget* m_first;
    QWidget* m_second;
    QBoxLayout* m_layout;
    bool m_isRow = true;
};

class RowOrColumnMultiChild : public QWidget {
    Q_OBJECT
public:
    RowOrColumnMultiChild(const QList<QWidget*>& children, bool isRow, QWidget* parent = nullptr);
    void setIsRow(bool isRow);
    bool isRow() const { return m_isRow; }

private:
    QBoxLayout* m_layout;
    bool m_isRow = true;
};

class ResponsiveTwoWidgets : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget*(bool isWide)>;

    explicit ResponsiveTwoWidgets(Builder builder, double breakpoint = 550, QWidget* parent = nullptr);
    static ResponsiveTwoWidgets* pair(QWidget* first, QWidget* second, double breakpoint = 550,
                                      QWidget* parent = nullptr);

    // Widths equal to the breakpoint are wide.
    static bool isWideAt(double width, double breakpoint) { return width >= breakpoint; }
    bool isWide() const { return m_isWide; }
    QWidget* content() const { return m_content; }

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild(bool isWide);

    Builder m_builder;
    double m_breakpoint;
    bool m_isWide = false;
    bool m_built = false;
    QPointer<QWidget> m_content;
};

} // namespace ostrivane
