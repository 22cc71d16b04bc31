#pragma once

// The catalogue's search bar: a bar with a hint, a search icon and a voice-search toggle that
// opens a view of seven suggestions; picking one puts it into the bar. The preview runs under
// a copy of the theme whose input decoration has no border and no fill.

#include <QWidget>

namespace material {
class IconButton;
class SearchBar;
}

namespace ostrivane {

class SearchBarShowcase : public QWidget {
    Q_OBJECT
public:
    explicit SearchBarShowcase(bool showExplanation = true, QWidget* parent = nullptr);
    material::SearchBar* searchBar() const { return m_bar; }
    material::IconButton* voiceButton() const { return m_voice; }
    bool micSelected() const { return m_micSelected; }

protected:
    bool event(QEvent* e) override;

private:
    void applyTheme();

    material::SearchBar* m_bar;
    material::IconButton* m_voice;
    bool m_micSelected = false;
};

} // namespace ostrivane
