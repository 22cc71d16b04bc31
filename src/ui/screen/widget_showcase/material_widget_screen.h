#pragma once

// The Material catalogue: every component preview in one long start-aligned column under 23
// headings, built at once, on the showcase frame without a card around it.

#include "ui/screen/widget_showcase/showcase_page.h"

#include <QStringList>

namespace ostrivane {

class ShowcaseMaterial : public QWidget {
    Q_OBJECT
public:
    explicit ShowcaseMaterial(QWidget* parent = nullptr);
    // The section headings in order.
    QStringList headings() const;

    static const QStringList& sectionTitles();
};

class MaterialWidgetScreen : public ShowcasePage {
    Q_OBJECT
public:
    explicit MaterialWidgetScreen(QWidget* parent = nullptr);
    ShowcaseMaterial* catalogue() const { return m_catalogue; }

private:
    ShowcaseMaterial* m_catalogue;
};

} // namespace ostrivane
