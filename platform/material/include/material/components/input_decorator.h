#pragma once

// InputDecorator: the Material frame around one editor (a line edit or a combo box): the label
// that rests in the field and floats above the text on focus or content (animated), the hint,
// the helper or error line under the field, prefix and suffix icons, and an outline, underline
// or no border over an optional fill. It reads Theme::inputDecoration (InputDecorationTheme);
// a fixed look (a field's own outline) is a derived copy returned by a StyleOverride. The line
// under the field keeps its room whether or not a text shows, so an error appearing or going
// never moves what stands below.

#include <material/theme.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace material {

struct InputDecoration {
    enum class Border { theme, outline, underline, none };
    QString label;
    QString hint;
    QString helper;
    QString prefixIcon;     // a Material icon name, empty for none
    QString suffixIcon;
    Border border = Border::theme;
    std::optional<bool> filled;  // unset: the theme's
    bool collapsed = false;      // no label, border, fill or padding: the bare editor and hint
    double labelGap = 4;         // room either side of the floated label in an outline
};

class InputDecorator : public QWidget {
    Q_OBJECT
public:
    using StyleOverride = std::function<InputDecorationTheme(const Theme&)>;
    static constexpr double iconSlot = 48;      // width of the prefix and suffix icon slots
    static constexpr double floatScale = 0.75;  // floated label size against the resting one
    static constexpr double subtextGap = 4;     // between the container and the helper/error line
    static constexpr int floatMs = 167;

    explicit InputDecorator(QWidget* parent = nullptr);

    // The decorator owns `editor`, places it in the input area and takes its focus.
    void setEditor(QWidget* editor);
    QWidget* editor() const { return m_editor; }

    void setDecoration(const InputDecoration& decoration);
    const InputDecoration& decoration() const { return m_decoration; }

    // A non-empty error text replaces the helper line and turns the field to its error colours.
    void setErrorText(const QString& text);
    QString errorText() const { return m_error; }
    bool hasError() const { return !m_error.isEmpty(); }

    // Whether the editor holds content (the label floats while it does, or while focused).
    void setEmpty(bool empty);
    bool isEmpty() const { return m_empty; }

    void setStyleOverride(StyleOverride style);
    InputDecorationTheme resolvedStyle() const;
    // The border actually drawn: the decoration's, else the theme's; collapsed: none.
    InputDecoration::Border effectiveBorder() const;
    bool isFilled() const;

    // 0: the label rests in the input area; 1: it has floated.
    double labelProgress() const { return m_float; }
    bool labelFloats() const;
    bool isFocusedField() const;
    QRectF containerRect() const;
    QRect inputRect() const;
    QRectF floatedLabelRect() const;
    QRectF subtextRect() const;
    QColor borderColour() const;
    double borderWidth() const;   // 0 when no border shows in the current state
    QColor labelColour() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    bool event(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent*) override;

private:
    struct Metrics {
        double height;        // container height
        double inputTop;      // top of the input line
        double inputHeight;
        double start, end;    // input inset from the container's start and end
        double subtext;       // room under the container (0 when collapsed)
    };
    Metrics metrics() const;
    void relayout();
    void animateLabel();
    void syncEditor();

    InputDecoration m_decoration;
    QPointer<QWidget> m_editor;
    QString m_error;
    bool m_empty = true;
    bool m_hovered = false;
    double m_float = 0;
    QVariantAnimation* m_floatAnim;
    StyleOverride m_style;
};

} // namespace material
