/*
 * Puts a combo box inside an InputDecorator so that it looks and behaves like a form field.
 * DropdownFieldCombo paints just its text and arrow and leaves the frame to the decorator.
 * DropdownFormField keeps the decorator's empty state in step with the combo's current index and
 * forwards the user's choices.
 */
#include "material/components/dropdown_form_field.h"

#include "component_support.h"
#include "material/material_icons.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace material {

namespace {
constexpr double kArrow = 24;
}

QSize DropdownFieldCombo::sizeHint() const
{
    double w = 0;
    const QFontMetricsF fm(font());
    for (int i = 0; i < count(); ++i)
        w = std::max(w, fm.horizontalAdvance(itemText(i)));
    return QSize(int(std::ceil(w + kArrow + 8)), int(std::ceil(std::max(fm.height(), kArrow))));
}

QSize DropdownFieldCombo::minimumSizeHint() const
{
    // Narrower than the size hint on purpose: the field may shrink to 48 pixels, and paintEvent
    // then elides the text.
    return QSize(int(kArrow) + 24, sizeHint().height());
}

void DropdownFieldCombo::paintEvent(QPaintEvent*)
{
    const auto t = detail::themeOf(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    const QRectF arrow(width() - kArrow, (height() - kArrow) / 2, kArrow, kArrow);
    // The 8 pixel gap before the arrow matches the one in sizeHint, so text at the hinted width
    // fits. A 200 pixel combo leaves 168 for text.
    const QRectF text(0, 0, std::max(0.0, width() - kArrow - 8), height());
    const bool enabled = isEnabled();
    p.setFont(font());
    p.setPen(palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const QRectF tr = detail::visual(this, bounds, text);
    p.drawText(tr, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
               p.fontMetrics().elidedText(currentText(), Qt::ElideRight, int(tr.width())));
    MaterialIcons::paint(&p, detail::visual(this, bounds, arrow), u"arrow_drop_down",
                         enabled ? t->inputDecoration.suffixIcon : detail::faded(t->color(Role::onSurface), 0.38));
}

DropdownFormField::DropdownFormField(const InputDecoration& decoration, QWidget* parent)
    : InputDecorator(parent), m_combo(new DropdownFieldCombo)
{
    m_combo->setFocusPolicy(Qt::StrongFocus);
    setEditor(m_combo);
    setDecoration(decoration);
    // The connection below reports later changes only, so the starting state is set by hand. An
    // index of -1 means nothing is selected.
    setEmpty(m_combo->currentIndex() < 0);
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int i) { setEmpty(i < 0); });
    // QComboBox emits activated for a choice by the user, not when code sets the index.
    connect(m_combo, &QComboBox::activated, this, &DropdownFormField::activated);
}

} // namespace material
