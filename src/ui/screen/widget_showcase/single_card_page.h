#pragma once

// The showcase pages with one card: the card carries the page's title (elevation 2, no
// margin) around a horizontally centred column.

#include "ui/screen/widget_showcase/showcase_page.h"

namespace ostrivane {

class HeaderCard;

class SingleCardPage : public ShowcasePage {
    Q_OBJECT
public:
    explicit SingleCardPage(const QString& title, QWidget* parent = nullptr);
    HeaderCard* card() const { return m_card; }
    ShowcaseCardBody* cardBody() const { return m_body; }

protected:
    // Adds the card (call once the body is filled).
    void finish();
    // Previews fill the width and centre their own content; `alignment` for the rest.
    void add(QWidget* widget, Qt::Alignment alignment = {});
    void addGap(int size);

private:
    ShowcaseCardBody* m_body;
    HeaderCard* m_card = nullptr;
};

} // namespace ostrivane
