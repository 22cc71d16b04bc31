#pragma once

// A small count label ("3", "+99") or dot on the top end corner of an icon, painted from
// `BadgeTheme`. Bars and tabs that paint their own icons call Badge::paint; the widget shows
// one icon with its badge.

#include <material/theme.h>

#include <QWidget>

#include <functional>

namespace material {

class Badge : public QWidget {
    Q_OBJECT
public:
    using StyleOverride = std::function<BadgeTheme(const Theme&)>;

    // `label` empty: a small dot without text.
    explicit Badge(const QString& iconName = {}, const QString& label = {}, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    QString label() const { return m_label; }
    void setIconName(const QString& name);
    QString iconName() const { return m_icon; }
    void setIconSize(int size);
    void setStyleOverride(StyleOverride style);
    BadgeTheme resolvedStyle() const;

    // The badge's rectangle for an icon at `iconRect`, in the same coordinates.
    static QRectF badgeRect(const QRectF& iconRect, const QString& label, const BadgeTheme& style,
                            Qt::LayoutDirection direction);
    // Paints the badge of an icon at `iconRect` (not the icon).
    static void paint(QPainter* painter, const QRectF& iconRect, const QString& label, const BadgeTheme& style,
                      Qt::LayoutDirection direction);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRectF iconRect() const;

    QString m_icon;
    QString m_label;
    int m_iconSize = 24;
    StyleOverride m_style;
};

} // namespace material
