#include "ui/screen/widget_showcase/widget/showcase_assets.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace ostrivane::showcase {

namespace {

// Renders the SVG at the size asked for, so the mark stays sharp at every size and pixel ratio.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& path) : m_path(path) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QSvgRenderer renderer(m_path);
        painter->save();
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.38);
        renderer.render(painter, rect);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    QIconEngine* clone() const override { return new SvgIconEngine(m_path); }

private:
    QString m_path;
};

} // namespace

QIcon logoMark() { return QIcon(new SvgIconEngine(QStringLiteral(":/showcase/logo_mark.svg"))); }

} // namespace ostrivane::showcase
