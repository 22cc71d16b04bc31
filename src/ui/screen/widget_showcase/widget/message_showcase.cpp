/*
 * Shows each message twice over: inline pictures or copies that stay in the page, and real ones
 * sent out by buttons. A press raises a counter, writes the number into the text and calls the
 * matching showDemo method, which asks for a PageMessenger, builds the bar or banner without a
 * parent and hands it over. Where no messenger is found the press ends there. The snack-bar
 * picture is painted by hand from the same theme record it imitates, while the inline banner is a
 * real component with one style value changed. The last class only stacks the two previews.
 */
#include "ui/screen/widget_showcase/widget/message_showcase.h"

#include "ui/screen/widget_showcase/widget/overlay_showcase_support.h"

#include <material/components/banner.h>
#include <material/components/page_messenger.h>
#include <material/components/snack_bar.h>
#include <material/elevation_painter.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <colour/colour_ops.h>

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace ostrivane {

namespace {

// An inline picture of a snack bar: a strip 46 high (24 of space, the text, the rest of the
// width, "Undo", 24 of space, 12 of padding above and below), painted from the theme's
// snack-bar colours; a floating one stands 16 in from both sides with rounded corners.
class SnackBarImitation : public QWidget {
public:
    // The height includes the 12 of padding above and below, which leaves 46 - 24 = 22 for the
    // line of text.
    static constexpr int kHeight = 46;
    static constexpr int kSpace = 24;
    static constexpr int kInset = 16;

    SnackBarImitation(const QString& text, bool floating, QWidget* parent)
        : QWidget(parent), m_text(text), m_floating(floating)
    {
        setObjectName(floating ? QStringLiteral("floatingSnackBarImitation") : QStringLiteral("fixedSnackBarImitation"));
        // The text is painted and not held by a label, so assistive tools can learn it only from
        // this name.
        setAccessibleName(text);
        // The painted "Undo" is no button; the pointer passes through to the widget behind.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        material::ThemeSubscriber::attach(this);
    }

    // Both hints give the same height, the strip plus room for its shadow on either side, so a
    // layout that honours them may narrow the picture but not flatten it. The fixed kind reserves
    // this room too, which gives both pictures equal heights.
    QSize sizeHint() const override { return QSize(360, kHeight + 2 * margin()); }
    QSize minimumSizeHint() const override { return QSize(200, kHeight + 2 * margin()); }

    // The painted bar in widget coordinates. At a width of 360 a floating strip runs from x = 16
    // to 344, 328 wide, and a fixed one takes the full 360. It is placed from the top, so any
    // extra height stays empty below it.
    QRectF strip() const
    {
        const double inset = m_floating ? kInset : 0;
        return QRectF(inset, margin(), width() - 2 * inset, kHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Without a theme nothing is painted, though the widget keeps its size because margin()
        // has a fallback.
        const auto theme = material::ThemeScope::themeFor(this);
        if (!theme)
            return;
        const material::SnackBarTheme& s = theme->snackBar;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = strip();
        const double radius = m_floating ? s.radius : 0;
        material::ElevationPainter::paint(&p, {box, radius, s.elevation, s.background, QColor(),
                                               theme->colors(material::Role::shadow),
                                               material::ThemeScope::generationFor(this)});
        // The text is black on a light strip and white on a dark one, as the bar itself.
        const bool light = colour::estimateBrightness(s.background.rgba()) == colour::Brightness::light;
        QFont font = theme->textTheme.titleMedium.font;
        p.setFont(font);
        // One rectangle serves both texts, each aligned to its own end. In a floating strip of a
        // 360 wide widget it starts at 16 + 24 = 40 and is 328 - 48 = 280 wide.
        const QRectF inner = box.adjusted(kSpace, 12, -kSpace, -12);
        // Leading and trailing: the painter mirrors them in right-to-left layouts.
        p.setPen(light ? QColor(Qt::black) : QColor(Qt::white));
        p.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft, m_text);
        p.setPen(s.action);
        p.drawText(inner, Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Undo"));
    }

private:
    // Room for the shadow, rounded up so that a fractional extent is not cut at the widget's edge.
    // The size hints and strip() both call this, which keeps the strip's position in step with the
    // space reserved for it. With no theme, an elevation of 6 is assumed.
    int margin() const
    {
        const auto theme = material::ThemeScope::themeFor(this);
        return int(std::ceil(material::ElevationPainter::shadowExtent(theme ? theme->snackBar.elevation : 6)));
    }

    QString m_text;
    bool m_floating;
};

// Equal stretches on both sides keep the button in the middle at its own width. The row has no
// parent yet; the caller must pass it to addLayout, which takes ownership.
QHBoxLayout* centred(QWidget* button)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(button);
    row->addStretch(1);
    return row;
}

} // namespace

// ----- SnackBarShowcase -----

SnackBarShowcase::SnackBarShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SnackBarShowcase"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new SnackBarImitation(QStringLiteral("A floating SnackBar"), true, this));
    auto* showFloating = showcase::boldTextButton(QStringLiteral("Show floating SnackBar"), this);
    showFloating->setObjectName(QStringLiteral("showFloatingSnackBar"));
    column->addLayout(centred(showFloating));
    column->addWidget(new SnackBarImitation(QStringLiteral("A fixed SnackBar"), false, this));
    auto* showFixed = showcase::boldTextButton(QStringLiteral("Show fixed SnackBar"), this);
    showFixed->setObjectName(QStringLiteral("showFixedSnackBar"));
    column->addLayout(centred(showFixed));

    // The number rises before a messenger is sought, so it counts presses and not bars shown: a
    // press that finds no messenger still uses one up. The floating and fixed buttons count apart,
    // and each starts at (1).
    connect(showFloating, &QAbstractButton::clicked, this, [this] {
        ++m_floating;
        showDemoSnackBar(true, QStringLiteral("A floating SnackBar (%1)").arg(m_floating));
    });
    connect(showFixed, &QAbstractButton::clicked, this, [this] {
        ++m_fixed;
        showDemoSnackBar(false, QStringLiteral("A fixed SnackBar (%1)").arg(m_fixed));
    });
}

void SnackBarShowcase::showDemoSnackBar(bool floating, const QString& text)
{
    material::PageMessenger* messenger = material::PageMessenger::request(this, "snack bar");
    // This return must stay ahead of the allocation below, since a bar made without a parent and
    // never handed over would have no owner.
    if (!messenger)
        return;
    auto* bar = new material::SnackBar(text);
    bar->setBehavior(floating ? material::SnackBarBehavior::floating : material::SnackBarBehavior::fixed);
    bar->setAction(QStringLiteral("Undo"));
    bar->setShowCloseIcon(true);
    bar->setDurationMs(kDurationMs);
    messenger->showSnackBar(bar, this);
}

// ----- MaterialBannerShowcase -----

MaterialBannerShowcase::MaterialBannerShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MaterialBannerShowcase"));
    m_inline = new material::MaterialBanner(QStringLiteral("I am a MaterialBanner at elevation 3"), this);
    m_inline->setObjectName(QStringLiteral("inlineMaterialBanner"));
    m_inline->setLeadingIcon(QStringLiteral("agriculture_outlined"));
    // The override receives a theme and edits a copy of its banner record. The elevation stays at
    // 3 while the other values are those of the theme passed in, and the shared theme is left
    // unchanged.
    m_inline->setStyleOverride([](const material::Theme& theme) {
        material::BannerTheme style = theme.banner;
        style.elevation = 3;
        return style;
    });
    // "Open" and "Dismiss" have no action.
    m_inline->addAction(QStringLiteral("Open"));
    m_inline->addAction(QStringLiteral("Dismiss"));

    auto* showOne = showcase::boldTextButton(QStringLiteral("Show MaterialBanner"), this);
    showOne->setObjectName(QStringLiteral("showMaterialBanner"));
    auto* showTwo = showcase::boldTextButton(QStringLiteral("Show two button MaterialBanner"), this);
    showTwo->setObjectName(QStringLiteral("showTwoButtonMaterialBanner"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(showOne);
    buttons->addWidget(showTwo);
    buttons->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_inline);
    column->addLayout(buttons);

    // Both buttons raise the same counter, so pressing this one and then the other gives (1) and
    // (2), not two banners numbered (1).
    connect(showOne, &QAbstractButton::clicked, this, [this] {
        ++m_count;
        showDemoMaterialBanner(false, QStringLiteral("A MaterialBanner (%1)").arg(m_count));
    });
    connect(showTwo, &QAbstractButton::clicked, this, [this] {
        ++m_count;
        showDemoMaterialBanner(true, QStringLiteral("A MaterialBanner with two actions (%1)").arg(m_count));
    });
}

void MaterialBannerShowcase::showDemoMaterialBanner(bool twoActions, const QString& text)
{
    material::PageMessenger* messenger = material::PageMessenger::request(this, "banner");
    if (!messenger)
        return;
    auto* banner = new material::MaterialBanner(text);
    banner->setLeadingIcon(QStringLiteral("add_alert"));
    // Each action hides the banner shown at the time.
    const auto hide = [messenger = QPointer<material::PageMessenger>(messenger)] {
        // The guarded pointer turns null when the messenger is destroyed, so an action pressed
        // after that does nothing instead of calling into a dead object.
        if (messenger)
            messenger->hideCurrentBanner();
    };
    // "OK" is added ahead of "Dismiss" and runs the same function; without it "Dismiss" is the
    // sole action.
    if (twoActions)
        banner->addAction(QStringLiteral("OK"), hide);
    banner->addAction(QStringLiteral("Dismiss"), hide);
    messenger->showBanner(banner, this);
}

// ----- MaterialBannerSnackBarShowcase -----

MaterialBannerSnackBarShowcase::MaterialBannerSnackBarShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MaterialBannerSnackBarShowcase"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // With no spacing of its own, the column leaves the gaps to the explicit 16s: one between the
    // previews and one after the last.
    column->setSpacing(0);
    column->addWidget(new SnackBarShowcase(this));
    column->addSpacing(16);
    column->addWidget(new MaterialBannerShowcase(this));
    column->addSpacing(16);
}

} // namespace ostrivane
