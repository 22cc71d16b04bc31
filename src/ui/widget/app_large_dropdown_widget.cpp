/*
 * Builds the caller's anchor once and opens a fresh pop-up window beside it at each showing. The
 * toggle callback measures the anchor, then showPanel lets the panel builder make the content,
 * sizes the window to it and lines its box up with the anchor through place(). Closing ends in the
 * window's hide event, which emits shownChanged(false); the window then deletes itself and m_panel
 * falls back to null.
 */
#include "ui/widget/app_large_dropdown_widget.h"

#include <material/elevation_painter.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

constexpr double kBoxRadius = 8;
constexpr double kShadowElevation = 3; // a soft shadow, about 5 down with a blur of 10

// The pop-up window that carries the panel; it tells its owner when it closes.
class PanelWindow : public QWidget {
public:
    PanelWindow(QWidget* owner, std::function<void()> closed)
        : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), m_closed(std::move(closed))
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("dropDownPanel"));
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(AppLargeDropDownWidget::kPanelPadding, AppLargeDropDownWidget::kPanelPadding,
                              AppLargeDropDownWidget::kPanelPadding, AppLargeDropDownWidget::kPanelPadding);
        // The window keeps to its content's size hint, so the size that showPanel reads after
        // adjustSize is the one it is shown with.
        l->setSizeConstraint(QLayout::SetFixedSize);
    }

protected:
    // The boxes' shadows fall into the room around them.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The search stops at direct children, so a box wrapped in another widget gets no shadow
        // from here.
        for (const DropDownBox* box : findChildren<DropDownBox*>(Qt::FindDirectChildrenOnly))
            material::ElevationPainter::paintShadow(&p, QRectF(box->geometry()), kBoxRadius, kShadowElevation,
                                                    QColor(0, 0, 0, 26), material::ThemeScope::generationFor(this));
    }
    // The callback is taken out before it runs, so another hide of the same window does not report
    // the closing twice.
    void hideEvent(QHideEvent* e) override
    {
        QWidget::hideEvent(e);
        if (auto fn = std::exchange(m_closed, nullptr))
            fn();
    }

private:
    std::function<void()> m_closed;
};

} // namespace

AppLargeDropDownWidget::AppLargeDropDownWidget(AnchorBuilder anchor, PanelBuilder panel, MenuPosition position, QWidget* parent)
    : QWidget(parent), m_build(std::move(panel)), m_position(position)
{
    // The anchor builder must be set; an empty panel builder is accepted and makes showPanel do
    // nothing.
    m_anchor = anchor([this] { toggle(); });
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    if (m_anchor)
        l->addWidget(m_anchor);
}

AppLargeDropDownWidget::~AppLargeDropDownWidget()
{
    delete m_panel;
}

// A showPanel call that does not come through here reuses the width of the last toggle, or none
// before the first.
void AppLargeDropDownWidget::toggle()
{
    // The width the panel is built for is the anchor's at the moment of the tap.
    m_anchorWidth = m_anchor && m_anchor->width() > 0 ? std::optional<int>(m_anchor->width()) : std::nullopt;
    if (isShowing())
        hidePanel();
    else
        showPanel();
}

void AppLargeDropDownWidget::showPanel()
{
    if (isShowing() || !m_build)
        return;
    QPointer<AppLargeDropDownWidget> self(this);
    auto* window = new PanelWindow(this, [self] {
        if (self)
            emit self->shownChanged(false);
    });
    if (QWidget* content = m_build(m_anchorWidth))
        window->layout()->addWidget(content);
    // The size has to be settled before place() runs, because the end, centre and above positions
    // are worked out from it.
    window->adjustSize();
    const QWidget* a = m_anchor ? m_anchor : this;
    const QRect anchorRect(a->mapToGlobal(QPoint(0, 0)), a->size());
    // The panel's box (inside the shadow's room) is what lines up with the anchor.
    const QSize box = window->size() - QSize(2 * kPanelPadding, 2 * kPanelPadding);
    const QPoint at = place(m_position, anchorRect, box, layoutDirection(), kPanelGap);
    window->move(at - QPoint(kPanelPadding, kPanelPadding));
    // Set before the signal goes out, so that slots on shownChanged(true) already find the window
    // through panel() and isShowing().
    m_panel = window;
    window->show();
    emit shownChanged(true);
}

void AppLargeDropDownWidget::hidePanel()
{
    if (m_panel)
        m_panel->close();
}

// The index gives row and column. For an anchor at (100, 50) of 200 x 40, a panel of 300 x 120 and
// a gap of 16, bottomEnd is index 4: below, column 1, so x = 100 + 200 - 300 = 0 and y = 50 + 40 +
// 16 = 106. Right to left swaps start and end, which gives x = 100 instead; the centre column
// ignores the direction.
QPoint AppLargeDropDownWidget::place(MenuPosition position, const QRect& anchor, const QSize& panel,
                                     Qt::LayoutDirection direction, int gap)
{
    const int i = int(position);
    const bool below = i >= 3;
    const int column = i % 3; // 0 start, 1 end, 2 centre
    const bool rtl = direction == Qt::RightToLeft;
    int x = 0;
    if (column == 2)
        x = anchor.x() + (anchor.width() - panel.width()) / 2;
    else if ((column == 0) != rtl)
        x = anchor.x(); // left edges together
    else
        x = anchor.x() + anchor.width() - panel.width(); // right edges together
    const int y = below ? anchor.y() + anchor.height() + gap : anchor.y() - gap - panel.height();
    return QPoint(x, y);
}

DropDownBox::DropDownBox(int width, QWidget* parent) : QWidget(parent)
{
    setFixedWidth(width);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    material::ThemeSubscriber::attach(this);
}

// Without a theme nothing is painted. The corners outside the rounded shape stay clear, so the
// window's shadow shows there.
void DropDownBox::paintEvent(QPaintEvent*)
{
    const auto theme = material::ThemeScope::themeFor(this);
    if (!theme)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QPainterPath shape;
    shape.addRoundedRect(r, kBoxRadius, kBoxRadius);
    p.fillPath(shape, theme->card.colour);
}

} // namespace ostrivane
