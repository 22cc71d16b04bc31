#pragma once

// MaterialBanner: a prominent message at the top of a page with an optional leading icon and
// one or more text actions (one action stands at the end of the text's row; more go in a row
// below it). Shown inline, or queued at the top of a page through its PageMessenger. Reads
// BannerTheme; a fixed look is a derived copy of it (setStyleOverride), for example another
// elevation.

#include <material/theme.h>

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;

namespace material {

class MaterialBanner : public QWidget {
    Q_OBJECT
public:
    explicit MaterialBanner(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    // A Material icon name before the text; empty for none.
    void setLeadingIcon(const QString& icon);
    QString leadingIcon() const { return m_icon; }
    QAbstractButton* addAction(const QString& label, std::function<void()> onPressed = {});
    QList<QAbstractButton*> actions() const { return m_actions; }

    // A fixed look: a copy of the theme's struct with a few changes, made at every paint.
    using StyleOverride = std::function<BannerTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    BannerTheme effectiveStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    int shadowMargin() const;
    // Places the children for `width`; returns the container's height.
    int arrange(int width, bool apply) const;
    bool singleRow() const { return m_actions.size() <= 1; }

    QString m_icon;
    QLabel* m_label;
    QList<QAbstractButton*> m_actions;
    StyleOverride m_override;
};

} // namespace material
