/*
 * Builds four radios on one shared group, which holds the single selected value, so groupValue
 * reads the group and not the buttons.
 */
#include "ui/screen/widget_showcase/widget/radio_showcase.h"

#include "ui/screen/widget_showcase/widget/selection_showcase_support.h"

#include <material/components/radio.h>

#include <QLayout>

namespace ostrivane {

RadioShowcase::RadioShowcase(QWidget* parent) : QWidget(parent), m_group(new material::RadioGroup(true, this))
{
    setObjectName(QStringLiteral("RadioShowcase"));
    QLayout* row = showcase::wrapRow(this);
    const char* names[] = {"Radio true", "Radio false", "Radio true disabled", "Radio false disabled"};
    for (int i = 0; i < 4; ++i) {
        // The index encodes both properties: parity gives the value and the first half is enabled,
        // so i = 2 is true and disabled, matching names[2].
        auto* r = new material::Radio(i % 2 == 0, m_group, this);
        r->setAccessibleName(QString::fromLatin1(names[i]));
        r->setEnabled(i < 2);
        row->addWidget(r);
        m_radios.append(r);
    }
}

bool RadioShowcase::groupValue() const
{
    return m_group->value().toBool();
}

} // namespace ostrivane
