#pragma once

// Dialog: the raised surface of a dialog (DialogTheme: colour, M3 tint, radius, elevation),
// opened in-window on the nearest overlay host over a dimming barrier. A dialog closes with a
// result through done(); a tap on the barrier or Escape closes it with no result. Outside a
// host (an inert inline copy in a page) done() does nothing.
//
// AlertDialog: a dialog with a title, a message and a row of text actions at the end; each
// action closes it with its own result.
//
//     auto* d = new material::AlertDialog("Allow location services", "Let us help ...");
//     d->addAction("Cancel", false);
//     d->addAction("Allow", true);
//     material::Dialog::open(button, d, [](const QVariant& allowed) { ... });

#include <material/theme.h>

#include <QList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace material {

class Dialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int minWidth = 280;
    static constexpr int maxWidth = 560;

    explicit Dialog(QWidget* parent = nullptr);

    // Opens `dialog` on the overlay host above `anchor` (its page closes it too); `onClosed`
    // gets the result. False (with a warning, the dialog deleted) when there is no host.
    static bool open(QWidget* anchor, Dialog* dialog, std::function<void(const QVariant&)> onClosed = {});

    // Closes the dialog with `result` (nothing when it is not open on a host).
    void done(const QVariant& result);
    bool isOpen() const;

    // A fixed look: a copy of the theme's struct with a few changes, made at every paint.
    using StyleOverride = std::function<DialogTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    DialogTheme effectiveStyle() const;

    // The area inside the shadow's margin and the dialog's padding, for subclasses' content.
    QVBoxLayout* body() const { return m_body; }

    QSize sizeHint() const override;

signals:
    void finished(const QVariant& result);

protected:
    void paintEvent(QPaintEvent*) override;
    virtual void restyle();
    // The look of the surface: the dialog theme (or the override); pickers use their own.
    virtual DialogTheme surfaceStyle() const { return effectiveStyle(); }
    int shadowMargin() const;
    // The width of the surface (without the shadow's margin) the dialog prefers.
    virtual int preferredWidth() const { return minWidth; }

private:
    QVBoxLayout* m_body;
    StyleOverride m_override;
};

class AlertDialog : public Dialog {
    Q_OBJECT
public:
    AlertDialog(const QString& title, const QString& content, QWidget* parent = nullptr);

    QString title() const;
    QString content() const;
    QAbstractButton* addAction(const QString& label, const QVariant& result = {});
    QList<QAbstractButton*> actions() const { return m_actions; }

protected:
    void restyle() override;
    int preferredWidth() const override;

private:
    QLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
    QHBoxLayout* m_actionRow = nullptr;
    QList<QAbstractButton*> m_actions;
};

} // namespace material
