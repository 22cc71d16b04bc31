/*
 * Shows four carousels in one card, with item widgets that paint themselves from small constant
 * tables. Each hero item is added at once with its texts, and its picture is set later when the
 * loader answers. The body watches its top-level window, because both the hero's height and the
 * scale of its pictures follow the window's size and not the item's. Items share one rounded shape
 * for filling and clipping, so content wider than a narrowed item is cut at its edge.
 */
#include "ui/screen/widget_showcase/carousels_widget_screen.h"

#include "core/network_picture.h"
#include "ui/widget/header_card.h"

#include <material/components/carousel.h>
#include <material/material_icons.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <array>

namespace ostrivane {

namespace {

// Indexed by the value of ImageInfo, so the order must match the enum.
constexpr std::array<const char*, 6> kImageTitles = {"The Flow", "Through the Pane", "Iridescence",
                                                     "Sea Change", "Blue Symphony", "When It Rains"};

struct CardRow {
    const char* label;
    const char* icon; // by meaning: the font's code points differ from the published ones
    QRgb colour;
    QRgb background;
};
// Indexed by the value of CardInfo, so a row added or moved here needs the same change in the
// enum. The last row has an empty label, which DeviceCard paints as an icon alone.
constexpr std::array<CardRow, 8> kCards = {{
    {"Cameras", "videocam", 0xFF2354C7, 0xFFECEFFD},
    {"Lighting", "lightbulb", 0xFF806C2A, 0xFFFAEEDF},
    {"Climate", "thermostat", 0xFFA44D2A, 0xFFFAEDE7},
    {"Wifi", "wifi", 0xFF417345, 0xFFE5F4E0},
    {"Media", "tv", 0xFF2556C8, 0xFFECEFFD},
    {"Security", "security", 0xFF794C01, 0xFFFAEEDF},
    {"Safety", "health_and_safety", 0xFF2251C5, 0xFFECEFFD},
    {"", "more_horiz", 0xFF201D1C, 0xFFE3DFD8},
}};

// The length 18 is repeated in carouselSwatch's wrap-around and must change with it.
constexpr std::array<QRgb, 18> kSwatches = {0xFFF44336, 0xFFE91E63, 0xFF9C27B0, 0xFF673AB7, 0xFF3F51B5, 0xFF2196F3,
                                            0xFF03A9F4, 0xFF00BCD4, 0xFF009688, 0xFF4CAF50, 0xFF8BC34A, 0xFFCDDC39,
                                            0xFFFFEB3B, 0xFFFFC107, 0xFFFF9800, 0xFFFF5722, 0xFF795548, 0xFF607D8B};

QPainterPath itemShape(const QWidget* w)
{
    QPainterPath path;
    // The radius is capped at half the shorter side, since a carousel can squeeze an item very
    // narrow: at 20 pixels wide it is at most 10, giving fully round ends.
    const double r = std::min<double>(material::Carousel::itemRadius, std::min(w->width(), w->height()) / 2.0);
    path.addRoundedRect(QRectF(w->rect()), r, r);
    return path;
}

QFont fontOf(const material::TextStyle& style, bool bold = false)
{
    QFont f = style.font;
    // Theme sizes may be fractional, while a pixel size is a whole number and must be above zero.
    f.setPixelSize(std::max(1, int(std::lround(style.pixelSize))));
    if (bold)
        f.setWeight(QFont::Bold);
    return f;
}

// A swatch box of the strip.
class SwatchBox : public QWidget {
public:
    SwatchBox(QColor colour, QWidget* parent = nullptr) : QWidget(parent), m_colour(colour)
    {
        // Lets mouse presses and drags pass through to the widget beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QColor m_colour;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(itemShape(this), m_colour);
    }
};

// A device card: the icon in its colour above the bold label, on its background.
class DeviceCard : public QWidget {
public:
    DeviceCard(const CardRow& row, QWidget* parent = nullptr) : QWidget(parent), m_row(row)
    {
        setObjectName(QStringLiteral("deviceCard"));
        setAccessibleName(QString::fromLatin1(row.label));
        material::ThemeSubscriber::attach(this);
    }
    // A reference, not a copy: the row must outlive the card. The rows of kCards do, as they have
    // static storage.
    const CardRow& m_row;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto theme = material::ThemeScope::themeFor(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(itemShape(this), QColor::fromRgba(m_row.background));
        const QColor colour = QColor::fromRgba(m_row.colour);
        const QString label = QString::fromLatin1(m_row.label);
        const QFont font = fontOf(theme->textTheme.bodyMedium, true);
        // Icon and label are centred as one block. In a card 200 high with a text height of 20,
        // the icon starts at 74 and the label at 106; without a label the icon starts at 84, the
        // exact middle.
        const double textHeight = label.isEmpty() ? 0 : QFontMetricsF(font).height();
        const double top = (height() - 32 - textHeight) / 2;
        // The label is centred on the card and may be wider than it, so the clip cuts it along the
        // rounded edge.
        p.setClipPath(itemShape(this));
        material::MaterialIcons::paint(&p, QRectF((width() - 32) / 2.0, top, 32, 32),
                                       QString::fromLatin1(m_row.icon), colour);
        if (!label.isEmpty()) {
            p.setFont(font);
            p.setPen(colour);
            p.drawText(QRectF(0, top + 32, width(), textHeight), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                       label);
        }
    }
};

// Makes a carousel whose visible slots share the width in proportion to the weights. It has no
// parent yet; the caller puts it into the card body.
material::Carousel* weighted(QList<int> weights, int height, bool consumeMaxWeight, bool snapping)
{
    auto* c = new material::Carousel;
    c->setFlexWeights(weights);
    c->setConsumeMaxWeight(consumeMaxWeight);
    c->setItemSnapping(snapping);
    c->setMaximumExtent(height);
    return c;
}

QLabel* sectionLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setContentsMargins(8, 8, 0, 0); // start and top; QLabel mirrors its margins itself
    return label;
}

} // namespace

QString imageInfoTitle(ImageInfo info) { return QString::fromLatin1(kImageTitles[size_t(info)]); }
QString imageInfoSubtitle(ImageInfo) { return QStringLiteral("Sponsored | Season 1 Now Streaming"); }
QString imageInfoUrl(ImageInfo info)
{
    // File names count from 1 while the enum counts from 0: image0 gives
    // content_based_color_scheme_1.png.
    return QStringLiteral("content_based_color_scheme_%1.png").arg(int(info) + 1);
}

QString cardInfoLabel(CardInfo info) { return QString::fromLatin1(kCards[size_t(info)].label); }
QString cardInfoIcon(CardInfo info) { return QString::fromLatin1(kCards[size_t(info)].icon); }
QColor cardInfoColour(CardInfo info) { return QColor::fromRgba(kCards[size_t(info)].colour); }
QColor cardInfoBackground(CardInfo info) { return QColor::fromRgba(kCards[size_t(info)].background); }

QColor carouselSwatch(int index)
{
    // The remainder of a negative number is negative in C++, so 18 is added before the second
    // remainder. Index 20 gives swatch 2, and index -1 gives swatch 17.
    return QColor::fromRgba(kSwatches[size_t(((index % 18) + 18) % 18)]);
}

HeroLayoutCard::HeroLayoutCard(ImageInfo info, QUrl pictureUrl, QWidget* parent)
    : QWidget(parent), m_title(imageInfoTitle(info)), m_subtitle(imageInfoSubtitle(info)), m_url(std::move(pictureUrl))
{
    setObjectName(QStringLiteral("heroLayoutCard"));
    setAccessibleName(m_title);
    material::ThemeSubscriber::attach(this);
}

void HeroLayoutCard::setPicture(const QImage& picture)
{
    m_picture = picture;
    // The scaled copy must be dropped here: painting compares only its size, so a new picture with
    // the same target size would otherwise still show the old one.
    m_scaled = QImage();
    update();
}

double HeroLayoutCard::pictureWidth() const
{
    // Taken from the window, so the picture keeps its scale while the carousel widens and narrows
    // the item. A window 1280 wide gives 1120.
    return window()->width() * 7.0 / 8.0;
}

void HeroLayoutCard::paintEvent(QPaintEvent*)
{
    const auto theme = material::ThemeScope::themeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPainterPath shape = itemShape(this);
    p.setClipPath(shape);
    if (!m_picture.isNull()) {
        // Cover a box of the fitted width and the item's height, centred on the item.
        const QSizeF box(pictureWidth(), height());
        // Expanding fills the box in both directions and lets one side overflow. A picture of 800
        // by 600 in a box of 1120 by 400 becomes 1120 by 840 and is drawn 220 pixels above the
        // item's top.
        const QSize target = QSizeF(m_picture.size()).scaled(box, Qt::KeepAspectRatioByExpanding).toSize();
        // Smooth scaling is costly, so it is redone only when the target size changes; a change in
        // item width alone reuses the copy. The target already has the right proportions, and
        // ignoring the ratio makes the result match it exactly, as this comparison needs.
        if (m_scaled.size() != target)
            m_scaled = m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage(QPointF((width() - target.width()) / 2.0, (height() - target.height()) / 2.0), m_scaled);
    }
    const QFont titleFont = fontOf(theme->textTheme.headlineLarge);
    const QFont subtitleFont = fontOf(theme->textTheme.bodyMedium);
    const double titleH = QFontMetricsF(titleFont).height();
    const double subtitleH = QFontMetricsF(subtitleFont).height();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int align = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine;
    // The texts are stacked upwards from the bottom edge. With a height of 400 and line heights of
    // 20 and 40, the subtitle starts at 362 and the title at 312.
    const double subtitleTop = height() - kPadding - subtitleH;
    const double titleTop = subtitleTop - kGap - titleH;
    // Never wrapped: a long text runs on and is cut by the item's clip.
    constexpr double runOn = 100000;
    // The long box is anchored at the reading start. In an item 300 wide it begins at 18 for
    // left-to-right, and for right-to-left it ends at 282 and reaches far out to the left.
    auto line = [&](double top, double h) {
        return rtl ? QRectF(width() - kPadding - runOn, top, runOn, h) : QRectF(kPadding, top, runOn, h);
    };
    p.setPen(Qt::white);
    p.setFont(titleFont);
    p.drawText(line(titleTop, titleH), align, m_title);
    p.setFont(subtitleFont);
    p.drawText(line(subtitleTop, subtitleH), align, m_subtitle);
}

UncontainedLayoutCard::UncontainedLayoutCard(int index, const QString& label, QWidget* parent)
    : QWidget(parent), m_label(label), m_colour(carouselSwatch(index))
{
    // Only the fill is half transparent; the label is painted later in solid white.
    m_colour.setAlphaF(0.5);
    setObjectName(QStringLiteral("uncontainedLayoutCard"));
    setAccessibleName(label);
}

void UncontainedLayoutCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = itemShape(this);
    p.fillPath(shape, m_colour);
    p.setClipPath(shape);
    QFont f = font();
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, m_label);
}

CarouselsWidgetWidget::CarouselsWidgetWidget(ShowcasePage* page, QNetworkAccessManager* manager,
                                             const QUrl& pictureBase, QWidget* parent)
    : QWidget(parent)
{
    m_loader = new NetworkPictureLoader(manager, this);
    m_controller = new material::CarouselController(1, this);

    auto* body = new ShowcaseCardBody(page);

    // The weights split the width 1:7:1, so 900 pixels give 100, 700 and 100. The height of 400
    // holds only until the first show, when fitHero replaces it.
    m_hero = weighted({1, 7, 1}, 400, true, true);
    m_hero->setObjectName(QStringLiteral("heroCarousel"));
    m_hero->setAccessibleName(QStringLiteral("Hero layout"));
    for (int i = 0; i < 6; ++i) {
        const auto info = ImageInfo(i);
        auto* item = new HeroLayoutCard(info, pictureAddress(pictureBase, imageInfoUrl(info)));
        m_hero->addItem(item);
        // The guard turns null when the item is destroyed, so the callback cannot touch a deleted
        // card.
        QPointer<HeroLayoutCard> guard(item);
        // The item is the receiver: a late answer after the page is gone is dropped.
        m_loader->load(item->pictureUrl(), item, [guard](const QImage& image) {
            if (guard && !image.isNull())
                guard->setPicture(image);
        });
    }
    m_hero->setController(m_controller);
    body->addWidget(m_hero);

    body->addSpacing(kGap);
    body->addWidget(sectionLabel(QStringLiteral("Multi-browse layout")));
    // The weights add up to 9, so a width of 900 gives slots of 100, 200, 300, 200 and 100.
    m_strip = weighted({1, 2, 3, 2, 1}, 50, false, false);
    m_strip->setObjectName(QStringLiteral("stripCarousel"));
    m_strip->setAccessibleName(QStringLiteral("Multi-browse layout"));
    // Twenty boxes over 18 swatches: the last two repeat the first two colours.
    for (int i = 0; i < 20; ++i) {
        QColor c = carouselSwatch(i);
        c.setAlphaF(0.8);
        m_strip->addItem(new SwatchBox(c));
    }
    body->addWidget(m_strip);

    body->addSpacing(kGap);
    m_devices = weighted({3, 3, 3, 2, 1}, 200, false, false);
    m_devices->setObjectName(QStringLiteral("deviceCarousel"));
    m_devices->setAccessibleName(QStringLiteral("Devices"));
    for (const CardRow& row : kCards)
        m_devices->addItem(new DeviceCard(row));
    body->addWidget(m_devices);

    body->addSpacing(kGap);
    body->addWidget(sectionLabel(QStringLiteral("Uncontained layout")));
    m_uncontained = new material::Carousel;
    m_uncontained->setObjectName(QStringLiteral("uncontainedCarousel"));
    m_uncontained->setAccessibleName(QStringLiteral("Uncontained layout"));
    // Without weights the widths come from the item and shrink extents set below, not from shares
    // of the carousel's width.
    m_uncontained->setFlexWeights({});
    m_uncontained->setItemExtent(330);
    m_uncontained->setShrinkExtent(200);
    m_uncontained->setMaximumExtent(200);
    for (int i = 0; i < 20; ++i)
        m_uncontained->addItem(new UncontainedLayoutCard(i, QStringLiteral("Show %1").arg(i)));
    body->addWidget(m_uncontained);

    m_card = ShowcasePage::card(QStringLiteral("Carousels Widget"), body, 2, QMargins());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_card);
}

CarouselsWidgetWidget::~CarouselsWidgetWidget()
{
    // The carousel controller goes first, then the scroll area's own state with the page.
    m_hero->setController(nullptr);
    // The hero is detached first, so it never holds a pointer to a deleted controller. This has to
    // happen here, while the hero still exists: the base destructor deletes the children
    // afterwards.
    delete m_controller;
    m_controller = nullptr;
    if (m_window)
        m_window->removeEventFilter(this);
}

void CarouselsWidgetWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The top-level window is settled once the widget is shown and can differ at a later show if
    // the page has been moved. The filter then moves along; showing again in the same window
    // leaves it in place.
    if (window() != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        if (m_window != this)
            m_window->installEventFilter(this);
    }
    fitHero();
}

bool CarouselsWidgetWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        fitHero();
    // The resize is only observed: the event is passed on, so the window still handles it.
    return QWidget::eventFilter(watched, event);
}

void CarouselsWidgetWidget::fitHero()
{
    // At most half the window's height.
    m_hero->setMaximumExtent(std::max(1, window()->height() / 2));
    // The picture's scale depends on the window's width, which can change without a change to the
    // item itself, so each item is told to repaint.
    for (int i = 0; i < m_hero->count(); ++i)
        m_hero->item(i)->update();
}

CarouselsWidgetScreen::CarouselsWidgetScreen(QWidget* parent)
    : CarouselsWidgetScreen(nullptr, pictureBaseAddress(), parent)
{
}

CarouselsWidgetScreen::CarouselsWidgetScreen(QNetworkAccessManager* manager, const QUrl& pictureBase, QWidget* parent)
    : ShowcasePage(QStringLiteral("Carousels Widget"), parent)
{
    setObjectName(QStringLiteral("CarouselsWidgetScreen"));
    // A manager made here is a child of the screen and is deleted with it; one passed in keeps its
    // owner.
    if (!manager)
        manager = new QNetworkAccessManager(this);
    m_body = new CarouselsWidgetWidget(this, manager, pictureBase);
    setContent(m_body);
}

} // namespace ostrivane
