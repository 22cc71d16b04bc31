#pragma once

// Two layers centred on each other: a bar in front of what lies behind it, so a preview shows
// how far the bar hides or lets through the content under it. The stack is as tall as the
// taller layer; each layer takes the full width and its own preferred height.

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace ostrivane {

class CentredStack : public QWidget {
public:
    CentredStack(QWidget* behind, QWidget* front, QWidget* parent = nullptr)
        : QWidget(parent), m_behind(behind), m_front(front)
    {
        behind->setParent(this);
        front->setParent(this);
        front->raise();
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const QSize b = m_behind->sizeHint();
        const QSize f = m_front->sizeHint();
        return {std::max(b.width(), f.width()), std::max(layerHeight(m_behind, width()), layerHeight(m_front, width()))};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return std::max(layerHeight(m_behind, w), layerHeight(m_front, w)); }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        for (QWidget* layer : {m_behind, m_front}) {
            const int h = std::min(height(), layerHeight(layer, width()));
            layer->setGeometry(0, (height() - h) / 2, width(), h);
        }
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest) {
            updateGeometry();
            resizeEvent(nullptr);
        }
        return QWidget::event(e);
    }

private:
    static int layerHeight(const QWidget* w, int width)
    {
        return w->hasHeightForWidth() && width > 0 ? w->heightForWidth(width) : w->sizeHint().height();
    }

    QWidget* m_behind;
    QWidget* m_front;
};

} // namespace ostrivane
