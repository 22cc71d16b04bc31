/*
 * Builds the picker's widgets once and keeps them in step with one current colour, m_colour. Picks
 * from the grids, the clipboard and the code field run through pick, which stores the colour,
 * refreshes the display, calls onChanged and updates the recent list; a wheel drag takes a shorter
 * path and joins that list on commit. The shade and tone rows hang on a separate base set by
 * setBase, so a pick inside them leaves both rows in place. setKind swaps the main grid for the
 * wheel and sets a new base. The open function turns the closing result into the caller's
 * callback.
 */
#include "colourpicker/color_picker_dialog.h"

#include "colourpicker/color_wheel.h"
#include "colourpicker/swatch_grid.h"

#include <colour/colour_ops.h>
#include <colour/tonal_palette.h>
#include <material/components/button.h>
#include <material/components/icon_button.h>
#include <material/components/overlay_host.h>
#include <material/components/text_field.h>
#include <material/components/toggle_buttons.h>
#include <material/elevation_painter.h>
#include <material/theme.h>
#include <material/theme_scope.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace colourpicker {

namespace {

const material::TextStyle& styleOf(const material::Theme& t, TextRole role)
{
    switch (role) {
    case TextRole::titleLarge: return t.textTheme.titleLarge;
    case TextRole::titleMedium: return t.textTheme.titleMedium;
    case TextRole::titleSmall: return t.textTheme.titleSmall;
    case TextRole::bodyLarge: return t.textTheme.bodyLarge;
    case TextRole::bodyMedium: return t.textTheme.bodyMedium;
    }
    return t.textTheme.bodyLarge;
}

// Changes only the font and the WindowText role, so the label's other palette entries stay as they
// were.
void paintLabel(QLabel* label, const material::TextStyle& style, const QColor& colour)
{
    label->setFont(style.font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// Plain text keeps markup in a caller's string from being rendered. An empty text hides the label,
// so an unset heading takes no room in the layout.
QLabel* makeLabel(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setVisible(!text.isEmpty());
    return l;
}

// Compares 8-bit channels with alpha. QColor's own == also compares the colour model, so an HSV
// colour and its RGB twin would differ there.
bool sameColour(const QColor& a, const QColor& b)
{
    return a.rgba() == b.rgba();
}

} // namespace

// An invalid start colour becomes black, and colours are brought to RGB before they are kept.
// Invalid recent colours are skipped without counting towards maxRecent. The widgets must exist
// before restyle can give them fonts and colours, hence build first.
ColorPickerDialog::ColorPickerDialog(const ColorPickerOptions& options, QWidget* parent)
    : material::Dialog(parent), m_options(options)
{
    setObjectName(QStringLiteral("colourPickerDialog"));
    m_colour = options.colour.isValid() ? options.colour.toRgb() : QColor(Qt::black);
    for (const QColor& c : options.recentColors) {
        if (m_recent.size() >= options.maxRecent)
            break;
        if (c.isValid())
            m_recent.append(c.toRgb());
    }
    build();
    restyle();
}

ColorPickerDialog::~ColorPickerDialog() = default;

// Without a host it returns null before a dialog is made, and onClosed is then not called.
ColorPickerDialog* ColorPickerDialog::open(QWidget* anchor, const ColorPickerOptions& options,
                                           std::function<void(bool)> onClosed)
{
    material::OverlayHost* host = material::OverlayHost::request(anchor, "colour picker");
    if (!host)
        return nullptr;
    auto* dialog = new ColorPickerDialog(options);
    const int m = dialog->shadowMargin();
    material::OverlayOptions o;
    o.owner = anchor;
    // The opacity is held to 0..1 and scaled to an alpha byte: the default 0.05 gives 12.75,
    // rounded to 13.
    o.barrierColour = QColor(0, 0, 0, int(std::lround(std::clamp(options.barrierOpacity, 0.0, 1.0) * 255)));
    // The dialog widget is wider than its visible surface by the shadow margin on both sides,
    // while the options speak of the surface. So the margin is added to the width here and taken
    // off the inset below, which stops at 0 when the shadow is wider than the inset.
    o.maxWidth = options.maxWidth + 2 * m;
    const int inset = std::max(0, options.inset - m);
    o.inset = QMargins(inset, inset, inset, inset);
    // Copied out because the handler outlives this call, and with it perhaps the caller's options
    // object.
    const bool reportCancel = options.reportCancel;
    o.onClosed = [dialog, reportCancel, fn = std::move(onClosed)](const QVariant& result) {
        emit dialog->finished(result);
        // Only a bool holding true counts as confirmed. A result of another type, such as an empty
        // variant, is taken as a cancel.
        const bool confirmed = result.typeId() == QMetaType::Bool && result.toBool();
        if (fn && (confirmed || reportCancel))
            fn(confirmed);
    };
    host->open(dialog, o);
    // Start where the colours are, not on the first title-bar button.
    if (dialog->m_kind == PickerKind::wheel)
        dialog->m_wheel->setFocus(Qt::TabFocusReason);
    else
        dialog->m_mainGrid->setFocus(Qt::TabFocusReason);
    return dialog;
}

// Creates and connects the widgets, then picks the starting kind. Parts switched off by copyPaste
// or titleBarActions are not created, so their pointers stay null, whereas the tonal palette,
// names, code field and recent grid are created in any case and merely hidden. Code elsewhere may
// therefore use those without a null check.
void ColorPickerDialog::build()
{
    const ColorPickerOptions& o = m_options;
    setAccessibleName(o.title);

    // Title bar.
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    m_title = makeLabel(this, o.title);
    m_title->setWordWrap(false);
    titleRow->addWidget(m_title, 1);
    // Buttons land in the title row in the order of the calls: copy, paste, close, OK.
    auto iconButton = [this, titleRow](const char* icon, const QString& name) {
        auto* b = new material::IconButton(QString::fromLatin1(icon), material::IconButton::Variant::standard, this);
        b->setToolTip(name);
        b->setAccessibleName(name);
        titleRow->addWidget(b);
        return b;
    };
    if (o.copyPaste) {
        m_copy = iconButton("content_copy", tr("Copy color code"));
        m_paste = iconButton("content_paste", tr("Paste color code"));
        connect(m_copy, &QAbstractButton::clicked, this, &ColorPickerDialog::copyCode);
        connect(m_paste, &QAbstractButton::clicked, this, [this] { pasteCode(); });
    }
    if (o.titleBarActions) {
        m_close = iconButton("close", tr("Cancel"));
        m_ok = iconButton("check", tr("OK"));
        connect(m_close, &QAbstractButton::clicked, this, &ColorPickerDialog::cancel);
        connect(m_ok, &QAbstractButton::clicked, this, &ColorPickerDialog::confirm);
    }
    body()->addLayout(titleRow);
    m_feedback = makeLabel(this, {});
    m_feedback->setAccessibleName(tr("Clipboard status"));
    body()->addWidget(m_feedback);
    m_feedbackTimer = new QTimer(this);
    m_feedbackTimer->setSingleShot(true);
    connect(m_feedbackTimer, &QTimer::timeout, this, [this] {
        m_feedback->clear();
        m_feedback->hide();
    });

    // Scrolling content.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Focus moves through the controls inside; the area scrolls to each by itself.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    m_content = content;
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(8);

    m_kinds = new material::ToggleButtons(content);
    m_kinds->setAccessibleName(tr("Picker kind"));
    for (const auto& [kind, label] : o.kinds) {
        m_kinds->addText(label);
        m_kindOrder.append(kind);
    }
    // The row reports an index, which m_kindOrder maps back to a kind; both are filled in the same
    // loop, so their positions agree.
    connect(m_kinds, &material::ToggleButtons::toggled, this, [this](int index, bool) {
        if (index >= 0 && index < m_kindOrder.size())
            setKind(m_kindOrder.at(index));
    });
    col->addWidget(m_kinds, 0, Qt::AlignHCenter);
    m_kinds->setVisible(m_kindOrder.size() > 1);

    m_heading = makeLabel(content, o.heading);
    col->addWidget(m_heading);

    m_stack = new QStackedWidget(content);
    m_mainGrid = new SwatchGrid(o.itemSize, o.spacing);
    m_mainGrid->setAccessibleName(o.heading.isEmpty() ? tr("Colors") : o.heading);
    m_wheel = new ColorWheel({o.wheelDiameter, o.wheelRingWidth, o.wheelSquarePadding, o.wheelSquareRadius});
    auto* wheelPage = new QWidget;
    auto* wheelBox = new QHBoxLayout(wheelPage);
    wheelBox->setContentsMargins(0, 0, 0, 0);
    wheelBox->addWidget(m_wheel, 0, Qt::AlignHCenter);
    // The page order matters: setKind shows page 0 for the grid and page 1 for the wheel.
    m_stack->addWidget(m_mainGrid);
    m_stack->addWidget(wheelPage);
    col->addWidget(m_stack);
    // The grid's items were made from swatchesOf(m_kind) in the same order, so the index finds the
    // swatch again. setBase goes first to fill the shade row; the pick that follows then marks the
    // new colour in it.
    connect(m_mainGrid, &SwatchGrid::picked, this, [this](int index, const QColor&) {
        const QList<Swatch> list = swatchesOf(m_kind);
        if (index < 0 || index >= list.size())
            return;
        const Swatch& s = list.at(index);
        setBase(s.main(), s.shades, s.name, s.accent);
        pick(s.main());
    });
    connect(m_wheel, &ColorWheel::colourChanged, this, [this](const QColor& c) {
        // Live while dragging; it joins the recent colours once the drag ends.
        m_colour = c;
        showColour(c, true);
        if (m_options.onChanged)
            m_options.onChanged(c);
    });
    connect(m_wheel, &ColorWheel::colourCommitted, this, [this](const QColor& c) { remember(c); });

    m_subheading = makeLabel(content, o.subheading);
    col->addWidget(m_subheading);
    m_shadeGrid = new SwatchGrid(o.itemSize, o.spacing, content);
    m_shadeGrid->setAccessibleName(tr("Shades"));
    col->addWidget(m_shadeGrid);
    // The base is left alone, so the user can try one shade after another in the same row.
    connect(m_shadeGrid, &SwatchGrid::picked, this, [this](int, const QColor& c) { pick(c); });

    m_toneGrid = new SwatchGrid(o.itemSize, o.spacing, content);
    m_toneGrid->setSingleRow(true);
    m_toneGrid->setAccessibleName(tr("Tonal palette"));
    m_toneGrid->setVisible(o.showTonalPalette);
    col->addWidget(m_toneGrid);
    connect(m_toneGrid, &SwatchGrid::picked, this, [this](int, const QColor& c) { pick(c); });

    // A single blank keeps the label one line high, so the layout does not jump when a colour has
    // no material name.
    m_materialName = makeLabel(content, QStringLiteral(" "));
    m_materialName->setAccessibleName(tr("Material name"));
    m_colorName = makeLabel(content, QStringLiteral(" "));
    m_colorName->setAccessibleName(tr("Color name"));
    m_materialName->setVisible(o.showNames);
    m_colorName->setVisible(o.showNames);
    m_materialName->setAlignment(Qt::AlignHCenter);
    m_colorName->setAlignment(Qt::AlignHCenter);
    col->addWidget(m_materialName);
    col->addWidget(m_colorName);

    auto* codeRow = new QHBoxLayout;
    codeRow->setSpacing(4);
    m_edit = new material::IconButton(QStringLiteral("edit"), material::IconButton::Variant::standard, content);
    m_edit->setToolTip(tr("Edit color code"));
    m_edit->setAccessibleName(tr("Edit color code"));
    codeRow->addStretch(1);
    codeRow->addWidget(m_edit);
    material::InputDecoration deco;
    deco.prefixIcon.clear();
    deco.hint = QStringLiteral("AARRGGBB");
    m_code = new material::TextField(deco, content);
    m_code->setAccessibleName(tr("Color code"));
    m_code->lineEdit()->setAccessibleName(tr("Color code"));
    m_code->lineEdit()->setMaxLength(12);
    // The pattern admits unfinished codes while typing, from 0 to 8 digits. Whether the length is
    // right is checked later by applyCode, so "2196F" can be typed but leads to the error text.
    // The limit of 12 characters leaves room for two blanks beside "0x" and eight digits.
    m_code->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*(#|0[xX])?[0-9A-Fa-f]{0,8}\\s*")), m_code));
    m_code->setFixedWidth(180);
    m_code->setVisible(o.showCode);
    m_edit->setVisible(false);
    codeRow->addWidget(m_code);
    codeRow->addStretch(1);
    col->addLayout(codeRow);
    connect(m_edit, &QAbstractButton::clicked, this, [this] {
        m_code->lineEdit()->setFocus(Qt::OtherFocusReason);
        m_code->lineEdit()->selectAll();
    });
    // An error from applyCode lasts until the text is next edited.
    connect(m_code, &material::TextField::textChanged, this, [this] { m_code->setErrorText({}); });
    // Leaving the field applies the code too, but only if it differs from the current one;
    // otherwise merely tabbing through would count as a pick and call onChanged.
    connect(m_code->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (m_code->lineEdit()->text().trimmed() != codeText())
            applyCode();
    });
    // Enter in the code field takes a valid code and confirms; a bad one stays to be mended.
    m_code->lineEdit()->installEventFilter(this);

    m_recentHeading = makeLabel(content, o.recentHeading);
    m_recentGrid = new SwatchGrid(o.itemSize, o.spacing, content);
    m_recentGrid->setAccessibleName(o.recentHeading.isEmpty() ? tr("Recent colors") : o.recentHeading);
    col->addWidget(m_recentHeading);
    col->addWidget(m_recentGrid);
    // A recent colour brings no swatch with it, so its shades are generated from the colour itself
    // and carry no swatch name.
    connect(m_recentGrid, &SwatchGrid::picked, this, [this](int, const QColor& c) {
        setBase(c, primaryShades(c), {}, false);
        pick(c);
    });
    col->addStretch(1);
    m_scroll->setWidget(content);
    body()->addWidget(m_scroll, 1);

    if (!o.titleBarActions) {
        auto* actions = new QHBoxLayout;
        actions->setSpacing(8);
        actions->addStretch(1);
        m_cancelAction = new material::Button(material::Button::Kind::text, tr("Cancel"), this);
        m_okAction = new material::Button(material::Button::Kind::text, tr("OK"), this);
        actions->addWidget(m_cancelAction);
        actions->addWidget(m_okAction);
        connect(m_cancelAction, &QAbstractButton::clicked, this, &ColorPickerDialog::cancel);
        connect(m_okAction, &QAbstractButton::clicked, this, &ColorPickerDialog::confirm);
        body()->addSpacing(8);
        body()->addLayout(actions);
    }

    // Start on the kind and swatch that hold the colour, else the wheel, else the first kind.
    PickerKind start = m_kindOrder.isEmpty() ? PickerKind::wheel : m_kindOrder.first();
    bool found = false;
    for (PickerKind k : m_kindOrder) {
        if (k == PickerKind::wheel)
            continue;
        for (const Swatch& s : swatchesOf(k)) {
            for (const QColor& c : s.shades) {
                if ((c.rgb() & 0xFFFFFF) == (m_colour.rgb() & 0xFFFFFF)) {
                    start = k;
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
        if (found)
            break;
    }
    if (!found && m_kindOrder.contains(PickerKind::wheel))
        start = PickerKind::wheel;
    m_kind = start == PickerKind::wheel ? PickerKind::primary : PickerKind::wheel; // force a change
    // Must run after all the widgets above are made: through showColour it reaches the shade, tone
    // and recent grids, the name labels and the code field.
    setKind(start);
    m_recentGrid->setItems([this] {
        QList<SwatchGrid::Item> items;
        for (const QColor& c : m_recent)
            items.append({c, materialName(c, m_options.customSwatches)});
        return items;
    }());
    m_recentHeading->setVisible(o.showRecent && !o.recentHeading.isEmpty());
    m_recentGrid->setVisible(o.showRecent);
    // Marked again here because the recent grid was still empty when setKind ran.
    m_recentGrid->setCurrentColour(m_colour);
}

// The position in the returned list is the item index in the main grid, so for a given kind the
// order must stay the same from call to call. The wheel has no swatches and gives an empty list.
QList<Swatch> ColorPickerDialog::swatchesOf(PickerKind kind) const
{
    switch (kind) {
    case PickerKind::primary: return materialPrimaries();
    case PickerKind::accent: return materialAccents();
    case PickerKind::both: return materialPrimaries() + materialAccents();
    case PickerKind::bw:
        // White stands twice in its own list: at index 0 as shade 50 and at index 5 as shade 500,
        // the one main() stands for, so the swatch appears as white in the grid and not as a grey.
        return {Swatch{tr("Black"), primaryShades(Qt::black), false},
                Swatch{tr("White"), {QColor(Qt::white), QColor(0xFFF5F5F5), QColor(0xFFEEEEEE), QColor(0xFFE0E0E0),
                                     QColor(0xFFBDBDBD), QColor(Qt::white), QColor(0xFF9E9E9E), QColor(0xFF757575),
                                     QColor(0xFF616161), QColor(0xFF424242)},
                       false}};
    case PickerKind::custom: return m_options.customSwatches;
    case PickerKind::wheel: return {};
    }
    return {};
}

// Marks the kind's button, shows its page and sets a new base from the current colour; the colour
// itself does not change and onChanged is not called. A kind that is not among those offered is
// still shown, with no button marked.
void ColorPickerDialog::setKind(PickerKind kind)
{
    const int index = int(m_kindOrder.indexOf(kind));
    QList<bool> sel;
    for (int i = 0; i < m_kindOrder.size(); ++i)
        sel.append(i == index);
    // Done before the early return, so that a click on the button already chosen still leaves
    // exactly that one marked.
    m_kinds->setSelection(sel);
    if (kind == m_kind)
        return;
    m_kind = kind;
    const bool wheel = kind == PickerKind::wheel;
    m_stack->setCurrentIndex(wheel ? 1 : 0);
    // The stack takes the height of the page shown, not of the tallest.
    for (int i = 0; i < m_stack->count(); ++i)
        m_stack->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                          i == m_stack->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    // The stack's size hint counts a page with an Ignored vertical policy as having no height, so
    // the layout has to ask for the hint again after the policies change.
    m_stack->updateGeometry();
    m_heading->setVisible(!wheel && !m_options.heading.isEmpty());
    m_subheading->setText(wheel ? m_options.wheelSubheading : m_options.subheading);
    m_subheading->setVisible(!m_subheading->text().isEmpty());
    m_edit->setVisible(wheel && m_options.showCode);
    if (wheel) {
        m_wheel->setColour(m_colour);
        setBase(m_colour, primaryShades(m_colour), {}, false);
    } else {
        fillMainGrid();
    }
    // Passing false, since the base was set just above; what remains is to refresh the marks, the
    // names and the code.
    showColour(m_colour, false);
}

// Fills the grid for the current kind and sets the base to match m_colour. It is also used after a
// typed or pasted code, because pick alone would leave the shades of the former swatch standing.
void ColorPickerDialog::fillMainGrid()
{
    const QList<Swatch> list = swatchesOf(m_kind);
    QList<SwatchGrid::Item> items;
    for (const Swatch& s : list)
        items.append({s.main(), s.name});
    m_mainGrid->setItems(items);
    // The swatch that holds the current colour, if any, drives the shades.
    for (int i = 0; i < list.size(); ++i) {
        for (const QColor& c : list.at(i).shades) {
            if ((c.rgb() & 0xFFFFFF) == (m_colour.rgb() & 0xFFFFFF)) {
                m_mainGrid->setCurrent(i);
                setBase(list.at(i).main(), list.at(i).shades, list.at(i).name, list.at(i).accent);
                return;
            }
        }
    }
    // No swatch of this kind holds the colour, so its shades are generated and labelled without a
    // name.
    setBase(m_colour, primaryShades(m_colour), {}, false);
}

// Rebuilds the shade and tone rows from a base, which need not be the current colour: when the
// user picks Blue [700], the base can still be Blue's main colour. The accent flag selects the
// labels, "A200" rather than "500".
void ColorPickerDialog::setBase(const QColor& base, const QList<QColor>& shades, const QString& swatchName, bool accent)
{
    m_base = base;
    Swatch s{swatchName, shades, accent};
    QList<SwatchGrid::Item> items;
    for (int i = 0; i < shades.size(); ++i)
        items.append({shades.at(i), swatchName.isEmpty() ? s.shadeLabel(i) : QStringLiteral("%1 [%2]").arg(swatchName, s.shadeLabel(i))});
    m_shadeGrid->setItems(items);
    QList<SwatchGrid::Item> tones;
    // The palette is made from the base's RGB without alpha, and its tones are opaque. The tone
    // row marks exact matches including alpha, so it usually shows no mark for a translucent
    // colour.
    const colour::TonalPalette palette = colour::TonalPalette::fromArgb(base.rgb());
    for (int t : kTones)
        tones.append({QColor::fromRgb(palette.tone(t)), tr("Tone %1").arg(t)});
    m_toneGrid->setItems(tones);
    // The marks follow m_colour and not the base. If a caller changes m_colour afterwards,
    // showColour sets them anew.
    m_shadeGrid->setCurrentColour(m_colour);
    m_toneGrid->setCurrentColour(m_colour);
}

// The common path of finished picks; an invalid colour is ignored. m_colour is stored before
// onChanged runs, so a callback that reads colour() gets the new value. The base is not touched,
// which is why callers that bring in a colour from elsewhere also call setBase or fillMainGrid.
void ColorPickerDialog::pick(const QColor& colour)
{
    if (!colour.isValid())
        return;
    m_colour = colour.toRgb();
    showColour(m_colour, false);
    // setColour does not report, so this cannot come back through colourChanged.
    if (m_kind == PickerKind::wheel)
        m_wheel->setColour(m_colour);
    if (m_options.onChanged)
        m_options.onChanged(m_colour);
    remember(m_colour);
}

// Refreshes the display without calling onChanged or touching the recent list. With fromWheel the
// base follows the colour, so the shades and tones change during a drag.
void ColorPickerDialog::showColour(const QColor& colour, bool fromWheel)
{
    if (fromWheel)
        setBase(colour, primaryShades(colour), {}, false);
    m_shadeGrid->setCurrentColour(colour);
    m_toneGrid->setCurrentColour(colour);
    m_recentGrid->setCurrentColour(colour);
    if (m_kind != PickerKind::wheel) {
        // Keep the main grid's check on the swatch of the shown colour.
        const QList<Swatch> list = swatchesOf(m_kind);
        // Stops at the first swatch that holds the colour, comparing without alpha, as
        // fillMainGrid does.
        int holder = -1;
        for (int i = 0; i < list.size() && holder < 0; ++i)
            for (const QColor& c : list.at(i).shades)
                if ((c.rgb() & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF)) {
                    holder = i;
                    break;
                }
        if (holder >= 0 || m_mainGrid->current() >= 0) {
            if (holder >= 0)
                m_mainGrid->setCurrent(holder);
        }
    }
    m_materialName->setText(materialNameText().isEmpty() ? QStringLiteral(" ") : materialNameText());
    m_colorName->setText(colorNameText());
    // While the user is typing, the field keeps its text; a change on the wheel overrides that.
    // applyCode writes the field itself for this reason.
    if (!m_code->lineEdit()->hasFocus() || fromWheel)
        m_code->setText(codeText());
    m_code->setEmpty(false);
}

// A colour already in the list, alpha included, changes nothing: it is not moved to the front and
// onRecentColorsChanged is not called. Thus a pick from the recent grid does not rebuild that grid
// while its signal is still being handled.
void ColorPickerDialog::remember(const QColor& colour)
{
    if (!m_options.showRecent)
        return;
    for (const QColor& c : m_recent)
        if (sameColour(c, colour))
            return;
    m_recent.prepend(colour);
    // New colours enter at the front, so the oldest drop off the end: with maxRecent 9, a tenth
    // colour pushes out the last one.
    while (m_recent.size() > m_options.maxRecent)
        m_recent.removeLast();
    QList<SwatchGrid::Item> items;
    for (const QColor& c : m_recent)
        items.append({c, materialName(c, m_options.customSwatches)});
    m_recentGrid->setItems(items);
    m_recentGrid->setCurrentColour(m_colour);
    if (m_options.onRecentColorsChanged)
        m_options.onRecentColorsChanged(m_recent);
}

QString ColorPickerDialog::materialNameText() const
{
    return materialName(m_colour, m_options.customSwatches);
}

QString ColorPickerDialog::colorNameText() const
{
    return colorName(m_colour);
}

QString ColorPickerDialog::codeText() const
{
    return colour::hex8(m_colour.rgba());
}

QString ColorPickerDialog::feedbackText() const
{
    return m_feedback->text();
}

void ColorPickerDialog::feedback(const QString& text)
{
    m_feedback->setText(text);
    m_feedback->show();
    // Starting a running timer begins it anew, so a second message gets its full time even if the
    // first was about to vanish.
    m_feedbackTimer->start(std::max(0, m_options.feedbackMs));
}

void ColorPickerDialog::copyCode()
{
    QGuiApplication::clipboard()->setText(codeText());
    feedback(tr("Copied %1").arg(codeText()));
}

// The text is parsed before anything is changed, so a clipboard without a code leaves the colour
// as it was and only shows a message.
bool ColorPickerDialog::pasteCode()
{
    const std::optional<QColor> c = parseColourCode(QGuiApplication::clipboard()->text());
    if (!c) {
        feedback(tr("The clipboard holds no color code"));
        return false;
    }
    pick(*c);
    // The code may belong to another swatch or to none, so the base is chosen again: generated
    // shades for the wheel, a search through the swatches for the other kinds.
    if (m_kind == PickerKind::wheel)
        setBase(*c, primaryShades(*c), {}, false);
    else
        fillMainGrid();
    feedback(tr("Pasted %1").arg(codeText()));
    return true;
}

// Takes the text of the code field as a pick. On a bad code it sets the error, leaves both text
// and colour alone and returns false, which keeps Enter from confirming.
bool ColorPickerDialog::applyCode()
{
    const std::optional<QColor> c = parseColourCode(m_code->text());
    if (!c) {
        m_code->setErrorText(tr("Enter 6 or 8 hex digits"));
        return false;
    }
    m_code->setErrorText({});
    pick(*c);
    if (m_kind == PickerKind::wheel)
        setBase(*c, primaryShades(*c), {}, false);
    else
        fillMainGrid();
    // Writes the full code even though the field may have focus: "2196F3" becomes the eight-digit
    // form with alpha. The text then equals codeText(), so leaving the field does not apply it a
    // second time.
    m_code->setText(codeText());
    return true;
}

void ColorPickerDialog::confirm()
{
    done(true);
}

// Does not go back to the starting colour. A caller that applied the live picks has to undo them
// itself when it hears of the cancel.
void ColorPickerDialog::cancel()
{
    done(false);
}

bool ColorPickerDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_code->lineEdit() && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // An unchanged code needs no new pick, so Enter confirms at once; a changed one must
            // first be accepted by applyCode.
            if (m_code->lineEdit()->text().trimmed() == codeText() || applyCode())
                confirm();
            // Enter is swallowed even after a bad code. Passed on, it could reach keyPressEvent,
            // which confirms without looking at the field.
            return true;
        }
    }
    return material::Dialog::eventFilter(watched, event);
}

void ColorPickerDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        confirm();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // Outside a host (no overlay to close it) Escape still cancels.
        cancel();
        e->accept();
        return;
    }
    material::Dialog::keyPressEvent(e);
}

// Sets the margins, then takes fonts and colours from the theme; without a theme the labels keep
// what they have.
void ColorPickerDialog::restyle()
{
    material::Dialog::restyle();
    const int m = shadowMargin();
    const QMargins& pad = m_options.padding;
    // The shadow margin is added to the padding, so the content keeps clear of the band where the
    // shadow is drawn.
    body()->setContentsMargins(m + pad.left(), m + pad.top(), m + pad.right(), m + pad.bottom());
    // Before build has run there are no labels to style, only margins to set.
    if (!m_title)
        return;
    const auto theme = material::ThemeScope::themeFor(this);
    if (!theme)
        return;
    const QColor text = theme->color(material::Role::onSurface);
    const QColor muted = theme->color(material::Role::onSurfaceVariant);
    paintLabel(m_title, styleOf(*theme, m_options.titleRole), text);
    // The content lies on the dialog's own surface.
    for (QWidget* w : {static_cast<QWidget*>(m_scroll), m_scroll->viewport(), m_content}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Qt::transparent);
        p.setColor(QPalette::Base, Qt::transparent);
        w->setPalette(p);
        w->setAutoFillBackground(false);
    }
    for (QLabel* l : {m_heading, m_subheading, m_recentHeading})
        paintLabel(l, styleOf(*theme, m_options.headingRole), text);
    paintLabel(m_materialName, theme->textTheme.bodyMedium, text);
    paintLabel(m_colorName, theme->textTheme.bodyMedium, muted);
    paintLabel(m_feedback, theme->textTheme.bodySmall, theme->color(material::Role::primary));
    // The chosen kind in primary.
    material::ToggleButtonsTheme tb = theme->toggleButtons;
    const QColor primary = theme->color(material::Role::primary);
    tb.selectedContent = primary;
    tb.selectedBorder = primary;
    QColor fill = primary;
    fill.setAlphaF(0.12f);
    tb.selectedFill = fill;
    m_kinds->setToggleButtonsTheme(tb);
}

// Gives the surface size plus the shadow margin on each side. The width is minWidth, and the
// height is at least minHeight.
QSize ColorPickerDialog::sizeHint() const
{
    const int m = shadowMargin();
    const int w = std::clamp(m_options.minWidth, 0, std::max(m_options.minWidth, m_options.maxWidth));
    const QMargins pad = m_options.padding;
    int contentH = 0;
    if (QWidget* c = m_scroll->widget())
        contentH = c->hasHeightForWidth() ? c->heightForWidth(w - pad.left() - pad.right()) : c->sizeHint().height();
    // The scroll area's own hint does not follow the full content height, so it is taken out and
    // contentH put in its place. Say the margin is 10, the layout asks for 300 and the scroll area
    // for 200: chrome is 100, and with content of 600 the surface gets 100 - 20 + 600 = 680 and
    // the widget 700.
    const int chrome = layout()->sizeHint().height() - m_scroll->sizeHint().height();
    const int h = std::max(m_options.minHeight, chrome - 2 * m + contentH);
    return QSize(w + 2 * m, h + 2 * m);
}

// Far below the preferred size: in a small window the scroll area gives up height and its content
// scrolls.
QSize ColorPickerDialog::minimumSizeHint() const
{
    return QSize(200, 200);
}

} // namespace colourpicker
