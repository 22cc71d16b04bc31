#pragma once

// ColorPickerInkWellDialog: makes any tile the entry to the colour picker for one colour
// setting. A tap (or Enter/Space) on the tile opens the picker on the tile's overlay host,
// starting from `color`, with the named swatches of the theme's brightness; every pick goes to
// onChanged at once, and once the picker closes wasCancelled tells whether it was cancelled.
// The caller puts its earlier colour back on a cancel. Recent colours come from the caller
// (the controller's run-only list) and every change of them is reported.

#include <colourpicker/color_picker_dialog.h>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace material {
class InkRipple;
}

namespace ostrivane {

class ThemeController;

class ColorPickerInkWellDialog : public QWidget {
    Q_OBJECT
public:
    explicit ColorPickerInkWellDialog(QWidget* child, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    void setOnChanged(std::function<void(const QColor&)> fn) { m_onChanged = std::move(fn); }
    void setWasCancelled(std::function<void(bool)> fn) { m_wasCancelled = std::move(fn); }
    QList<QColor> recentColors() const;
    void setRecentColors(const QList<QColor>& colours) { m_recent = colours; }
    void setOnRecentColorsChanged(std::function<void(const QList<QColor>&)> fn) { m_onRecent = std::move(fn); }
    // Reads the recent colours from `controller` at every opening and gives it every change.
    void bindRecentColors(ThemeController* controller);
    QWidget* child() const { return m_child; }

    // What a tap does. False when the picker could not open (no overlay host).
    bool openPicker();
    // The picker while it is open, else null.
    colourpicker::ColorPickerDialog* dialog() const { return m_dialog; }

    // The picker as this tile configures it, for the theme `dark` or light.
    colourpicker::ColorPickerOptions pickerOptions(bool dark) const;
    // The 44 named swatches: light and dark tables, the same names in the same order.
    struct NamedColour {
        const char* name;
        QRgb light;
        QRgb dark;
    };
    static const QList<NamedColour>& namedColours();
    static const QList<colourpicker::Swatch>& swatches(bool dark);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QWidget* m_child;
    QColor m_color;
    std::function<void(const QColor&)> m_onChanged;
    std::function<void(bool)> m_wasCancelled;
    QList<QColor> m_recent;
    std::function<void(const QList<QColor>&)> m_onRecent;
    QPointer<ThemeController> m_controller;
    QPointer<colourpicker::ColorPickerDialog> m_dialog;
    material::InkRipple* m_ink;
    bool m_pressed = false;
    bool m_keyboardFocus = false;
    bool m_opening = false;
};

} // namespace ostrivane
