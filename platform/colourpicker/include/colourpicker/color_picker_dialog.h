#pragma once

// ColorPickerDialog: our own colour picker, a Dialog on the overlay host. Picker kinds chosen
// in a row of toggle buttons (the chosen kind marked in the primary colour): Material primary
// and accent palettes, both together, black and white, the caller's named swatches and a
// colour wheel. Below the grid: the shades of the chosen colour, its tonal palette, its
// material name and nearest colour name, its code (AARRGGBB) in a text field, and the recent
// colours. Copy and paste of the code, OK and close stand in the title bar (or, configured so,
// OK and Cancel in an action row at the bottom). Every pick goes live to onChanged.
// Enter confirms, Escape, close or a tap on the barrier cancel.
//
// Surface and texts read the theme (DialogTheme, the text theme, ToggleButtonsTheme,
// IconButtonTheme, InputDecorationTheme); nothing here knows the application.
//
//     colourpicker::ColorPickerOptions o;
//     o.colour = current;
//     o.onChanged = [](const QColor& c) { apply(c); };
//     colourpicker::ColorPickerDialog::open(tile, o, [](bool confirmed) { ... });

#include <colourpicker/colour_swatches.h>
#include <material/components/dialog.h>

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <map>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTimer;

namespace material {
class Button;
class IconButton;
class TextField;
class ToggleButtons;
} // namespace material

namespace colourpicker {

class ColorWheel;
class SwatchGrid;

enum class PickerKind { both, primary, accent, bw, custom, wheel };

// Which text style of the theme a heading uses.
enum class TextRole { titleLarge, titleMedium, titleSmall, bodyLarge, bodyMedium };

struct ColorPickerOptions {
    QColor colour = QColor(0xFF2196F3);     // where the picker starts
    // The kinds offered, in this order, each with its tab label.
    QList<std::pair<PickerKind, QString>> kinds = {{PickerKind::primary, QStringLiteral("Primary")},
                                                   {PickerKind::accent, QStringLiteral("Accent")},
                                                   {PickerKind::custom, QStringLiteral("Custom")},
                                                   {PickerKind::wheel, QStringLiteral("Wheel")}};
    QList<Swatch> customSwatches;           // named swatches of the custom kind

    QString title = QStringLiteral("Select Color");
    TextRole titleRole = TextRole::titleLarge;
    QString heading;                        // over the main colours; empty: none
    QString subheading = QStringLiteral("Select color shade");
    QString wheelSubheading = QStringLiteral("Selected color and its shades");
    QString recentHeading = QStringLiteral("Recent colors");
    TextRole headingRole = TextRole::bodyLarge;

    double itemSize = 35;
    double spacing = 2;
    double wheelDiameter = 200;
    double wheelRingWidth = 18;
    double wheelSquarePadding = 6;
    double wheelSquareRadius = 4;

    int minWidth = 450;                     // of the surface
    int maxWidth = 450;
    int minHeight = 570;
    int inset = 16;                         // free space to the window's edges
    double barrierOpacity = 0.05;           // black
    QMargins padding{16, 8, 16, 8};         // around the content

    bool showTonalPalette = true;
    bool showNames = true;                  // material name and colour name
    bool showCode = true;
    bool titleBarActions = true;            // OK and close in the title bar; else an action row
    bool copyPaste = true;
    int feedbackMs = 1800;                  // how long copy/paste feedback stays
    bool showRecent = true;
    QList<QColor> recentColors;
    int maxRecent = 9;
    // Whether the result callback hears of a cancel; when false it is called on OK only.
    bool reportCancel = true;

    std::function<void(const QColor&)> onChanged;
    std::function<void(const QList<QColor>&)> onRecentColorsChanged;
};

class ColorPickerDialog : public material::Dialog {
    Q_OBJECT
public:
    explicit ColorPickerDialog(const ColorPickerOptions& options, QWidget* parent = nullptr);
    ~ColorPickerDialog() override;

    // Opens a picker on the overlay host above `anchor` (inset and barrier from the options);
    // `onClosed` learns whether it was confirmed. Null when there is no host.
    static ColorPickerDialog* open(QWidget* anchor, const ColorPickerOptions& options,
                                   std::function<void(bool confirmed)> onClosed = {});

    QColor colour() const { return m_colour; }
    PickerKind kind() const { return m_kind; }
    QList<QColor> recentColors() const { return m_recent; }
    const ColorPickerOptions& options() const { return m_options; }

    // A pick, as the user makes it: shown, reported to onChanged, put in the recent list.
    void pick(const QColor& colour);
    void setKind(PickerKind kind);
    void confirm();
    void cancel();
    void copyCode();
    // Reads the clipboard; false (and nothing changed) unless it holds a colour code.
    bool pasteCode();

    QString materialNameText() const;
    QString colorNameText() const;
    QString codeText() const;
    QString feedbackText() const;

    // Parts, for tests and for keyboard wiring.
    material::ToggleButtons* kindSelector() const { return m_kinds; }
    SwatchGrid* mainGrid() const { return m_mainGrid; }
    SwatchGrid* shadeGrid() const { return m_shadeGrid; }
    SwatchGrid* toneGrid() const { return m_toneGrid; }
    SwatchGrid* recentGrid() const { return m_recentGrid; }
    ColorWheel* wheel() const { return m_wheel; }
    material::TextField* codeField() const { return m_code; }
    material::IconButton* okButton() const { return m_ok; }
    material::IconButton* closeButton() const { return m_close; }
    material::IconButton* copyButton() const { return m_copy; }
    material::IconButton* pasteButton() const { return m_paste; }
    material::IconButton* editButton() const { return m_edit; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void restyle() override;
    int preferredWidth() const override { return m_options.minWidth; }
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void fillMainGrid();
    void showColour(const QColor& colour, bool fromBase);
    void setBase(const QColor& base, const QList<QColor>& shades, const QString& swatchName, bool accent);
    void remember(const QColor& colour);
    void feedback(const QString& text);
    bool applyCode();
    QList<Swatch> swatchesOf(PickerKind kind) const;

    ColorPickerOptions m_options;
    QColor m_colour;
    QColor m_base;                  // the main-grid or wheel colour the shades come from
    PickerKind m_kind = PickerKind::primary;
    QList<QColor> m_recent;

    QLabel* m_title = nullptr;
    QLabel* m_feedback = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_subheading = nullptr;
    QLabel* m_toneHeading = nullptr;
    QLabel* m_recentHeading = nullptr;
    QLabel* m_materialName = nullptr;
    QLabel* m_colorName = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    material::ToggleButtons* m_kinds = nullptr;
    QStackedWidget* m_stack = nullptr;
    SwatchGrid* m_mainGrid = nullptr;
    SwatchGrid* m_shadeGrid = nullptr;
    SwatchGrid* m_toneGrid = nullptr;
    SwatchGrid* m_recentGrid = nullptr;
    ColorWheel* m_wheel = nullptr;
    material::TextField* m_code = nullptr;
    material::IconButton* m_ok = nullptr;
    material::IconButton* m_close = nullptr;
    material::IconButton* m_copy = nullptr;
    material::IconButton* m_paste = nullptr;
    material::IconButton* m_edit = nullptr;
    material::Button* m_okAction = nullptr;
    material::Button* m_cancelAction = nullptr;
    QTimer* m_feedbackTimer = nullptr;
    QList<PickerKind> m_kindOrder;
};

// The tones of the tonal palette row.
inline constexpr int kTones[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 99, 100};

} // namespace colourpicker
