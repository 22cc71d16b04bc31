#pragma once

// A row of Material toggle buttons: segments with an icon or a text that each toggle on their
// own, so any combination (none included) can be selected. It reads Theme::toggleButtons
// (ToggleButtonsTheme); a fixed look is a derived copy from setStyleOverride().
// Each segment is a focusable, checkable button; disabling the group keeps its selection shown.

#include <material/theme.h>

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace material {

namespace detail {
class Segment;
}

class ToggleButtons : public QWidget {
    Q_OBJECT
public:
    explicit ToggleButtons(QWidget* parent = nullptr);

    // Adds a segment showing the Material icon `iconName`; `accessibleName` names it (the icon
    // name when empty). Returns its index.
    int addIcon(const QString& iconName, const QString& accessibleName = {});
    int addText(const QString& text);
    int count() const { return int(m_segments.size()); }
    QAbstractButton* segment(int index) const;

    bool isSelected(int index) const;
    void setSelected(int index, bool selected);
    QList<bool> selection() const;
    void setSelection(const QList<bool>& selection);

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<ToggleButtonsTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setToggleButtonsTheme(std::optional<ToggleButtonsTheme> style);
    ToggleButtonsTheme toggleButtonsTheme() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A press on segment `index` turned it on or off.
    void toggled(int index, bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int add(detail::Segment* segment);
    QSizeF segmentSize(const detail::Segment* segment, const Theme& theme, const ToggleButtonsTheme& t) const;
    void placeSegments();
    QRectF rowRect() const;

    QList<detail::Segment*> m_segments;
    StyleOverride m_override;
};

} // namespace material
