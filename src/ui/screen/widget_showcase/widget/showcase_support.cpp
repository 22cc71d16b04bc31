/*
 * Supplies layout, tooltip, logo and label helpers for previews. They are independent functions
 * that keep no state here; a themed label restyles itself through a subscription attached to it.
 */
#include "showcase_support.h"

#include <material/components/tooltip.h>
#include <material/components/wrap_layout.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace ostrivane::showcase {

QVBoxLayout* column(QWidget* preview, int spacing)
{
    auto* column = new QVBoxLayout(preview);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// Passing the preview to the constructor installs the layout on it, so the preview must not have a
// layout yet.
QLayout* wrapRow(QWidget* preview, int spacing, int runSpacing)
{
    auto* row = new material::WrapLayout(preview, spacing, runSpacing);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

void setTip(QWidget* control, const QString& text, TipPlacement placement)
{
    material::Tooltip* tip = material::Tooltip::attach(control, text);
    tip->setText(text);
    // Only negative values mean "leave as is"; 0 is a real setting and is applied.
    if (placement.waitMs >= 0)
        tip->setWaitMs(placement.waitMs);
    if (placement.verticalOffset >= 0)
        tip->setVerticalOffset(placement.verticalOffset);
    // A control that shows only an icon is named by its tooltip.
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->text().isEmpty())
        button->setAccessibleName(text);
}

QString tipOf(const QWidget* control)
{
    const material::Tooltip* tip = material::Tooltip::of(control);
    // Without an attached material tooltip the answer is Qt's own toolTip text.
    return tip ? tip->text() : control->toolTip();
}

QPixmap logoMark(int size, double devicePixelRatio)
{
    // The buffer is in device pixels while painting stays in logical ones: size 24 at ratio 2
    // gives 48 x 48 pixels, drawn through a 24 x 24 rectangle.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap has undefined content, so it is cleared before the SVG is drawn over it.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/images/logo_mark.svg"));
    QPainter p(&pixmap);
    renderer.render(&p, QRectF(0, 0, size, size));
    return pixmap;
}

QLabel* themedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    auto restyle = [label] {
        // With no theme found, the label keeps its current font and palette.
        if (const auto theme = material::ThemeScope::themeFor(label)) {
            label->setFont(theme->textTheme.labelLarge.font);
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, theme->color(material::Role::onSurface));
            label->setPalette(pal);
        }
    };
    restyle();
    material::ThemeSubscriber::attach(label, restyle);
    return label;
}

} // namespace ostrivane::showcase
