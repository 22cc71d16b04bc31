#pragma once

// The page title row: the title at the start and, on tablet and desktop, the breadcrumb
// "Dashboard  > <title>" at the end. The breadcrumb is a link to the e-commerce dashboard
// (pointer, Enter or Space); the side menu's highlight does not move.

#include "core/screen_type.h"

#include <QWidget>

class QLabel;

namespace ostrivane {

class ScreenTopHeader : public QWidget {
    Q_OBJECT
public:
    explicit ScreenTopHeader(const QString& title, ScreenType screenType, QWidget* parent = nullptr);

    QString title() const { return m_title; }
    ScreenType screenType() const { return m_screenType; }
    void setScreenType(ScreenType type);
    // The breadcrumb; null on mobile.
    QWidget* breadcrumb() const { return m_breadcrumb; }

private:
    void restyle();

    QString m_title;
    ScreenType m_screenType;
    QLabel* m_titleLabel = nullptr;
    QWidget* m_breadcrumb = nullptr;
};

} // namespace ostrivane
