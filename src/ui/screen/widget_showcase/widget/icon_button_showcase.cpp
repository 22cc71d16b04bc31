/*
 * Builds two previews of icon buttons whose look follows a flag kept beside them. A click flips
 * the flag, and showState writes it to the button and its tooltip; the constructors also run
 * showState once, so the first picture matches the flag. The variants preview makes a column for
 * each entry of a local table, and its buttons handle their own clicks, so the preview keeps no
 * pointers to them.
 */
#include "icon_button_showcase.h"

#include "showcase_support.h"

#include <material/components/icon_button.h>

#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

namespace ostrivane {

using material::IconButton;

IconButtonShowcase::IconButtonShowcase(QWidget* parent) : QWidget(parent)
{
    QLayout* row = showcase::wrapRow(this, 16, 4);
    auto* plain = new IconButton(QStringLiteral("accessibility"), IconButton::Variant::standard, this);
    showcase::setTip(plain, QStringLiteral("This is an\nIconButton"));
    row->addWidget(plain);
    m_lockButton = new IconButton(QStringLiteral("lock_outlined"), IconButton::Variant::standard, this);
    // The first icon belongs to m_lock being false and this one to true, since showState makes the
    // checked state equal to m_lock.
    m_lockButton->setSelectedIconName(QStringLiteral("lock_open_outlined"));
    m_lockButton->setToggle(true);
    row->addWidget(m_lockButton);
    connect(m_lockButton, &QAbstractButton::clicked, this, [this] {
        m_lock = !m_lock;
        showState();
    });
    showState();
}

void IconButtonShowcase::showState()
{
    // Written from the flag, not read from the button, so the look agrees with m_lock whatever the
    // click itself did to the checked state.
    m_lockButton->setChecked(m_lock);
    showcase::setTip(m_lockButton, m_lock ? QStringLiteral("This is an IconButton\nIn M3 tap to close lock")
                                          : QStringLiteral("This is an IconButton\nIn M3 tap to open lock"));
}

namespace {

// One icon button of a variant that keeps its own selected flag. Only a toggleable one shows
// the flag; pressing any enabled one flips it.
class IconToggleButton : public IconButton {
public:
    IconToggleButton(bool enabled, const QString& tooltip, Variant variant, bool toggleable, QWidget* parent)
        : IconButton(QStringLiteral("settings_outlined"), variant, parent), m_tooltip(tooltip), m_toggleable(toggleable)
    {
        setSelectedIconName(QStringLiteral("settings"));
        setToggle(toggleable);
        setEnabled(enabled);
        // A disabled button gets no mouse or key clicks, so its flag stays false.
        connect(this, &QAbstractButton::clicked, this, [this] {
            m_selected = !m_selected;
            showState();
        });
        showState();
    }

private:
    void showState()
    {
        if (m_toggleable)
            setChecked(m_selected);
        // Built afresh from the unchanging base text, so state lines do not pile up: "Filled
        // toggleable" gains a second line "(selected)", and the next click replaces it with "(not
        // selected)".
        QString tip = m_tooltip;
        if (m_toggleable)
            tip += m_selected ? QStringLiteral("\n(selected)") : QStringLiteral("\n(not selected)");
        showcase::setTip(this, tip);
    }

    QString m_tooltip;
    bool m_toggleable;
    bool m_selected = false;
};

} // namespace

IconButtonVariantsShowcase::IconButtonVariantsShowcase(QWidget* parent) : QWidget(parent)
{
    QLayout* row = showcase::wrapRow(this);
    struct Column {
        const char* heading;
        IconButton::Variant variant;
        const char* tip;
    };
    // Four entries with three buttons each make twelve buttons. Heading and tooltip text are
    // separate: the column headed "Default" has tooltips that begin with "Standard".
    const Column columns[] = {{"Default", IconButton::Variant::standard, "Standard"},
                              {"Filled", IconButton::Variant::filled, "Filled"},
                              {"Tonal", IconButton::Variant::filledTonal, "Filled tonal"},
                              {"Outlined", IconButton::Variant::outlined, "Outlined"}};
    for (const Column& c : columns) {
        auto* column = new QWidget(this);
        auto* v = new QVBoxLayout(column);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        QLabel* heading = showcase::themedLabel(QString::fromLatin1(c.heading), column);
        heading->setAlignment(Qt::AlignCenter);
        heading->setFixedWidth(65);
        v->addWidget(heading, 0, Qt::AlignHCenter);
        v->addSpacing(4);
        const QString tip = QString::fromLatin1(c.tip);
        v->addWidget(new IconToggleButton(true, tip, c.variant, false, column), 0, Qt::AlignHCenter);
        v->addSpacing(8);
        v->addWidget(new IconToggleButton(true, tip + QStringLiteral(" toggleable"), c.variant, true, column), 0,
                     Qt::AlignHCenter);
        v->addSpacing(8);
        v->addWidget(new IconToggleButton(false, tip + QStringLiteral(" (disabled)"), c.variant, false, column), 0,
                     Qt::AlignHCenter);
        row->addWidget(column);
    }
}

} // namespace ostrivane
