#pragma once

// A list tile that opens to reveal more tiles below it, painted from `ExpansionTileTheme`:
// pressing the header (pointer, Space or Enter) expands or collapses it, the children slide
// into view and the expand arrow turns, both over `ExpansionTileTheme::durationMs` through
// motion::duration. The arrow stands at the end (standard) or before the title; a custom
// trailing icon replaces it. Title and arrow take the expanded or collapsed colours.

#include <material/theme.h>

#include <QWidget>

#include <functional>

class QVariantAnimation;
class QVBoxLayout;

namespace material {

class ListTile;

class ExpansionTile : public QWidget {
    Q_OBJECT
public:
    enum class ArrowPosition { trailing, leading };
    using StyleOverride = std::function<ExpansionTileTheme(const Theme&)>;

    explicit ExpansionTile(const QString& title = {}, const QString& subtitle = {}, QWidget* parent = nullptr);

    // The tile takes ownership of `child`; children stack below the header.
    void addChild(QWidget* child);
    int childCount() const;
    QWidget* child(int index) const;

    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    void setArrowPosition(ArrowPosition position);
    ArrowPosition arrowPosition() const { return m_arrowPosition; }
    // An icon in place of the turning arrow; empty restores the arrow.
    void setTrailingIcon(const QString& name);
    QString trailingIcon() const { return m_trailingIcon; }

    void setStyleOverride(StyleOverride style);
    ExpansionTileTheme resolvedStyle() const;

    ListTile* header() const { return m_header; }
    QWidget* body() const { return m_body; }
    // 0 collapsed .. 1 expanded; runs between them while animating.
    double revealFraction() const { return m_t; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void expansionChanged(bool expanded);

private:
    void toggle();
    void setFraction(double t);
    void applyHeaderStyle();
    void placeArrow();

    ListTile* m_header;
    QWidget* m_arrow;
    QWidget* m_body;
    QVBoxLayout* m_bodyLayout;
    QVariantAnimation* m_anim;
    bool m_expanded = false;
    double m_t = 0;
    ArrowPosition m_arrowPosition = ArrowPosition::trailing;
    QString m_trailingIcon;
    StyleOverride m_style;
    friend class ExpansionArrow;
};

} // namespace material
