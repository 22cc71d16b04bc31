#pragma once

// One row of a list: a title, an optional subtitle, and leading and trailing slots (an icon by
// name, a text, or any widget), painted from `ListTileTheme`. A tile can be dense, shown
// selected (selected content and tile colours) and disabled; an interactive tile shows the
// state layer and ink and activates by pointer, Space or Enter (clicked()). Composed tiles
// (switch, checkbox, radio) put their control in a slot.

#include <material/state_layer.h>
#include <material/theme.h>

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace material {

class InteractionTracker;

class ListTile : public QWidget {
    Q_OBJECT
public:
    using StyleOverride = std::function<ListTileTheme(const Theme&)>;

    explicit ListTile(const QString& title = {}, const QString& subtitle = {}, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const { return m_title; }
    void setSubtitle(const QString& subtitle);
    QString subtitle() const { return m_subtitle; }

    // Slots: a painted icon, a painted text or a widget (the tile takes ownership); setting one
    // form clears the others of that slot.
    void setLeadingIcon(const QString& name);
    void setLeadingWidget(QWidget* widget);
    void setTrailingIcon(const QString& name);
    void setTrailingText(const QString& text);
    void setTrailingWidget(QWidget* widget);
    QString leadingIcon() const { return m_leading.icon; }
    QString trailingText() const { return m_trailing.text; }
    QWidget* leadingWidget() const { return m_leading.widget; }
    // Hands a slot's widget back to the caller (unparented) without deleting it.
    QWidget* takeLeadingWidget();
    QWidget* takeTrailingWidget();
    QWidget* trailingWidget() const { return m_trailing.widget; }

    void setDense(bool dense);
    bool isDense() const { return m_dense; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // A tile that is not interactive shows no state layer or ink and takes no focus.
    void setInteractive(bool interactive);
    bool isInteractive() const { return m_interactive; }

    void setStyleOverride(StyleOverride style);
    ListTileTheme resolvedStyle() const;

    InteractionState interactionState() const;
    // Activates the tile as a press would (nothing when disabled or not interactive).
    void click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // What assistive technology sees: composed tiles report their control's role and state.
    virtual QAccessible::Role accessibleRole() const;
    virtual void accessibleState(QAccessible::State& state) const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Called on every activation before clicked(); composed tiles toggle their control here.
    virtual void activate() {}

    // The colour of title, icons and ink for the current state.
    QColor contentColour(const Theme& theme, const ListTileTheme& s) const;

private:
    struct Slot {
        QString icon;
        QString text;
        QPointer<QWidget> widget;
    };
    struct Metrics {
        QRectF leading, text, trailing;
        double height = 0;
    };
    void setSlotWidget(Slot& slot, QWidget* widget);
    QWidget* takeSlotWidget(Slot& slot);
    QSizeF slotSize(const Slot& slot, const ListTileTheme& s) const;
    Metrics layoutFor(double width) const;
    QFont titleFont(const ListTileTheme& s) const;
    QFont subtitleFont(const ListTileTheme& s) const;
    double baseHeight(const Theme& theme, bool twoLine) const;
    void placeWidgets();
    void onActivated();

    QString m_title;
    QString m_subtitle;
    Slot m_leading;
    Slot m_trailing;
    bool m_dense = false;
    bool m_selected = false;
    bool m_interactive = true;
    StyleOverride m_style;
    InteractionTracker* m_tracker = nullptr;
    // The last wrapped subtitle measured. Wrapping is the costliest part of a layout, and a theme
    // change that leaves fonts and widths alone would repeat it for every tile.
    struct SubtitleMeasure {
        QString text;
        QFont font;
        double width = -1;
        double height = 0;
        int lines = 0;
    };
    mutable SubtitleMeasure m_subtitleMeasure;
    int m_laidOutWidth = 0;
    int m_laidOutHeight = -1;
};

} // namespace material

namespace material {

class Switch;
class Checkbox;
class Radio;
class RadioGroup;

// A list tile with a switch at its end and an optional secondary icon at its start; pressing
// anywhere on the tile toggles the switch. The tile takes the keyboard focus, not the switch.
class SwitchListTile : public ListTile {
    Q_OBJECT
public:
    explicit SwitchListTile(const QString& title = {}, const QString& subtitle = {}, QWidget* parent = nullptr);
    Switch* control() const { return m_switch; }
    void setChecked(bool checked);
    bool isChecked() const;
    void setSecondaryIcon(const QString& name) { setLeadingIcon(name); }
    QAccessible::Role accessibleRole() const override;
    void accessibleState(QAccessible::State& state) const override;

signals:
    void toggled(bool checked);

protected:
    void activate() override;

private:
    Switch* m_switch;
};

// A list tile with a check box at its end (two- or three-state) and an optional secondary icon
// at its start; pressing the tile steps the box.
class CheckboxListTile : public ListTile {
    Q_OBJECT
public:
    explicit CheckboxListTile(const QString& title = {}, const QString& subtitle = {}, QWidget* parent = nullptr);
    Checkbox* control() const { return m_box; }
    void setTristate(bool tristate);
    void setCheckState(Qt::CheckState state);
    Qt::CheckState checkState() const;
    void setSecondaryIcon(const QString& name) { setLeadingIcon(name); }
    QAccessible::Role accessibleRole() const override;
    void accessibleState(QAccessible::State& state) const override;

signals:
    void checkStateChanged(Qt::CheckState state);

protected:
    void activate() override;

private:
    Checkbox* m_box;
};

// A list tile with a radio at its start and an optional secondary icon at its end; pressing
// the tile chooses the radio's value in its group.
class RadioListTile : public ListTile {
    Q_OBJECT
public:
    RadioListTile(const QVariant& value, RadioGroup* group, const QString& title = {}, const QString& subtitle = {},
                  QWidget* parent = nullptr);
    Radio* control() const { return m_radio; }
    bool isChecked() const;
    void setToggleable(bool toggleable);
    void setSecondaryIcon(const QString& name) { setTrailingIcon(name); }
    QAccessible::Role accessibleRole() const override;
    void accessibleState(QAccessible::State& state) const override;

protected:
    void activate() override;

private:
    Radio* m_radio;
};

} // namespace material
