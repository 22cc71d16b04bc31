/*
 * Shows a centred heading with the name of a width class beneath it. The constructor builds both
 * labels once, and retranslate() is the one place that writes their text. Resizing reaches it when
 * the width class changes, and a language change reaches it directly. m_screenType holds the class
 * last shown, so resizeEvent() can tell whether a new width matters.
 */
#include "ui/screen/placeholder/placeholder_screen.h"

#include "core/screen_type.h"
#include "generated/app_localization.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace ostrivane {

namespace {

QString typeNameForWidth(int width)
{
    switch (screenTypeForWidth(width)) {
    case ScreenType::mobile: return QStringLiteral("mobile");
    case ScreenType::tablet: return QStringLiteral("tablet");
    case ScreenType::desktop: return QStringLiteral("desktop");
    }
    return QString();
}

} // namespace

// The type is first worked out from the width Qt gives a widget before layout. resizeEvent()
// corrects it once the real size arrives.
PlaceholderScreen::PlaceholderScreen(const QString& pageClass, const QString& heading, Heading kind, QWidget* parent)
    : QWidget(parent), m_pageClass(pageClass), m_heading(heading), m_kind(kind), m_screenType(typeNameForWidth(width()))
{
    setObjectName(pageClass);
    setAccessibleName(pageClass);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    m_headingLabel = new QLabel(this);
    m_headingLabel->setObjectName(QStringLiteral("placeholderHeading"));
    m_headingLabel->setAlignment(Qt::AlignCenter);
    m_headingLabel->setWordWrap(true);
    // pixelSize() is -1 for a font set in points, so the unit in use is the one scaled. The pixel
    // branch truncates: 14 px gives 25.2, stored as 25.
    QFont headingFont = font();
    // The application font may be set in pixels or in points.
    if (headingFont.pixelSize() > 0)
        headingFont.setPixelSize(int(headingFont.pixelSize() * 1.8));
    else
        headingFont.setPointSizeF(headingFont.pointSizeF() * 1.8);
    headingFont.setBold(true);
    m_headingLabel->setFont(headingFont);

    m_typeLabel = new QLabel(this);
    m_typeLabel->setObjectName(QStringLiteral("placeholderScreenType"));
    m_typeLabel->setAlignment(Qt::AlignCenter);
    m_typeLabel->setForegroundRole(QPalette::PlaceholderText);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(m_headingLabel);
    layout->addWidget(m_typeLabel);
    layout->addStretch(1);
    // Both labels are empty until this call, which needs them to exist.
    retranslate();
}

QString PlaceholderScreen::screenTypeName() const
{
    return typeNameForWidth(width());
}

QString PlaceholderScreen::headingText() const
{
    return m_kind == Heading::key ? translate(m_heading) : m_heading;
}

void PlaceholderScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Dragging within one class leaves the labels alone; only crossing a boundary rewrites them.
    const QString type = typeNameForWidth(event->size().width());
    if (type != m_screenType) {
        m_screenType = type;
        retranslate();
    }
}

void PlaceholderScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A heading given as a key is looked up again here, while plain text comes back unchanged.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void PlaceholderScreen::retranslate()
{
    const QString heading = headingText();
    m_headingLabel->setText(heading);
    m_headingLabel->setAccessibleName(heading);
    m_typeLabel->setText(m_screenType);
    m_typeLabel->setAccessibleName(m_screenType);
}

} // namespace ostrivane
