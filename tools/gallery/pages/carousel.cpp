// The carousel: a weighted hero row (1, 7, 1) on its second item, a weighted strip that
// starts in its first slot, and an uncontained row, left to right and right to left.
#include "gallery_pages.h"

#include <material/components/carousel.h>

#include <QLabel>
#include <QVBoxLayout>

using namespace material;

namespace {

QWidget* box(int i)
{
    auto* label = new QLabel(QString::number(i));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

Carousel* row(QList<int> weights, int height, int initial, bool rtl)
{
    auto* c = new Carousel;
    c->setFlexWeights(weights);
    c->setConsumeMaxWeight(weights == QList<int>{1, 7, 1});
    c->setItemExtent(240);
    c->setShrinkExtent(120);
    c->setMaximumExtent(height);
    for (int i = 0; i < 10; ++i)
        c->addItem(box(i));
    c->setController(new CarouselController(initial, c));
    c->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    return c;
}

QWidget* buildCarouselPage()
{
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    for (bool rtl : {false, true}) {
        column->addWidget(row({1, 7, 1}, 160, 1, rtl));
        column->addWidget(row({1, 2, 3, 2, 1}, 50, 0, rtl));
        column->addWidget(row({}, 120, 0, rtl));
    }
    page->resize(900, page->sizeHint().height());
    return page;
}

} // namespace

GALLERY_PAGE("carousel", buildCarouselPage);
