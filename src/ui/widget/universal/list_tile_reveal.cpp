/*
 * Builds settings rows, each a tile with a part beneath it that slides open: a plain tile, a
 * switch, a slider and an expander. The sliding is done by RevealRegion, which animates its own
 * fixed height between 0 and the height of its content. Clicks flip m_isOpen or reach a stored
 * callback, and the refresh functions push state into the child widgets. Callbacks only report a
 * new value, so the owner must pass it back through setValue(). Switch and slider raise
 * m_refreshing while they write to their controls, which keeps those writes from being taken for
 * user input.
 */
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/components/icon_button.h>
#include <material/components/list_tile.h>
#include <material/components/slider.h>
#include <material/components/switch.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>
#include <motion/motion.h>

#include <QEvent>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace ostrivane::universal {

namespace {

constexpr int kRevealMs = 200;

// No padding yields an empty override, which leaves the theme's own style in force. Otherwise the
// closure copies the list tile style of the theme it is handed and changes the padding alone, so
// the other values still follow the theme.
material::ListTile::StyleOverride paddingOverride(std::optional<material::EdgeInsets> padding)
{
    if (!padding) return {};
    return [padding](const material::Theme& theme) {
        material::ListTileTheme s = theme.listTile;
        s.contentPadding = *padding;
        s.hasContentPadding = true;
        return s;
    };
}

// Uses fixed notation and treats a negative count of decimals as 0: 0.5 with two decimals reads
// "0.50".
QString numberText(double v, int decimals)
{
    return QString::number(v, 'f', std::max(0, decimals));
}

} // namespace

// ---- RevealRegion -------------------------------------------------------------------------------

RevealRegion::RevealRegion(QWidget* parent) : QWidget(parent), m_anim(new QVariantAnimation(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A region starts closed and takes no room in the layout.
    setFixedHeight(0);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setCurrentHeight(v.toInt()); });
}

void RevealRegion::setContent(QWidget* content)
{
    // The region owns its content through the parent link. The old widget goes with deleteLater(),
    // so it may still be handling an event when it is replaced.
    if (m_content) m_content->deleteLater();
    m_content = content;
    if (content) {
        content->setParent(this);
        // The filter lets the region notice when the content asks for a new layout, for example
        // after its text changed.
        content->installEventFilter(this);
        content->setVisible(m_shown);
    }
    setCurrentHeight(targetHeight());
}

int RevealRegion::targetHeight() const
{
    if (!m_shown || !m_content) return 0;
    // With no width yet, the content's preferred width stands in so that wrapped text can still be
    // measured.
    const int w = width() > 0 ? width() : m_content->sizeHint().width();
    const int hfw = m_content->hasHeightForWidth() ? m_content->heightForWidth(w) : -1;
    // Height for width wins when the content supports it, but never goes below the minimum hint:
    // 40 for the width against a minimum of 48 gives 48.
    return hfw >= 0 ? std::max(hfw, m_content->minimumSizeHint().height()) : m_content->sizeHint().height();
}

void RevealRegion::setShown(bool shown)
{
    if (shown == m_shown) return;
    // The flag has to change before the measuring below, because targetHeight() answers 0 for a
    // region that is not shown.
    m_shown = shown;
    // Opening shows the content before the first step so that it is seen sliding in; closing hides
    // it only at the end.
    if (m_content && shown) m_content->setVisible(true);
    const int target = targetHeight();
    m_anim->stop();
    const int ms = motion::duration(kRevealMs);
    // Without animation time the final height and visibility are set directly, as no finished
    // signal will come to do it.
    if (ms <= 0) {
        setCurrentHeight(target);
        if (m_content && !shown) m_content->setVisible(false);
        return;
    }
    m_anim->setDuration(ms);
    // Starting at the current height lets a reversal carry on from where it stands: closing at 30
    // of 80 runs from 30 to 0.
    m_anim->setStartValue(m_height);
    m_anim->setEndValue(target);
    // Drops the handler of the previous run; otherwise one more would pile up with every opening
    // and closing.
    disconnect(m_anim, &QVariantAnimation::finished, this, nullptr);
    connect(m_anim, &QVariantAnimation::finished, this, [this] {
        if (m_content && !m_shown) m_content->setVisible(false);
    });
    m_anim->start();
}

QSize RevealRegion::sizeHint() const
{
    // The width hint is 0 so that the region leaves the row's preferred width to its neighbours.
    return {0, m_height};
}

void RevealRegion::setCurrentHeight(int h)
{
    m_height = std::max(0, h);
    setFixedHeight(m_height);
    // Layouts above cache heights for widths; a new height must reach all of them.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (QLayout* l = w->layout()) l->invalidate();
        w->updateGeometry();
        // The walk ends at the window, since layouts beyond it do not contain this region.
        if (w->isWindow()) break;
    }
    placeContent();
}

void RevealRegion::placeContent()
{
    if (!m_content) return;
    const int w = width();
    const int hfw = m_content->hasHeightForWidth() ? m_content->heightForWidth(w) : -1;
    const int ch = hfw >= 0 ? std::max(hfw, m_content->minimumSizeHint().height()) : m_content->sizeHint().height();
    // Opening: the content's lower edge leads; closing: its upper edge stays put.
    const int y = m_shown ? height() - ch : 0;
    // The content keeps its full height and is clipped by the region instead of being squeezed.
    // Opening at 30 with content 80 high puts it at y = -50, so its lowest 30 pixels show.
    m_content->setGeometry(0, y, w, ch);
}

void RevealRegion::resizeEvent(QResizeEvent*)
{
    // A new width can rewrap the text and change the height needed. Once the height has been
    // corrected, target and m_height agree, so the resize this causes goes straight to placing the
    // content. During an animation the height belongs to the running steps.
    if (m_anim->state() != QAbstractAnimation::Running) {
        const int target = targetHeight();
        if (target != m_height) {
            setCurrentHeight(target);
            return;
        }
    }
    placeContent();
}

bool RevealRegion::eventFilter(QObject* watched, QEvent* event)
{
    // Content that changes while the region rests is measured again; a closed region stays at 0.
    // The event is not swallowed and still reaches the content.
    if (watched == m_content && event->type() == QEvent::LayoutRequest && m_anim->state() != QAbstractAnimation::Running)
        setCurrentHeight(targetHeight());
    return QWidget::eventFilter(watched, event);
}

// ---- InfoButton ---------------------------------------------------------------------------------

class InfoButton : public material::IconButton {
public:
    explicit InfoButton(QWidget* parent) : material::IconButton(QStringLiteral("info_outlined"), Variant::standard, parent)
    {
        // 28 x 28 whatever the tap-target rule: it sits inside a tile that is the larger target.
        setFixedSize(28, 28);
        material::ThemeSubscriber::attach(this, [this] { restyle(); });
        restyle();
        setAccessibleName(QStringLiteral("Show explanation"));
        setToolTip(QString());
    }
    // The button does not remember the state; its owner passes m_isOpen at every refresh, and icon
    // and spoken name change together.
    void setOpen(bool open)
    {
        setIconName(open ? QStringLiteral("info") : QStringLiteral("info_outlined"));
        setAccessibleName(open ? QStringLiteral("Hide explanation") : QStringLiteral("Show explanation"));
    }

private:
    void restyle()
    {
        // Starts from the theme's style and replaces only the measures, so colours and the rest
        // follow a theme change.
        material::IconButtonTheme s = material::ThemeScope::themeFor(this)->iconButton;
        s.size = 28;
        s.iconSize = 18;
        s.radius = 28;
        setIconButtonTheme(s);
    }
};

namespace {

// Both constructors pass a null parent here, and RevealRegion::setContent() then adopts the tile.
material::ListTile* makeRevealTile(QWidget* parent)
{
    auto* t = new material::ListTile(QString(), QString(), parent);
    t->setDense(true);
    return t;
}

} // namespace

// ---- ListTileReveal -----------------------------------------------------------------------------

ListTileReveal::ListTileReveal(const QString& title, QWidget* parent)
    : QWidget(parent),
      m_tile(new material::ListTile(title, QString(), this)),
      m_revealTile(makeRevealTile(nullptr)),
      m_region(new RevealRegion(this)),
      m_trailingBox(new QWidget),
      m_trailingLayout(new QHBoxLayout(m_trailingBox)),
      m_info(new InfoButton(m_trailingBox))
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(m_tile);
    col->addWidget(m_region);
    m_region->setContent(m_revealTile);
    m_trailingLayout->setContentsMargins(0, 0, 0, 0);
    m_trailingLayout->setSpacing(4);
    m_trailingLayout->addWidget(m_info);
    m_tile->setTrailingWidget(m_trailingBox);
    // The tile reacts to presses only once setOnTap() has supplied a function.
    m_tile->setInteractive(false);
    connect(m_info, &QAbstractButton::clicked, this, &ListTileReveal::toggleOpen);
    // A click on the opened explanation closes it again, just like the info button.
    connect(m_revealTile, &material::ListTile::clicked, this, &ListTileReveal::toggleOpen);
    // The function is looked up at the time of the click, so setOnTap() can replace it without a
    // new connection.
    connect(m_tile, &material::ListTile::clicked, this, [this] {
        if (m_onTap && isEnabled()) m_onTap();
    });
    setAccessibleName(title);
    refresh();
}

void ListTileReveal::setTitle(const QString& title)
{
    m_tile->setTitle(title);
    setAccessibleName(title);
}

QString ListTileReveal::title() const { return m_tile->title(); }

void ListTileReveal::setSubtitle(const QString& subtitle) { m_tile->setSubtitle(subtitle); }

void ListTileReveal::setSubtitleReveal(std::optional<QString> text)
{
    // Null removes the info button and closes the region. An empty string still counts as an
    // explanation, because only has_value() is tested.
    m_reveal = std::move(text);
    m_revealTile->setSubtitle(m_reveal.value_or(QString()));
    refresh();
}

void ListTileReveal::setLeadingIcon(const QString& name) { m_tile->setLeadingIcon(name); }

void ListTileReveal::setTrailing(QWidget* widget)
{
    // Setting the same widget again must stop here, or it would be scheduled for deletion and then
    // put back into the layout.
    if (m_trailing == widget) return;
    if (m_trailing) m_trailing->deleteLater();
    m_trailing = widget;
    // Added after the info button, which therefore stays in front of it. The layout gives the
    // widget its new parent.
    if (widget) m_trailingLayout->addWidget(widget);
    m_tile->updateGeometry();
}

void ListTileReveal::setContentPadding(std::optional<material::EdgeInsets> padding)
{
    m_padding = padding;
    // Both tiles get the same override so that the explanation lines up with the title above it.
    m_tile->setStyleOverride(paddingOverride(padding));
    m_revealTile->setStyleOverride(paddingOverride(padding));
}

void ListTileReveal::setOnTap(std::function<void()> onTap)
{
    m_onTap = std::move(onTap);
    // An empty function turns the tile's press reaction off again.
    m_tile->setInteractive(bool(m_onTap));
}

void ListTileReveal::setDense(bool dense) { m_tile->setDense(dense); }

void ListTileReveal::setSubtitleDense(std::optional<bool> dense)
{
    m_subtitleDense = dense;
    // Null means dense, the state the explanation tile is created with.
    m_revealTile->setDense(dense.value_or(true));
}

void ListTileReveal::toggleOpen()
{
    m_isOpen = !m_isOpen;
    refresh();
}

bool ListTileReveal::hasInfoButton() const { return m_reveal.has_value() && isEnabled(); }

QWidget* ListTileReveal::infoButton() const { return m_info; }

void ListTileReveal::insertBody(QWidget* body)
{
    // Index 1 lies between the tile at 0 and the region, so the explanation opens below the body.
    // The cast relies on the QVBoxLayout installed by the constructor.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, body);
}

void ListTileReveal::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) refresh();
}

void ListTileReveal::refresh()
{
    const bool info = hasInfoButton();
    m_info->setVisible(info);
    m_info->setOpen(m_isOpen);
    // Disabling closes the region but keeps m_isOpen, so an explanation that was open comes back
    // when the row is enabled again.
    m_region->setShown(m_isOpen && info);
    m_tile->updateGeometry();
}

// ---- SwitchListTileReveal -----------------------------------------------------------------------

SwitchListTileReveal::SwitchListTileReveal(const QString& title, QWidget* parent)
    : QWidget(parent),
      m_tile(new material::SwitchListTile(title, QString(), this)),
      m_revealTile(makeRevealTile(nullptr)),
      m_region(new RevealRegion(this)),
      m_info(new InfoButton(this))
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(m_tile);
    col->addWidget(m_region);
    m_region->setContent(m_revealTile);
    // The info button follows the title: it sits at the tile's start edge of its trailing part.
    m_tile->setLeadingWidget(m_info);
    connect(m_info, &QAbstractButton::clicked, this, &SwitchListTileReveal::toggleOpen);
    connect(m_revealTile, &material::ListTile::clicked, this, &SwitchListTileReveal::toggleOpen);
    connect(m_tile, &material::SwitchListTile::toggled, this, [this](bool on) {
        // refresh() sets the checked state itself, and that change must not be reported as the
        // user's.
        if (m_refreshing) return;
        if (!isEnabled() || !m_onChanged) {
            refresh();  // inert: put the shown value back
            return;
        }
        // m_value is left as it was although the switch has already moved. If the owner does not
        // answer with setValue(), the next refresh() puts the old value back.
        m_onChanged(on);
    });
    setAccessibleName(title);
    refresh();
}

void SwitchListTileReveal::setTitle(const QString& title)
{
    m_tile->setTitle(title);
    setAccessibleName(title);
}

void SwitchListTileReveal::setValue(bool value)
{
    m_value = value;
    refresh();
}

void SwitchListTileReveal::setOnChanged(std::function<void(bool)> onChanged)
{
    m_onChanged = std::move(onChanged);
    // Whether a callback exists decides if the switch is enabled, so the row must be refreshed
    // here too.
    refresh();
}

void SwitchListTileReveal::setSubtitleReveal(std::optional<QString> text)
{
    m_reveal = std::move(text);
    m_revealTile->setSubtitle(m_reveal.value_or(QString()));
    refresh();
}

void SwitchListTileReveal::setContentPadding(std::optional<material::EdgeInsets> padding)
{
    m_padding = padding;
    m_tile->setStyleOverride(paddingOverride(padding));
    m_revealTile->setStyleOverride(paddingOverride(padding));
}

// A disabled row shows off whatever is stored; m_value itself is kept for later.
bool SwitchListTileReveal::shownValue() const { return isEnabled() && m_value; }

void SwitchListTileReveal::toggleOpen()
{
    m_isOpen = !m_isOpen;
    refresh();
}

bool SwitchListTileReveal::hasInfoButton() const { return m_reveal.has_value() && isEnabled(); }

QWidget* SwitchListTileReveal::infoButton() const { return m_info; }

void SwitchListTileReveal::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) refresh();
}

void SwitchListTileReveal::refresh()
{
    m_refreshing = true;
    m_tile->setChecked(shownValue());
    m_tile->setEnabled(isEnabled() && bool(m_onChanged));
    m_refreshing = false;
    const bool info = hasInfoButton();
    m_info->setVisible(info);
    m_info->setOpen(m_isOpen);
    m_region->setShown(m_isOpen && info);
}

// ---- Slider texts -------------------------------------------------------------------------------

QString sliderDragLabel(const SliderSteps& steps, const SliderTexts& texts, std::optional<double> value, bool enabled)
{
    // While disabled a set value is not shown: the disabled label is used, or the ordinary default
    // label when none is given.
    if (!enabled) return texts.valueDefaultDisabledLabel.value_or(texts.valueDefaultLabel);
    // The value is scaled for display only: 0.25 with a scale of 100 and no decimals reads "25".
    // It is dereferenced only after isSet() has accepted it.
    if (steps.isSet(value)) return numberText(*value * steps.valueScale, texts.valueDecimalPlaces);
    return texts.valueDefaultLabel;
}

QString sliderValueText(const SliderSteps& steps, const SliderTexts& texts, std::optional<double> value, bool enabled)
{
    if (!enabled) return QStringLiteral("default\n") + texts.valueDefaultDisabledLabel.value_or(texts.valueDefaultLabel);
    // Unlike the drag label, this text carries the unit, so the same 0.25 with the unit "%" reads
    // "25%". Default texts take two lines, with "default" on the first.
    if (steps.isSet(value)) return numberText(*value * steps.valueScale, texts.valueDecimalPlaces) + texts.valueUnitLabel;
    return QStringLiteral("default\n") + texts.valueDefaultLabel;
}

// ---- SliderListTileReveal -----------------------------------------------------------------------

SliderListTileReveal::SliderListTileReveal(const QString& title, QWidget* parent)
    : ListTileReveal(title, parent),
      m_slider(new material::Slider),
      m_subtitleLabel(new QLabel),
      m_headingLabel(new QLabel),
      m_valueLabel(new QLabel),
      m_valueColumn(new QWidget)
{
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 5, 0);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_subtitleLabel);
    left->addWidget(m_slider);
    m_subtitleLabel->hide();
    // The stretch gives all spare width to the slider's side, leaving the value column at its own
    // width.
    row->addLayout(left, 1);
    auto* valueCol = new QVBoxLayout(m_valueColumn);
    valueCol->setContentsMargins(0, 0, 0, 0);
    valueCol->setSpacing(0);
    valueCol->addStretch();
    valueCol->addWidget(m_headingLabel);
    valueCol->addWidget(m_valueLabel);
    valueCol->addStretch();
    m_headingLabel->setAlignment(Qt::AlignCenter);
    m_valueLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(m_valueColumn);
    insertBody(body);

    connect(m_slider, &material::Slider::valueChanged, this, [this](double p) {
        // Setting range, divisions or value in refreshSlider() can move the slider, and such moves
        // must not reach the owner.
        if (m_refreshing || !isEnabled()) return;
        // The control works in slider positions, so m_steps turns the position into a value before
        // it is reported. m_value waits for setValue().
        if (m_onChanged) m_onChanged(m_steps.valueAt(p));
    });
    material::ThemeSubscriber::attach(this, [this] { refreshSlider(); });
    refreshSlider();
}

void SliderListTileReveal::setRange(double min, double max, int divisions, int valueScale)
{
    m_steps = {min, max, divisions, valueScale};
    refreshSlider();
}

void SliderListTileReveal::setTexts(const SliderTexts& texts)
{
    m_texts = texts;
    refreshSlider();
}

void SliderListTileReveal::setValueWidth(std::optional<double> width)
{
    m_valueWidth = width;
    refreshSlider();
}

void SliderListTileReveal::setSliderSubtitle(const QString& text)
{
    m_subtitleLabel->setText(text);
    // An empty text hides the label, so it leaves no gap above the slider.
    m_subtitleLabel->setVisible(!text.isEmpty());
}

void SliderListTileReveal::setValue(std::optional<double> value)
{
    m_value = value;
    refreshSlider();
}

void SliderListTileReveal::setOnChanged(std::function<void(std::optional<double>)> onChanged)
{
    m_onChanged = std::move(onChanged);
}

QString SliderListTileReveal::valueText() const { return sliderValueText(m_steps, m_texts, m_value, isEnabled()); }

void SliderListTileReveal::changeEvent(QEvent* event)
{
    ListTileReveal::changeEvent(event);
    // Value text, slider position and text colours all depend on the enabled state, which the base
    // class refresh does not cover.
    if (event->type() == QEvent::EnabledChange) refreshSlider();
}

void SliderListTileReveal::refreshSlider()
{
    m_refreshing = true;
    const bool enabled = isEnabled();
    // Range and divisions come before the value, so that the position is applied on the new scale
    // and not on the previous one.
    m_slider->setRange(m_steps.sliderMin(), m_steps.sliderMax());
    m_slider->setDivisions(m_steps.sliderDivisions());
    // A stored value outside the range stands at the nearest end.
    m_slider->setValue(m_steps.positionFor(m_value, enabled));
    m_slider->setLabel(sliderDragLabel(m_steps, m_texts, m_value, enabled));
    m_refreshing = false;

    const auto theme = material::ThemeScope::themeFor(this);
    QFont small = font();
    small.setPixelSize(11);
    m_headingLabel->setFont(small);
    QFont bold = small;
    bold.setBold(true);
    m_valueLabel->setFont(bold);
    QPalette pal = m_valueLabel->palette();
    const QColor text = theme->color(material::Role::onSurface);
    // Disabled text keeps its hue at an alpha of 97 of 255, about 38 percent.
    pal.setColor(QPalette::WindowText, enabled ? text : QColor(text.red(), text.green(), text.blue(), 97));
    m_valueLabel->setPalette(pal);
    m_headingLabel->setPalette(pal);
    m_headingLabel->setText(m_texts.valueHeading);
    m_headingLabel->setVisible(!m_texts.valueHeading.isEmpty());
    const QString shown = valueText();
    m_valueLabel->setText(shown);
    // A given width holds the column steady while texts of different length pass through it.
    // setFixedWidth() sets both minimum and maximum, so going back to a free width has to reset
    // both.
    if (m_valueWidth) m_valueColumn->setFixedWidth(int(*m_valueWidth));
    else {
        m_valueColumn->setMinimumWidth(0);
        m_valueColumn->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // An untitled slider (one of a labelled group) is named by its owner.
    m_slider->setAccessibleName(title().isEmpty() ? accessibleName() : title());
    // The description repeats the text of the value label, so a screen reader hears the scaled
    // value with its unit and not the raw slider position.
    m_slider->setAccessibleDescription(shown);
}

// ---- ListTileExpand -----------------------------------------------------------------------------

ListTileExpand::ListTileExpand(const QString& title, QWidget* parent)
    : QWidget(parent),
      m_tile(new material::ListTile(title, QString(), this)),
      m_expand(new material::IconButton(QStringLiteral("expand_more"))),
      m_region(new RevealRegion(this))
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(m_tile);
    col->addWidget(m_region);
    m_expand->setFocusPolicy(Qt::NoFocus);  // the tile takes the focus and toggles itself
    m_expand->setAccessibleName(title);
    // Subscribed on the button itself, whose size of 32 has to be laid over the icon button style
    // of each new theme.
    material::ThemeSubscriber::attach(m_expand, [this] {
        material::IconButtonTheme s = material::ThemeScope::themeFor(m_expand)->iconButton;
        s.size = 32;
        s.iconSize = 32;
        m_expand->setIconButtonTheme(s);
    });
    m_tile->setTrailingWidget(m_expand);
    connect(m_tile, &material::ListTile::clicked, this, &ListTileExpand::toggleOpen);
    // The arrow and the rest of the tile lead to the same toggle, so a click on either opens or
    // closes the row.
    connect(m_expand, &QAbstractButton::clicked, this, &ListTileExpand::toggleOpen);
    setAccessibleName(title);
}

void ListTileExpand::setTitle(const QString& title)
{
    m_tile->setTitle(title);
    m_expand->setAccessibleName(title);
    setAccessibleName(title);
}

// The region takes ownership, deletes an earlier child and shows the new one at once if the row is
// already open.
void ListTileExpand::setChild(QWidget* child) { m_region->setContent(child); }

void ListTileExpand::toggleOpen()
{
    m_isOpen = !m_isOpen;
    // Icon and region are changed together here, the one place where m_isOpen flips, so the arrow
    // always matches the state.
    m_expand->setIconName(m_isOpen ? QStringLiteral("expand_less") : QStringLiteral("expand_more"));
    m_region->setShown(m_isOpen);
}

} // namespace ostrivane::universal
