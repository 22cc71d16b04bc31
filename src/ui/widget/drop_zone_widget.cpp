/*
 * Lays out an icon and two text lines inside a dashed frame that paintEvent draws around the
 * widget's edge. The colours are fixed constants, so a theme change reaches only the fonts,
 * through restyle().
 */
#include "ui/widget/drop_zone_widget.h"

#include <material/material_icons.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

constexpr int kStroke = 2;
constexpr int kInset = 16;     // between the dashes and the box
constexpr int kPadding = 24;   // inside the box
constexpr int kIconSize = 50;

class CloudIcon : public QWidget {
public:
    explicit CloudIcon(QWidget* parent) : QWidget(parent) { setFixedSize(kIconSize, kIconSize); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        material::MaterialIcons::paint(&p, QRectF(rect()), u"cloud_upload_outlined",
                                       QColor::fromRgba(DropzoneWidget::kIconColour));
    }
};

// Plain text keeps the label from reading markup in the string. The colour goes into the label's
// own palette, where restyle() leaves it alone, and word wrap lets the line break in a narrow box.
QLabel* textLine(const QString& text, QRgb colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgba(colour));
    label->setPalette(pal);
    return label;
}

} // namespace

QString DropzoneWidget::titleText() { return QStringLiteral("Drop Products here or click to upload."); }
QString DropzoneWidget::noteText()
{
    return QStringLiteral("(This is just a demo dropzone. Selected files are not actually uploaded.)");
}

DropzoneWidget::DropzoneWidget(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(false);
    setFocusPolicy(Qt::NoFocus);
    // 80 for the box plus the dashes and inset on both sides: 80 + 2 * (16 + 2) = 116.
    setMinimumHeight(80 + 2 * (kInset + kStroke));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    // From the widget's edge to the content: 2 + 16 + 24 = 42.
    const int m = kStroke + kInset + kPadding;
    layout->setContentsMargins(m, m, m, m);
    layout->setSpacing(0);
    auto* icon = new CloudIcon(this);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    auto* title = textLine(titleText(), kTitleColour, this);
    title->setObjectName(QStringLiteral("dropzoneTitle"));
    layout->addWidget(title);
    layout->addSpacing(8);
    auto* note = textLine(noteText(), kNoteColour, this);
    note->setObjectName(QStringLiteral("dropzoneNote"));
    layout->addWidget(note);
    setAccessibleName(titleText());
    material::ThemeSubscriber::attach(this, [this] { restyle(); });
    // Runs last because restyle() finds both labels by object name and uses them without a null
    // check; renaming one here means renaming it there too.
    restyle();
}

void DropzoneWidget::restyle()
{
    const auto theme = material::ThemeScope::themeFor(this);
    // Only the family and other traits come from the theme, or from the widget's own font without
    // one; size is fixed for both lines, and weight for the title.
    QFont base = theme ? theme->textTheme.bodyMedium.font : font();
    QFont title = base;
    title.setPixelSize(20);
    title.setWeight(QFont::DemiBold);
    QFont note = base;
    note.setPixelSize(14);
    findChild<QLabel*>(QStringLiteral("dropzoneTitle"))->setFont(title);
    findChild<QLabel*>(QStringLiteral("dropzoneNote"))->setFont(note);
}

void DropzoneWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Dash lengths are in units of the pen width: 10 on, 5 off at width 2.
    QPen pen(QColor::fromRgba(kDashColour), kStroke, Qt::CustomDashLine, Qt::FlatCap);
    // At width 2 the pattern is {5, 2.5}, which Qt multiplies by the width to give 10 and 5
    // pixels.
    pen.setDashPattern({10.0 / kStroke, 5.0 / kStroke});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's line, so moving it in by half the width, 1 pixel,
    // keeps the whole stroke inside the widget.
    p.drawRect(QRectF(rect()).adjusted(kStroke / 2.0, kStroke / 2.0, -kStroke / 2.0, -kStroke / 2.0));
}

} // namespace ostrivane
