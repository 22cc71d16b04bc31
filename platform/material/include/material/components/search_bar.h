#pragma once

// SearchBar and SearchView: the Material 3 search field and the view of suggestions it opens.
// The bar (SearchBarTheme: fill, radius, elevation, height, hint and text colours) holds a
// leading icon, a frameless plain-text line edit with a hint, and trailing widgets (icon
// buttons). A tap on the bar, or typing in it, opens the view (SearchViewTheme) docked over the
// bar: a header with the same query, a divider and the suggestion rows (title and subtitle,
// ListTile). The rows come from a provider called with the query at every change; inert rows
// (a "no results" line) take no tap. Picking a row closes the view and puts the row's fill
// text (its title unless given) into the bar. Escape or a tap outside closes the view.

#include <material/theme.h>

#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace material {

namespace detail {
class ShadowCaster;
}
class IconButton;
class ListTile;

struct SearchSuggestion {
    QString title;
    QString subtitle;
    QString fillText;      // put into the bar when picked; empty: the title
    bool inert = false;    // shown, but takes no tap
    QVariant value;
};

class SearchBar;

class SearchView : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxRows = 8;  // rows shown before the list scrolls

    explicit SearchView(SearchBar* bar);

    QLineEdit* lineEdit() const { return m_edit; }
    void setSuggestions(const QList<SearchSuggestion>& suggestions);
    const QList<SearchSuggestion>& suggestions() const { return m_suggestions; }
    QList<ListTile*> rows() const { return m_rows; }
    void pick(int index);

signals:
    void picked(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    friend class SearchBar;
    int shadowMargin() const;
    void arrange();

    SearchBar* m_bar;
    QLineEdit* m_edit;
    IconButton* m_back;
    QScrollArea* m_scroll;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    QList<SearchSuggestion> m_suggestions;
    QList<ListTile*> m_rows;
};

class SearchBar : public QWidget {
    Q_OBJECT
public:
    using Provider = std::function<QList<SearchSuggestion>(const QString& query)>;
    // A fixed look (another elevation, say) for the bar; the view keeps SearchViewTheme.
    using StyleOverride = std::function<SearchBarTheme(const Theme&)>;
    static constexpr double horizontalPadding = 16;

    explicit SearchBar(QWidget* parent = nullptr);

    void setHintText(const QString& hint);
    QString hintText() const;
    void setLeadingIcon(const QString& name);
    QString leadingIcon() const { return m_leading; }
    // The bar lays trailing widgets out after the text, in order, and owns them.
    void addTrailingWidget(QWidget* widget);

    QString text() const;
    void setText(const QString& text);  // does not open the view
    QLineEdit* lineEdit() const { return m_edit; }

    void setSuggestionProvider(Provider provider);
    SearchView* view() const { return m_view; }
    void openView();
    void closeView();
    bool isViewOpen() const;

    void setStyleOverride(StyleOverride style);
    SearchBarTheme resolvedStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void suggestionChosen(const material::SearchSuggestion& suggestion);
    void viewOpened();
    void viewClosed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent*) override;

private:
    friend class SearchView;
    void refresh(const QString& query);
    void restyle();
    double barHeight() const;

    QString m_leading = QStringLiteral("search");
    QLineEdit* m_edit;
    QHBoxLayout* m_trailing;
    SearchView* m_view;
    Provider m_provider;
    StyleOverride m_style;
    detail::ShadowCaster* m_shadow;
};

} // namespace material
