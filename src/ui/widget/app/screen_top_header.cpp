/*
 * Lays out a screen's title at the leading edge and, except on the mobile screen type, a
 * breadcrumb link at the trailing edge. The link is one focusable widget that draws its three
 * coloured parts as a single text layout and goes to the dashboard on a click or key press. Its
 * size hint and its painting share layOut, so they agree on the width. The header listens for
 * theme changes on behalf of both: restyle updates the title and has the link measured again.
 */
#include "ui/widget/app/screen_top_header.h"

#include "core/service_locator.h"
#include "router/app_router.h"

#include <material/focus_ring.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>
#include <optional>

namespace ostrivane {

namespace {

// Gives a usable theme even when none is in scope. The default one is built once and shared, and
// the returned pointer keeps its theme alive while the caller uses it.
std::shared_ptr<const material::Theme> themeOf(const QWidget* w)
{
    auto theme = material::ThemeScope::themeFor(w);
    static const auto fallback = std::make_shared<const material::Theme>();
    return theme ? theme : fallback;
}

// These two strings make up both the painted text and the accessible name, so a change here
// reaches both.
const char* const kDashboard = "Dashboard";
const char* const kSeparator = "  > ";

QFont separatorFont(const material::Theme& t)
{
    QFont f = t.textTheme.bodyLarge.font;
    f.setPixelSize(16);
    return f;
}

} // namespace

// "Dashboard" (primary) + "  > " (secondary, 16 px) + the title, as one link.
class ScreenTopHeaderBreadcrumb : public QWidget {
    Q_OBJECT
public:
    explicit ScreenTopHeaderBreadcrumb(const QString& title, QWidget* parent) : QWidget(parent), m_title(title)
    {
        // Before anything asks for the accessible interface (setting the name does).
        static const bool installed = [] {
            // The static guard installs the factory once, however many breadcrumbs are made. It
            // matches the class name with its namespace, so renaming either must be repeated here,
            // or assistive tools no longer get the link role. Null for other classes leaves them
            // to Qt's other factories.
            QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (className == QLatin1String("ostrivane::ScreenTopHeaderBreadcrumb") && object
                    && object->isWidgetType())
                    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Link);
                return nullptr;
            });
            return true;
        }();
        Q_UNUSED(installed);
        setObjectName(QStringLiteral("screenTopHeaderBreadcrumb"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(QString::fromLatin1(kDashboard) + QString::fromLatin1(kSeparator) + title);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override
    {
        // Measured on the very layout that is painted: whole-pixel advances summed part by part
        // can fall short of it, and the line would then break before the title.
        const auto t = themeOf(this);
        QTextLayout layout;
        const QTextLine line = layOut(layout, *t);
        // The 4 extra pixels are 2 on each side, which paintEvent takes off again. A natural width
        // of 180.3 gives 181 + 4 = 185, and painting then has 181 for the line, enough for the
        // whole text.
        return {int(std::ceil(line.naturalTextWidth())) + 4, int(std::ceil(line.height())) + 4};
    }

    void activate()
    {
        // The shell's current page gives way to the e-commerce dashboard.
        serviceLocator().get<AppRouter>().popAndPush(EcommerceDashboardRoute());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto t = themeOf(this);
        QPainter p(this);
        QTextLayout layout;
        const QTextLine line = layOut(layout, *t, width() - 4);
        // Starts 2 px in, half of the 4 taken off the width, and centres the line vertically.
        layout.draw(&p, QPointF(2, (height() - line.height()) / 2));
        if (hasFocus() && m_keyboardFocus) {
            QPainterPath ring;
            ring.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
            material::focusring::paint(&p, ring, *t);
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Acts on release and inside the widget, so a press can still be cancelled by dragging
        // away before letting go.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            activate();
    }
    // Accepting stops the press from going on to the parent widgets, as QWidget's default handler
    // would let it.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
            activate();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        // Strong focus also accepts clicks, but the ring is meant for keyboard users. Focus gained
        // by a click or by the window becoming active again therefore draws no ring.
        m_keyboardFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
        update();
        QWidget::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        m_keyboardFocus = false;
        update();
        QWidget::focusOutEvent(e);
    }

private:
    // One paragraph with three formats, so the bidirectional order is the text's own (an
    // English breadcrumb stays "Dashboard  > title" in a right-to-left layout). Never wrapped:
    // squeezed below its width the line is cut at the edge rather than losing the title.
    // Without a width the line is only measured.
    QTextLine layOut(QTextLayout& layout, const material::Theme& t, std::optional<qreal> lineWidth = {}) const
    {
        const QString dashboard = QString::fromLatin1(kDashboard), separator = QString::fromLatin1(kSeparator);
        layout.setText(dashboard + separator + m_title);
        layout.setFont(t.textTheme.bodyLarge.font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(layoutDirection());
        option.setAlignment(layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        layout.setTextOption(option);
        QTextCharFormat primary, secondary, plain;
        primary.setForeground(t.color(material::Role::primary));
        secondary.setForeground(t.color(material::Role::secondary));
        secondary.setFont(separatorFont(t));
        plain.setForeground(t.textTheme.bodyLarge.colour);
        // The ranges are a start and a length in the joined string: "Dashboard" covers 0 to 8, the
        // separator 9 to 12, and the title starts at 13. Taking them from the string sizes keeps
        // them right if a part changes.
        layout.setFormats({{0, int(dashboard.size()), primary},
                           {int(dashboard.size()), int(separator.size()), secondary},
                           {int(dashboard.size() + separator.size()), int(m_title.size()), plain}});
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (lineWidth)
            line.setLineWidth(*lineWidth);
        layout.endLayout();
        // The line refers to data inside the layout, so the caller supplies the layout and must
        // keep it alive while it uses the line.
        return line;
    }

    QString m_title;
    bool m_keyboardFocus = false;
};

ScreenTopHeader::ScreenTopHeader(const QString& title, ScreenType screenType, QWidget* parent)
    : QWidget(parent), m_title(title), m_screenType(screenType)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(title, this);
    m_titleLabel->setObjectName(QStringLiteral("screenTopHeaderTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(m_titleLabel);
    // The stretch takes up the free space, so a breadcrumb added after it ends up at the far edge.
    layout->addStretch(1);
    material::ThemeSubscriber::attach(this, [this] { restyle(); });
    // Needs the layout and its stretch in place, because it may append the breadcrumb. The restyle
    // after it then sees the header complete.
    setScreenType(screenType);
    restyle();
}

void ScreenTopHeader::setScreenType(ScreenType type)
{
    m_screenType = type;
    const bool wanted = type != ScreenType::mobile;
    // Creates or deletes the link just when the need for it changes; moving between two types that
    // are both not mobile keeps the existing widget and its focus.
    if (wanted && !m_breadcrumb) {
        m_breadcrumb = new ScreenTopHeaderBreadcrumb(m_title, this);
        layout()->addWidget(m_breadcrumb);
    } else if (!wanted && m_breadcrumb) {
        delete m_breadcrumb;
        // Has to be cleared, since restyle and later calls test this pointer to tell whether the
        // link exists.
        m_breadcrumb = nullptr;
    }
}

void ScreenTopHeader::restyle()
{
    const auto t = themeOf(this);
    m_titleLabel->setFont(t->textTheme.bodyLarge.font);
    // Starts from the label's own palette so that just the text colour changes.
    QPalette pal = m_titleLabel->palette();
    pal.setColor(QPalette::WindowText, t->textTheme.bodyLarge.colour);
    m_titleLabel->setPalette(pal);
    // The link reads its colours and fonts from the theme when it paints, but the layout has to be
    // told that a new font may change its size hint.
    if (m_breadcrumb)
        m_breadcrumb->updateGeometry();
}

} // namespace ostrivane

#include "screen_top_header.moc"
