#pragma once

// A Material segmented button with a single choice: segments of a text, or an icon and a text,
// each standing for an int value; exactly one is selected. The selected segment shows a check
// mark (in place of its icon) unless that is switched off. Disabled segments still show the
// selection. It reads Theme::segmentedButton (SegmentedButtonTheme); a fixed look is a derived
// copy from setStyleOverride(). All segments are as wide as the widest.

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

class SegmentedButton : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedButton(QWidget* parent = nullptr);

    // Adds a segment for `value`; `iconName` may be empty. Returns its index.
    int addSegment(int value, const QString& label, const QString& iconName = {});
    int count() const { return int(m_segments.size()); }
    QAbstractButton* segment(int index) const;
    // The segment of `value`, or null.
    QAbstractButton* segmentFor(int value) const;
    void setSegmentEnabled(int value, bool enabled);

    int selected() const { return m_selected; }
    // Selects `value` without emitting selectionChanged (the owner's state drives the button).
    void setSelected(int value);

    bool showsSelectedIcon() const { return m_showSelectedIcon; }
    void setShowSelectedIcon(bool show);

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<SegmentedButtonTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setSegmentedButtonTheme(std::optional<SegmentedButtonTheme> style);
    SegmentedButtonTheme segmentedButtonTheme() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose the segment of `value` (never emitted for the segment already selected).
    void selectionChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double segmentWidth(const Theme& theme, const SegmentedButtonTheme& t) const;
    double segmentHeight(const Theme& theme, const SegmentedButtonTheme& t) const;
    void placeSegments();
    void syncChecks();

    QList<detail::Segment*> m_segments;
    int m_selected = -1;
    bool m_showSelectedIcon = true;
    StyleOverride m_override;
};

} // namespace material
