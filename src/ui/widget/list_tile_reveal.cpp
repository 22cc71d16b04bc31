#include "ui/widget/list_tile_reveal.h"

#include <material/components/list_tile.h>

#include <QVBoxLayout>

namespace ostrivane {

ListTileReveal::ListTileReveal(const QString& title, const QString& subtitle, QWidget* trailing, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tile = new material::ListTile(title, subtitle, this);
    m_tile->setObjectName(QStringLiteral("listTileRevealTile"));
    // The tile itself is not a control: only its trailing widget reacts.
    m_tile->setInteractive(false);
    if (trailing)
        m_tile->setTrailingWidget(trailing);
    layout->addWidget(m_tile);
}

} // namespace ostrivane
