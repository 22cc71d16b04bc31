#pragma once

// The settings pages' tiles with an explanation the user can reveal: a list tile whose info
// button opens a region under it (ListTileReveal), the same with a switch
// (SwitchListTileReveal), a nullable slider with a step below its minimum that stands for the
// default (SliderListTileReveal), and a tile that expands to show a child (ListTileExpand).
// They hold no setting: the owner hands in the value and `enabled` at each refresh and gets
// changes through the callbacks. The open flags change only by the user's taps.
#include <material/theme.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVariantAnimation;
class QHBoxLayout;

namespace material {
class IconButton;
class ListTile;
class Slider;
class SwitchListTile;
} // namespace material

namespace ostrivane::universal {

// Shows its content or nothing, switching over 200 ms by a vertical size change; the content is
// anchored at the bottom edge while opening and at the top edge while closing.
class RevealRegion : public QWidget {
    Q_OBJECT
public:
    explicit RevealRegion(QWidget* parent = nullptr);
    // The region takes ownership.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    void setShown(bool shown);
    bool isShown() const { return m_shown; }
    // The height the region is growing or shrinking towards.
    int targetHeight() const;
    QSize sizeHint() const override;
    // The content wraps to the width it is given: no width of its own.
    QSize minimumSizeHint() const override { return {0, m_height}; }

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeContent();
    void setCurrentHeight(int h);
    QPointer<QWidget> m_content;
    QVariantAnimation* m_anim;
    bool m_shown = false;
    int m_height = 0;
};

// The info button of the reveal tiles: 28 x 28, an 18 px outlined info icon, filled while open.
class InfoButton;

class ListTileReveal : public QWidget {
    Q_OBJECT
public:
    explicit ListTileReveal(const QString& title = {}, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    void setSubtitle(const QString& subtitle);
    // The explanation; none means no info button.
    void setSubtitleReveal(std::optional<QString> text);
    std::optional<QString> subtitleReveal() const { return m_reveal; }
    void setLeadingIcon(const QString& name);
    // The tile takes ownership.
    void setTrailing(QWidget* widget);
    void setContentPadding(std::optional<material::EdgeInsets> padding);
    void setOnTap(std::function<void()> onTap);
    void setDense(bool dense);
    // Null counts as compact.
    void setSubtitleDense(std::optional<bool> dense);

    bool isOpen() const { return m_isOpen; }
    // As a tap on the info button would.
    void toggleOpen();
    bool hasInfoButton() const;

    material::ListTile* tile() const { return m_tile; }
    RevealRegion* revealRegion() const { return m_region; }
    QWidget* infoButton() const;

protected:
    void changeEvent(QEvent* event) override;

    // Slider tiles put their slider row under the tile, above the explanation.
    void insertBody(QWidget* body);

private:
    void refresh();
    material::ListTile* m_tile;
    material::ListTile* m_revealTile;
    RevealRegion* m_region;
    QWidget* m_trailingBox;
    QHBoxLayout* m_trailingLayout;
    QPointer<QWidget> m_trailing;
    InfoButton* m_info;
    std::optional<QString> m_reveal;
    std::optional<material::EdgeInsets> m_padding;
    std::optional<bool> m_subtitleDense;
    std::function<void()> m_onTap;
    bool m_isOpen = false;
};

class SwitchListTileReveal : public QWidget {
    Q_OBJECT
public:
    explicit SwitchListTileReveal(const QString& title = {}, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setValue(bool value);
    // Empty: the switch is inert (shown off while disabled).
    void setOnChanged(std::function<void(bool)> onChanged);
    void setSubtitleReveal(std::optional<QString> text);
    void setContentPadding(std::optional<material::EdgeInsets> padding);

    // What the switch shows: the value while enabled, off while disabled.
    bool shownValue() const;
    bool isOpen() const { return m_isOpen; }
    void toggleOpen();
    bool hasInfoButton() const;
    material::SwitchListTile* tile() const { return m_tile; }
    QWidget* infoButton() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    material::SwitchListTile* m_tile;
    material::ListTile* m_revealTile;
    RevealRegion* m_region;
    InfoButton* m_info;
    std::optional<QString> m_reveal;
    std::optional<material::EdgeInsets> m_padding;
    std::function<void(bool)> m_onChanged;
    bool m_value = false;
    bool m_isOpen = false;
    bool m_refreshing = false;
};

// The slider's arithmetic, in scaled numbers (stored value x scale), with one step below the
// minimum for the default.
struct SliderSteps {
    double min = 0;
    double max = 1;
    int divisions = 1;
    int valueScale = 1;

    double step() const { return (max - min) / std::max(divisions, 1); }
    double lowest() const { return min - step(); }
    double sliderMin() const { return lowest() * valueScale; }
    double sliderMax() const { return max * valueScale; }
    int sliderDivisions() const { return std::max(divisions + 1, 1); }
    double positionFor(std::optional<double> value, bool enabled) const
    {
        return value && enabled ? *value * valueScale : sliderMin();
    }
    // What a movement to scaled position p sends: null below the minimum.
    std::optional<double> valueAt(double p) const
    {
        if (p < min * valueScale) return std::nullopt;
        return p / valueScale;
    }
    bool isSet(std::optional<double> value) const { return value && *value >= min; }
};

struct SliderTexts {
    int valueDecimalPlaces = 0;
    QString valueUnitLabel;
    QString valueHeading;
    QString valueDefaultLabel;
    std::optional<QString> valueDefaultDisabledLabel;
};

// The drag label and the value column's text.
QString sliderDragLabel(const SliderSteps& steps, const SliderTexts& texts, std::optional<double> value, bool enabled);
QString sliderValueText(const SliderSteps& steps, const SliderTexts& texts, std::optional<double> value, bool enabled);

class SliderListTileReveal : public ListTileReveal {
    Q_OBJECT
public:
    explicit SliderListTileReveal(const QString& title = {}, QWidget* parent = nullptr);

    void setRange(double min, double max, int divisions, int valueScale = 1);
    void setTexts(const SliderTexts& texts);
    void setValueWidth(std::optional<double> width);
    void setSliderSubtitle(const QString& text);
    void setValue(std::optional<double> value);
    std::optional<double> value() const { return m_value; }
    void setOnChanged(std::function<void(std::optional<double>)> onChanged);

    const SliderSteps& steps() const { return m_steps; }
    material::Slider* slider() const { return m_slider; }
    QString valueText() const;
    QLabel* valueLabel() const { return m_valueLabel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshSlider();
    material::Slider* m_slider;
    QLabel* m_subtitleLabel;
    QLabel* m_headingLabel;
    QLabel* m_valueLabel;
    QWidget* m_valueColumn;
    SliderSteps m_steps;
    SliderTexts m_texts;
    std::optional<double> m_value;
    std::optional<double> m_valueWidth;
    std::function<void(std::optional<double>)> m_onChanged;
    bool m_refreshing = false;
};

class ListTileExpand : public QWidget {
    Q_OBJECT
public:
    explicit ListTileExpand(const QString& title = {}, QWidget* parent = nullptr);
    void setTitle(const QString& title);
    // The tile takes ownership.
    void setChild(QWidget* child);
    bool isOpen() const { return m_isOpen; }
    void toggleOpen();
    material::ListTile* tile() const { return m_tile; }
    RevealRegion* revealRegion() const { return m_region; }

private:
    material::ListTile* m_tile;
    material::IconButton* m_expand;
    RevealRegion* m_region;
    bool m_isOpen = false;
};

} // namespace ostrivane::universal
