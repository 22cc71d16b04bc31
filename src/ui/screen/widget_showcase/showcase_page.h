#pragma once

// ShowcasePage: the frame of the component showcase pages. A vertically scrolling list padded
// on every side by the page padding (from the window's width, followed through an event filter
// on the window), holding the page title row, a gap of the same padding, and the page's content.
// The screen type comes from the page's own width (the shell's content area), re-chosen on
// every resize. A page hands its content over once and hears of screen-type and padding changes
// through the two virtual hooks.
//
// ShowcaseCardBody: the body of a showcase card: 40 above and below and the page padding at
// both sides, re-padded when the page padding changes.

#include "core/screen_type.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace ostrivane {

class HeaderCard;
class ScreenTopHeader;

class ShowcasePage : public QWidget {
    Q_OBJECT
public:
    explicit ShowcasePage(const QString& title, QWidget* parent = nullptr);
    ~ShowcasePage() override;

    QString title() const { return m_title; }
    ScreenType screenType() const { return m_screenType; }
    double pagePadding() const { return m_padding; }
    QScrollArea* scrollArea() const { return m_scroll; }
    ScreenTopHeader* topHeader() const { return m_header; }
    QWidget* content() const { return m_content; }

    // A HeaderCard titled `title` around `body`, elevation and margin as given.
    static HeaderCard* card(const QString& title, QWidget* body, double elevation, const QMargins& margin);
    // The raised card of the pages with several cards: elevation 4, 16 at start, end and bottom.
    static HeaderCard* raisedCard(const QString& title, QWidget* body);

signals:
    void screenTypeChanged(ostrivane::ScreenType type);
    void pagePaddingChanged(double padding);

protected:
    // Puts `content` under the title row (once).
    void setContent(QWidget* content);
    virtual void onScreenTypeChanged(ScreenType) {}
    virtual void onPagePaddingChanged(double) {}

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow();
    void updatePadding();

    QString m_title;
    ScreenType m_screenType = ScreenType::desktop;
    double m_padding = 12;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    ScreenTopHeader* m_header = nullptr;
    QWidget* m_content = nullptr;
    QPointer<QWidget> m_window;
};

class ShowcaseCardBody : public QWidget {
    Q_OBJECT
public:
    // Follows `page`'s padding; the layout is a column unless a row is asked for.
    explicit ShowcaseCardBody(ShowcasePage* page, Qt::Alignment alignment = {}, QWidget* parent = nullptr);
    QVBoxLayout* column() const { return m_column; }
    void addWidget(QWidget* widget, Qt::Alignment alignment = {});
    void addSpacing(int size);

    static constexpr int verticalPadding = 40;

private:
    QVBoxLayout* m_column;
};

} // namespace ostrivane
