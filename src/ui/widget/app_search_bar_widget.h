#pragma once

// AppSearchBar: the app bar's page search. It finds menu destinations by their member name
// (every MainMenuType member whose lower-cased name holds the lower-cased text, in declaration
// order), shows them in capital case with "/name" under each, and carries the chosen one out
// through a main menu controller of its own, exactly as the side menu would. The hint and the
// voice toggle's tooltip are looked up by key and re-read on a language change.

#include <material/components/search_bar.h>

#include <QWidget>

namespace material {
class IconButton;
}

namespace ostrivane {

class MainMenuController;

class AppSearchBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 70;
    static constexpr int kPadding = 16;

    explicit AppSearchBar(QWidget* parent = nullptr);

    material::SearchBar* bar() const { return m_bar; }
    material::IconButton* voiceToggle() const { return m_voice; }
    bool micSelected() const { return m_micSelected; }

    // The rows for `query`: the matching members, or one inert "no results" line.
    static QList<material::SearchSuggestion> results(const QString& query);

protected:
    bool event(QEvent* event) override;

private:
    void applyTheme();
    void retranslate();
    void choose(const material::SearchSuggestion& suggestion);

    material::SearchBar* m_bar;
    material::IconButton* m_voice;
    MainMenuController* m_menuController = nullptr;
    bool m_micSelected = false;
};

} // namespace ostrivane
