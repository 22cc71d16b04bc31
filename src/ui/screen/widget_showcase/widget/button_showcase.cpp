/*
 * Lays out three buttons of one kind in a wrapping row; the first and the disabled one share a
 * label, while the middle one takes its own text and an added icon.
 */
#include "button_showcase.h"

#include "showcase_support.h"

#include <QLayout>

namespace ostrivane {

ButtonTrioShowcase::ButtonTrioShowcase(material::Button::Kind kind, const QString& label, const QString& iconLabel,
                                       QWidget* parent)
    : QWidget(parent)
{
    QLayout* row = showcase::wrapRow(this);
    row->addWidget(new material::Button(kind, label, this));
    auto* withIcon = new material::Button(kind, iconLabel, this);
    withIcon->setIconName(QStringLiteral("add"));
    row->addWidget(withIcon);
    auto* disabled = new material::Button(kind, label, this);
    disabled->setEnabled(false);
    row->addWidget(disabled);
}

} // namespace ostrivane
