/*
 * Keeps one playing flag in step across a toggle button and two progress indicators. A click on
 * the button emits toggled, which runs setPlaying, and that writes the flag, the button and both
 * indicators. The constructor calls it once at the end, when all three widgets exist, to set the
 * paused state.
 */
#include "ui/screen/widget_showcase/widget/progress_indicator_showcase.h"

#include "ui/screen/widget_showcase/widget/selection_showcase_support.h"

#include <material/components/icon_button.h>
#include <material/components/progress_indicator.h>

#include <QLayout>
#include <QSignalBlocker>

namespace ostrivane {

namespace {
constexpr double kPausedProgress = 0.75;
}

ProgressIndicatorShowcase::ProgressIndicatorShowcase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProgressIndicatorShowcase"));
    QLayout* row = showcase::wrapRow(this, 16, 16);
    m_play = new material::IconButton(QStringLiteral("play_arrow"), material::IconButton::Variant::standard, this);
    m_play->setToggle(true);
    m_play->setSelectedIconName(QStringLiteral("pause"));
    m_circular = new material::CircularProgressIndicator(this);
    m_circular->setFixedSize(50, 50);
    m_linear = new material::LinearProgressIndicator(this);
    m_linear->setFixedWidth(200);
    row->addWidget(m_play);
    row->addWidget(m_circular);
    row->addWidget(m_linear);
    connect(m_play, &material::IconButton::toggled, this, &ProgressIndicatorShowcase::setPlaying);
    setPlaying(false);
}

void ProgressIndicatorShowcase::setPlaying(bool playing)
{
    m_playing = playing;
    {
        // setChecked emits toggled when the state changes, which would call setPlaying again from
        // inside itself.
        const QSignalBlocker block(m_play);
        m_play->setChecked(playing);
    }
    m_play->setAccessibleName(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    // An empty value selects the indeterminate animation. The 0.75 is wrapped explicitly because
    // nullopt and a plain double have no common type.
    const std::optional<double> progress = playing ? std::nullopt : std::optional<double>(kPausedProgress);
    m_circular->setValue(progress);
    m_linear->setValue(progress);
}

} // namespace ostrivane
