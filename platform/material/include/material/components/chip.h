#pragma once

// A Material chip: a plain chip (optional avatar and delete button), an action chip, a filter
// chip, a choice chip or an input chip. Filter, choice and input chips are selectable (checkable)
// and show a check mark in place of their avatar while selected. It reads Theme::chip
// (ChipTheme); a fixed look is a derived copy from setStyleOverride(). A chip that handles long
// presses owns its drags (drag_marker.h), so drag-to-scroll leaves its press alone.

#include <material/theme.h>

#include <QAbstractButton>
#include <QPixmap>

#include <functional>
#include <optional>

class QTimer;

namespace material {

class InteractionTracker;

class Chip : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { chip, action, filter, choice, input };

    explicit Chip(Kind kind, const QString& label = {}, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    bool isSelectable() const { return m_kind == Kind::filter || m_kind == Kind::choice || m_kind == Kind::input; }

    // The avatar before the label: a Material icon by name, or a picture (drawn round).
    void setAvatarIcon(const QString& iconName);
    void setAvatarPixmap(const QPixmap& pixmap);
    bool hasAvatar() const { return !m_avatarIcon.isEmpty() || !m_avatarPixmap.isNull(); }

    // A delete button at the end; pressing it (or Delete/Backspace) emits deleteRequested().
    void setDeletable(bool deletable);
    bool isDeletable() const { return m_deletable; }

    // The check mark of a selected chip (on by default).
    void setShowCheckmark(bool show);

    // Long presses emit longPressed(); the chip then owns its drags.
    void setLongPressEnabled(bool enabled);
    bool isLongPressEnabled() const { return m_longPress != nullptr; }

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<ChipTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setChipTheme(std::optional<ChipTheme> style);
    ChipTheme chipTheme() const;

    QColor containerColour() const;
    QColor labelColour() const;
    QRectF containerRect() const;
    // Where the delete button sits (empty without one), in widget coordinates.
    QRectF deleteRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void deleteRequested();
    void longPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    bool showsCheck() const { return isSelectable() && isChecked() && m_showCheckmark; }
    double leadingWidth(const ChipTheme& t) const;

    Kind m_kind;
    QString m_avatarIcon;
    QPixmap m_avatarPixmap;
    bool m_deletable = false;
    bool m_showCheckmark = true;
    bool m_deletePressed = false;
    bool m_longPressFired = false;
    QTimer* m_longPress = nullptr;
    StyleOverride m_override;
    InteractionTracker* m_tracker;
};

} // namespace material
