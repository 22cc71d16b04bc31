#pragma once

// A demonstration search field: the Material search bar with the hint "Search using
// SearchBar", a voice-search toggle, and a view that always lists "item 0" to "item 6",
// whatever is typed. Picking one puts its text into the bar; nothing leaves the widget.

#include <QWidget>

namespace material {
class IconButton;
class SearchBar;
}

namespace ostrivane {

class SearchWidget : public QWidget {
    Q_OBJECT
public:
    explicit SearchWidget(QWidget* parent = nullptr);

    material::SearchBar* bar() const { return m_bar; }
    material::IconButton* micButton() const { return m_mic; }
    bool micSelected() const { return m_micSelected; }

private:
    material::SearchBar* m_bar;
    material::IconButton* m_mic;
    bool m_micSelected = false;
};

} // namespace ostrivane
