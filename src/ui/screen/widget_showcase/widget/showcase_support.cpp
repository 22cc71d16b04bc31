#include "showcase_support.h"

#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace ostrivane::showcase {

QLayout* wrapRow(QWidget* preview, int spacing, int runSpacing)
{
    Q_UNUSED(runSpacing);
    auto* row = new QHBoxLayout(preview);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->setAlignment(Qt::AlignHCenter);
    return row;
}

void setTip(QWidget* control, const QString& text, TipPlacement placement)
{
    Q_UNUSED(placement);
    control->setToolTip(text);
}

QString tipOf(const QWidget* control) { return control->toolTip(); }

QPixmap logoMark(int size, double devicePixelRatio)
{
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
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
