/*
 * A search bar that, once used, opens a popup over itself with a second field and a list of
 * suggestions. A press, Enter, Down or typed text in the bar leads to openView(), which copies the
 * text across, asks the provider for rows, then sizes, shows and focuses the popup. Typing there
 * writes back to the bar and refreshes the rows, and pick() puts a suggestion in both fields and
 * closes the view. The fields are kept equal with setText(), which emits no textEdited, so they do
 * not trigger each other.
 */
#include "material/components/search_bar.h"

#include "component_support.h"
#include "material/components/icon_button.h"
#include "material/components/list_tile.h"
#include "material/elevation_painter.h"
#include "material/material_icons.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"
#include "surface_shadow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

constexpr double kIcon = 24;
constexpr double kIconGap = 16;
constexpr int kBottomPad = 8;

// Serves the bar's field and the popup's. A text colour that is invalid or fully transparent falls
// back to onSurface, while the hint falls back just when invalid. The base is transparent so that
// the surface painted behind the field shows through; the disabled palette group is untouched.
void styleEdit(QLineEdit* edit, const Theme& t, const SearchBarTheme& s)
{
    QPalette pal = edit->palette();
    const QColor text = s.text.isValid() && s.text.alpha() > 0 ? s.text : t.color(Role::onSurface);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Text, text);
        pal.setColor(group, QPalette::PlaceholderText, s.hint.isValid() ? s.hint : t.color(Role::onSurfaceVariant));
        pal.setColor(group, QPalette::Highlight, t.textSelection.selection);
        pal.setColor(group, QPalette::HighlightedText, text);
        pal.setColor(group, QPalette::Base, Qt::transparent);
    }
    edit->setPalette(pal);
    edit->setFont(detail::fontOf(s.inputStyle));
}

} // namespace

// ---- SearchView ----

SearchView::SearchView(SearchBar* bar)
    : QWidget(bar, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), m_bar(bar),
      m_edit(new QLineEdit), m_back(new IconButton(QStringLiteral("arrow_back"))), m_scroll(new QScrollArea),
      m_list(new QWidget), m_listLayout(new QVBoxLayout(m_list))
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAccessibleName(QStringLiteral("Search suggestions"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    auto* header = new QWidget;
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(4, 0, int(SearchBar::horizontalPadding), 0);
    h->setSpacing(4);
    m_back->setAccessibleName(QStringLiteral("Back"));
    h->addWidget(m_back);
    m_edit->setFrame(false);
    h->addWidget(m_edit, 1);
    // arrange() and paintEvent() look up the header and the divider by their object names.
    header->setObjectName(QStringLiteral("searchViewHeader"));
    outer->addWidget(header);
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("searchViewDivider"));
    line->setFixedHeight(1);
    outer->addWidget(line);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    // Rows are inserted ahead of this stretch, which keeps a short list at the top.
    m_listLayout->addStretch(1);
    m_scroll->setWidget(m_list);
    m_list->setAutoFillBackground(false);  // setWidget() turned it on; the view's surface shows through
    outer->addWidget(m_scroll, 1);
    outer->addSpacing(kBottomPad);
    connect(m_back, &QAbstractButton::clicked, this, &QWidget::hide);
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& q) {
        m_bar->m_edit->setText(q);
        m_bar->refresh(q);
    });
    // Enter takes the first suggestion that is not inert; with none, nothing happens and the view
    // stays open.
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        for (int i = 0; i < m_suggestions.size(); ++i)
            if (!m_suggestions.at(i).inert) {
                pick(i);
                return;
            }
    });
    ThemeSubscriber::attach(this, [this] {
        styleEdit(m_edit, *detail::themeOf(this), m_bar->resolvedStyle());
        if (isVisible())
            arrange();
    });
    // The bar is still being constructed here and its m_view is not set yet; resolvedStyle() needs
    // just the theme and m_style.
    styleEdit(m_edit, *detail::themeOf(bar), bar->resolvedStyle());
}

int SearchView::shadowMargin() const
{
    const auto t = detail::themeOf(this);
    // Rounded up to whole pixels and held between 0 and 16: an extent of 6.2 gives 7, one of 30
    // gives 16.
    return int(std::clamp(std::ceil(ElevationPainter::shadowExtent(t->searchView.elevation)), 0.0, 16.0));
}

void SearchView::setSuggestions(const QList<SearchSuggestion>& suggestions)
{
    m_suggestions = suggestions;
    // Deleting a row also takes it out of the layout, so the new rows can start at index 0 again
    // with the stretch last.
    qDeleteAll(m_rows);
    m_rows.clear();
    for (int i = 0; i < suggestions.size(); ++i) {
        const SearchSuggestion& s = suggestions.at(i);
        auto* row = new ListTile(s.title, s.subtitle);
        row->setInteractive(!s.inert);
        if (!s.inert)
            connect(row, &ListTile::clicked, this, [this, i] { pick(i); });
        m_listLayout->insertWidget(i, row);
        m_rows.append(row);
    }
    if (isVisible())
        arrange();
}

void SearchView::pick(int index)
{
    if (index < 0 || index >= m_suggestions.size() || m_suggestions.at(index).inert)
        return;
    // A copy, because the signals that follow run other code, which may replace m_suggestions
    // while s is still in use.
    const SearchSuggestion s = m_suggestions.at(index);
    m_bar->setText(s.fillText.isEmpty() ? s.title : s.fillText);
    // An open view emits viewClosed from within this call, so that signal comes before picked and
    // suggestionChosen.
    hide();
    emit picked(index);
    emit m_bar->suggestionChosen(s);
}

// Docked over the bar, as wide as it, as tall as its rows (up to maxRows and the screen).
void SearchView::arrange()
{
    const auto t = detail::themeOf(this);
    const int m = shadowMargin();
    layout()->setContentsMargins(m, m, m, m);
    auto* header = findChild<QWidget*>(QStringLiteral("searchViewHeader"));
    header->setFixedHeight(int(std::max(t->searchView.headerHeight, t->searchBar.height)));
    int rowsH = 0;
    const int w = m_bar->width();
    for (int i = 0; i < m_rows.size() && i < maxRows; ++i)
        rowsH += m_rows.at(i)->heightForWidth(w);
    // Header, divider, rows and bottom space: a header of 56 and three rows of 48 give 56 + 1 +
    // 144 + 8 = 209. The shadow margin is added after the cap of two thirds of the screen.
    int total = header->height() + 1 + rowsH + kBottomPad;
    if (const QScreen* screen = m_bar->screen())
        total = std::min(total, screen->availableGeometry().height() * 2 / 3);
    m_scroll->setVerticalScrollBarPolicy(int(m_rows.size()) > maxRows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFixedSize(w + 2 * m, total + 2 * m);
    // Global coordinates, as a popup is a window; stepping back by the margin puts the surface,
    // not the shadow, on the bar's corner.
    move(m_bar->mapToGlobal(QPoint(0, 0)) - QPoint(m, m));
}

void SearchView::paintEvent(QPaintEvent*)
{
    const auto t = detail::themeOf(this);
    const SearchViewTheme& s = t->searchView;
    const int m = shadowMargin();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ElevationPainter::Container c;
    c.rect = QRectF(rect()).adjusted(m, m, -m, -m);
    c.radius = s.radius;
    c.elevation = s.elevation;
    c.surface = s.background;
    c.tint = t->useMaterial3 ? s.surfaceTint : QColor();
    c.shadow = t->color(Role::shadow);
    c.generation = ThemeScope::generationFor(this);
    ElevationPainter::paint(&p, c);
    // The divider widget just holds the place in the layout; its line is drawn here, in the view's
    // coordinates.
    if (auto* line = findChild<QWidget*>(QStringLiteral("searchViewDivider")))
        p.fillRect(line->geometry(), s.divider.isValid() ? s.divider : t->color(Role::outlineVariant));
}

void SearchView::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    if (e->key() == Qt::Key_Down) {
        focusNextChild();
        return;
    }
    if (e->key() == Qt::Key_Up) {
        focusPreviousChild();
        return;
    }
    QWidget::keyPressEvent(e);
}

void SearchView::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // The back button, Escape, pick() and a press outside the popup all close the view by hiding
    // it, so the signal has one source.
    emit m_bar->viewClosed();
    m_bar->update();
}

// ---- SearchBar ----

SearchBar::SearchBar(QWidget* parent) : QWidget(parent), m_edit(new QLineEdit), m_trailing(new QHBoxLayout)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Search"));
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    m_edit->setFrame(false);
    m_edit->installEventFilter(this);
    row->addWidget(m_edit, 1);
    m_trailing->setSpacing(0);
    m_trailing->setContentsMargins(0, 0, 0, 0);
    row->addLayout(m_trailing);
    setFocusProxy(m_edit);
    m_view = new SearchView(this);
    connect(m_edit, &QLineEdit::textEdited, this, [this] { openView(); });
    m_shadow = new detail::ShadowCaster(this, [this] {
        const SearchBarTheme s = resolvedStyle();
        // The radius is capped at half the height, which turns a large value into round ends;
        // paintEvent() uses the same cap so that shadow and surface match.
        return detail::ShadowCaster::Shape{QRectF(rect()), std::min(s.radius, height() / 2.0), s.elevation, s.shadow};
    });
    ThemeSubscriber::attach(this, [this] {
        restyle();
        m_shadow->refresh();
    });
    restyle();
}

SearchBarTheme SearchBar::resolvedStyle() const
{
    const auto t = detail::themeOf(this);
    return m_style ? m_style(*t) : t->searchBar;
}

void SearchBar::setStyleOverride(StyleOverride style)
{
    m_style = std::move(style);
    restyle();
    m_shadow->refresh();
    update();
}

void SearchBar::restyle()
{
    const auto t = detail::themeOf(this);
    styleEdit(m_edit, *t, resolvedStyle());
    // A leading icon adds 24 + 16 = 40 to the start margin, which keeps the text clear of it.
    const int start = int(horizontalPadding + (m_leading.isEmpty() ? 0 : kIcon + kIconGap));
    // Trailing icon buttons bring their own padding round the icon.
    const int end = m_trailing->count() > 0 ? int(horizontalPadding / 2) : int(horizontalPadding);
    // Contents margins are left and right, not start and end, so they are swapped by hand for
    // right-to-left.
    layout()->setContentsMargins(isRightToLeft() ? end : start, 0, isRightToLeft() ? start : end, 0);
}

void SearchBar::setHintText(const QString& hint)
{
    m_edit->setPlaceholderText(hint);
    m_edit->setAccessibleName(hint);
}

QString SearchBar::hintText() const
{
    return m_edit->placeholderText();
}

void SearchBar::setLeadingIcon(const QString& name)
{
    m_leading = name;
    restyle();
    update();
}

void SearchBar::addTrailingWidget(QWidget* widget)
{
    m_trailing->addWidget(widget);
    restyle();
}

QString SearchBar::text() const
{
    return m_edit->text();
}

void SearchBar::setText(const QString& text)
{
    m_edit->setText(text);  // setText is not an edit, so the view stays as it is
    m_view->m_edit->setText(text);
}

void SearchBar::setSuggestionProvider(Provider provider)
{
    m_provider = std::move(provider);
}

void SearchBar::refresh(const QString& query)
{
    // Without a provider the list is empty, which clears the old rows.
    m_view->setSuggestions(m_provider ? m_provider(query) : QList<SearchSuggestion>{});
}

bool SearchBar::isViewOpen() const
{
    return m_view->isVisible();
}

void SearchBar::openView()
{
    if (!isEnabled())
        return;
    const QString q = m_edit->text();
    m_view->m_edit->setText(q);
    m_view->m_edit->setPlaceholderText(m_edit->placeholderText());
    m_view->m_edit->setAccessibleName(m_edit->accessibleName());
    // Qt does not pass the layout direction on to child windows.
    m_view->setLayoutDirection(layoutDirection());
    // Before arrange(), which takes the height from the rows.
    refresh(q);
    // Read before show(), so a call while the view is open refreshes it without a second
    // viewOpened.
    const bool wasOpen = m_view->isVisible();
    m_view->arrange();
    m_view->show();
    m_view->activateWindow();
    m_view->m_edit->setFocus(Qt::PopupFocusReason);
    m_view->m_edit->setCursorPosition(int(q.size()));
    if (!wasOpen)
        emit viewOpened();
}

void SearchBar::closeView()
{
    m_view->hide();
}

double SearchBar::barHeight() const
{
    const auto t = detail::themeOf(this);
    // Density may shrink the bar, but not below the tap target: 56 with -12 gives 44, and a target
    // of 48 wins.
    return std::max(resolvedStyle().height + detail::densityV(*t), detail::tapTarget(*t));
}

QSize SearchBar::sizeHint() const
{
    return QSize(360, int(std::ceil(barHeight())));
}

QSize SearchBar::minimumSizeHint() const
{
    return QSize(int(horizontalPadding * 2 + kIcon + kIconGap + 48), int(std::ceil(barHeight())));
}

void SearchBar::paintEvent(QPaintEvent*)
{
    const auto t = detail::themeOf(this);
    const SearchBarTheme s = resolvedStyle();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ElevationPainter::Container c;
    c.rect = QRectF(rect());
    c.radius = std::min(s.radius, height() / 2.0);
    c.elevation = s.elevation;
    c.surface = s.background;
    c.tint = t->useMaterial3 ? s.surfaceTint : QColor();
    // With the shadow cast on the parent, drawing it here too would double it.
    c.shadow = m_shadow->castsOnParent() ? QColor() : s.shadow;
    c.generation = ThemeScope::generationFor(this);
    ElevationPainter::paint(&p, c);
    if (!m_leading.isEmpty()) {
        const QRectF icon(horizontalPadding, (height() - kIcon) / 2, kIcon, kIcon);
        MaterialIcons::paint(&p, detail::visual(this, QRectF(rect()), icon), m_leading,
                             isEnabled() ? t->color(Role::onSurface) : detail::faded(t->color(Role::onSurface), 0.38));
    }
}

void SearchBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        openView();
    QWidget::mousePressEvent(e);
}

bool SearchBar::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_edit && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // Returning true keeps the press from the bar's field, as the focus now belongs to the
        // popup's field.
        openView();
        return true;
    }
    if (watched == m_edit && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Enter and Down open the view without an edit; other keys reach the field, and those that
        // change the text open it through textEdited.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            openView();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void SearchBar::resizeEvent(QResizeEvent*)
{
    m_shadow->refresh();
    if (m_view->isVisible())
        m_view->arrange();
}

} // namespace material
