/*
 * Builds the whole search bar in the constructor and then leaves the work to callbacks. The bar
 * asks the suggestion provider for rows, and the microphone's toggled signal is the one path by
 * which its state reaches the widget.
 */
#include "ui/widget/search_widget.h"

#include <material/components/icon_button.h>
#include <material/components/search_bar.h>
#include <material/components/tooltip.h>

#include <QLineEdit>
#include <QVBoxLayout>

namespace ostrivane {

SearchWidget::SearchWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar = new material::SearchBar(this);
    m_bar->setObjectName(QStringLiteral("searchWidgetBar"));
    m_bar->setHintText(QStringLiteral("Search using SearchBar"));
    m_bar->setLeadingIcon(QStringLiteral("search"));
    m_bar->lineEdit()->setAccessibleName(QStringLiteral("Search using SearchBar"));

    // The crossed-out microphone until pressed.
    m_mic = new material::IconButton(QStringLiteral("mic_off"));
    m_mic->setObjectName(QStringLiteral("searchWidgetMic"));
    m_mic->setSelectedIconName(QStringLiteral("mic"));
    m_mic->setToggle(true);
    m_mic->setAccessibleName(QStringLiteral("Voice search"));
    material::Tooltip::attach(m_mic, QStringLiteral("Voice search"));
    // The flag starts false, as the button does, and changes nowhere else, so micSelected() stays
    // in step with the button and can be read at any time.
    connect(m_mic, &material::IconButton::toggled, this, [this](bool on) { m_micSelected = on; });
    m_bar->addTrailingWidget(m_mic);

    // The lambda captures nothing and ignores the query, so the answer depends on no widget state.
    m_bar->setSuggestionProvider([](const QString&) {
        QList<material::SearchSuggestion> items;
        for (int i = 0; i < 7; ++i)
            items.append({QStringLiteral("item %1").arg(i), {}, {}, false, {}});
        return items;
    });
    layout->addWidget(m_bar);
}

} // namespace ostrivane
