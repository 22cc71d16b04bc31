/*
 * Turns icon names into pixels, from built-in SVG drawings first and from the ligatures of an icon
 * font otherwise. hasIcon(), paint() and pixmap() first make sure that a font load has been tried,
 * then resolve() maps the name to its source and remembers the answer. Rendered results are kept
 * in pixmap caches keyed by text, size, colour and device ratio. The font state and the caches are
 * function statics shared by the whole process, so loading the font once serves every icon.
 */
#include "material/material_icons.h"

#include "material/state_layer.h"
#include "outlined_icons.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <array>
#include <cmath>

namespace material {
namespace {

constexpr char kFontFile[] = "MaterialIcons-Regular.ttf";

// An empty family means no font is loaded. `tried` limits only the automatic search in
// ensureFont(); an explicit loadFontFrom() can still succeed later.
struct FontState {
    bool tried = false;
    QString family;
};
FontState& fontState()
{
    static FontState s;
    return s;
}

enum class Source { none, font, drawing };
struct Resolved {
    Source source = Source::none;
    QString text;  // the font ligature to shape, or the drawing's name
};

// Keyed by the name asked for, which can differ from the stored text when a suffix fallback
// matched.
QHash<QString, Resolved>& resolvedCache()
{
    static QHash<QString, Resolved> c;
    return c;
}

QFont iconFont(int pixelSize)
{
    QFont f(fontState().family);
    // QFont rejects a pixel size of zero or less, hence the lower bound of 1.
    f.setPixelSize(std::max(1, pixelSize));
    f.setStyleStrategy(QFont::NoFontMerging);  // a missing ligature must not become letters
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The font turns a known name into one glyph through its ligatures.
bool fontHasLigature(const QString& name)
{
    // A one-letter name would yield one glyph without any ligature and pass the count below by
    // mistake.
    if (fontState().family.isEmpty() || name.size() < 2)
        return false;
    QTextLayout layout(name, iconFont(24));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& r : layout.glyphRuns())
        glyphs += int(r.glyphIndexes().size());
    // An unknown "home" would be shaped as four letter glyphs; a known one collapses into a single
    // glyph.
    return glyphs == 1;
}

// Length of a style suffix ("_outlined", "_rounded") the font has no forms for, else 0.
qsizetype styleSuffixLength(const QString& name)
{
    for (QLatin1String suffix : {QLatin1String("_outlined"), QLatin1String("_rounded")})
        if (name.endsWith(suffix))
            return suffix.size();
    return 0;
}

Resolved resolve(QStringView nameView)
{
    const QString name = nameView.toString();
    auto& cache = resolvedCache();
    auto it = cache.find(name);
    if (it != cache.end())
        return *it;
    Resolved r;
    if (!detail::outlinedIconSvg(name).isEmpty()) {
        r = {Source::drawing, name};
    } else if (fontHasLigature(name)) {
        r = {Source::font, name};
    } else if (const qsizetype suffix = styleSuffixLength(name); suffix > 0) {
        // For "star_outlined" the base is "star", and "star_outline", "star_border" and "star" are
        // tried in that order, so an outlined form wins over the plain one.
        const QString base = name.chopped(suffix);
        for (const QString& alt : {base + QLatin1String("_outline"), base + QLatin1String("_border"), base}) {
            if (fontHasLigature(alt)) {
                r = {Source::font, alt};
                break;
            }
        }
    }
    // Font state can change (loaded later), so only successes are remembered for good.
    if (r.source != Source::none || !fontState().family.isEmpty())
        cache.insert(name, r);
    return r;
}

QImage drawingImage(const QString& name, int px)
{
    QByteArray svg = detail::outlinedIconSvg(name);
    QBuffer buffer(&svg);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(QSize(px, px));
    QImage img = reader.read();
    // The read fails when, for example, no SVG image plugin is installed; the null image tells
    // pixmap() to fall back to a blank.
    if (img.isNull())
        return {};
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Draws the ligature `text` centred in the square `box`.
void paintGlyph(QPainter* painter, const QRectF& box, const QString& text, const QColor& colour)
{
    const int px = int(box.width());
    QTextLayout layout(text, iconFont(px));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const double advance = line.naturalTextWidth();
    const double height = line.ascent() + line.descent();
    // The layout is drawn from its top left, not its baseline, so the full line height is centred:
    // an advance of 20 in a box of 24 starts 2 pixels in.
    const QPointF origin(box.left() + (px - advance) / 2.0, box.top() + (px - height) / 2.0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setPen(colour);
    layout.draw(painter, origin);
    painter->restore();
}

// Shaping a ligature is costly and icons repeat, so each glyph, size and colour is drawn once.
QPixmap glyphPixmap(const QString& text, int size, const QColor& colour, double dpr)
{
    static QHash<QString, QPixmap> cache;
    // Black "home" at size 24 and ratio 2 gives "home/24/ff000000/2". The ratio is needed because
    // the same logical size has different pixels on another screen.
    const QString key = text + QLatin1Char('/') + QString::number(size) + QLatin1Char('/')
                        + QString::number(colour.rgba(), 16) + QLatin1Char('/') + QString::number(dpr);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    // Rounded up so that a fractional size still fits: 18 at ratio 1.25 is 22.5, which becomes 23
    // device pixels.
    const int px = int(std::ceil(size * dpr));
    QPixmap pm(px, px);
    pm.fill(Qt::transparent);
    pm.setDevicePixelRatio(dpr);
    {
        // The inner block ends the painter before the pixmap is copied into the cache.
        QPainter p(&pm);
        paintGlyph(&p, QRectF(0, 0, size, size), text, colour);
    }
    // Dropping everything once more than 512 entries are held bounds the memory without tracking
    // which were used last.
    if (cache.size() > 512)
        cache.clear();
    cache.insert(key, pm);
    return pm;
}

// Holds just a name and a colour and draws through MaterialIcons::paint() on demand, so an icon
// made before the font was loaded shows up once it is.
class MaterialIconEngine : public QIconEngine {
public:
    MaterialIconEngine(QString name, QColor colour) : m_name(std::move(name)), m_colour(colour) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor c = m_colour;
        // Only the disabled mode changes the colour; active and selected icons look like normal
        // ones.
        if (mode == QIcon::Disabled)
            c = StateLayer::withOpacity(c, stateopacity::disabledContent);
        MaterialIcons::paint(painter, rect, m_name, c);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size is taken as logical: 24 at scale 2 gives a 48 pixel pixmap, while painting
        // still uses coordinates from 0 to 24.
        const QSize px = size * scale;
        QPixmap pm(px);
        pm.fill(Qt::transparent);
        pm.setDevicePixelRatio(scale);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Icons are drawn in a square, so a request for 32 by 20 is answered with 20 by 20.
        const int s = std::min(size.width(), size.height());
        return {s, s};
    }
    QIconEngine* clone() const override { return new MaterialIconEngine(m_name, m_colour); }
    QString key() const override { return QStringLiteral("material"); }
    // Lets the style recognise our icons and paint them in the control's content colour.
    QString iconName() override { return QStringLiteral("material:") + m_name; }
    bool isNull() override { return !MaterialIcons::hasIcon(m_name); }

private:
    QString m_name;
    QColor m_colour;
};

} // namespace

// The first font loaded stays: once a family is set, later calls return true without looking at
// `folder`.
bool MaterialIcons::loadFontFrom(const QString& folder)
{
    FontState& s = fontState();
    if (!s.family.isEmpty())
        return true;
    const QString path = QDir(folder).filePath(QString::fromLatin1(kFontFile));
    if (!QFile::exists(path))
        return false;
    const int id = QFontDatabase::addApplicationFont(path);
    // A failed load gives an id without families, so the empty list covers both that and a file
    // with no usable font.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qWarning("Material icons: could not load %s", qPrintable(path));
        return false;
    }
    s.family = families.first();
    resolvedCache().clear();
    return true;
}

bool MaterialIcons::ensureFont()
{
    FontState& s = fontState();
    if (!s.family.isEmpty() || s.tried)
        return !s.family.isEmpty();
    // Set before searching, so a failed search is not repeated, nor its warning printed, at each
    // repaint.
    s.tried = true;
    const QString app = QCoreApplication::applicationDirPath();
    // Beside the program, or for tools and tests in the build tree, beside the program folder.
    if (loadFontFrom(app + QLatin1String("/fonts")) || loadFontFrom(app + QLatin1String("/../out/fonts")))
        return true;
    qWarning("Material icons: font %s not found; icons are left blank", kFontFile);
    return false;
}

bool MaterialIcons::fontAvailable() { return !fontState().family.isEmpty(); }

QString MaterialIcons::fontFamily() { return fontState().family; }

bool MaterialIcons::hasIcon(QStringView name)
{
    ensureFont();
    return resolve(name).source != Source::none;
}

bool MaterialIcons::hasDrawing(QStringView name) { return !detail::outlinedIconSvg(name).isEmpty(); }

bool MaterialIcons::mirrorsInRtl(QStringView name)
{
    // Whole names are compared, so a suffixed form such as "logout_outlined" does not match.
    static constexpr std::array<const char*, 12> kDirectional{
        "arrow_back", "arrow_forward", "arrow_back_ios", "arrow_forward_ios", "chevron_left", "chevron_right",
        "navigate_before", "navigate_next", "keyboard_arrow_left", "keyboard_arrow_right", "menu_open", "logout"};
    for (const char* d : kDirectional)
        if (name == QLatin1String(d))
            return true;
    return false;
}

void MaterialIcons::paint(QPainter* painter, const QRectF& rect, QStringView name, const QColor& colour, bool mirrored)
{
    ensureFont();
    const Resolved r = resolve(name);
    // Rounded down to whole pixels so the icon stays inside `rect`: 24.6 by 30 gives a 24 pixel
    // square, centred below.
    const int px = int(std::floor(std::min(rect.width(), rect.height())));
    if (r.source == Source::none || px <= 0 || !colour.isValid())
        return;
    const QRectF box(rect.center().x() - px / 2.0, rect.center().y() - px / 2.0, px, px);

    painter->save();
    if (mirrored) {
        // Together with the negative scale this maps x to twice the centre minus x: around a
        // centre of 50, 40 lands on 60 and the box stays in place.
        painter->translate(box.center().x() * 2, 0);
        painter->scale(-1, 1);
    }
    const double dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Mirroring is a negative scale and still counts as TxScale, so mirrored glyphs use the cached
    // pixmap; a rotated or sheared painter gets the glyph drawn directly. Drawings come from their
    // pixmap in either case.
    if (r.source == Source::drawing)
        painter->drawPixmap(box.topLeft(), pixmap(name, px, colour, dpr));
    else if (painter->transform().type() > QTransform::TxScale)
        paintGlyph(painter, box, r.text, colour);  // rotated: no pixel cache
    else
        painter->drawPixmap(box.topLeft(), glyphPixmap(r.text, px, colour, dpr));
    painter->restore();
}

QPixmap MaterialIcons::pixmap(QStringView name, int size, const QColor& colour, double dpr)
{
    ensureFont();
    const int px = int(std::ceil(size * dpr));
    if (px <= 0)
        return {};
    const Resolved r = resolve(name);
    if (r.source == Source::drawing) {
        // Our own drawings are rendered from their outline once per size and colour: a repaint
        // of a page full of them would otherwise parse and render each one again.
        static QHash<QString, QPixmap> cache;
        const QString key = r.text + QLatin1Char('/') + QString::number(px) + QLatin1Char('/')
                            + QString::number(colour.rgba(), 16) + QLatin1Char('/') + QString::number(dpr);
        if (auto it = cache.constFind(key); it != cache.constEnd())
            return *it;
        QImage img = drawingImage(r.text, px);
        // A drawing that could not be rendered falls through to the blank pixmap and is not
        // cached, so the next call tries again.
        if (!img.isNull()) {
            QPainter p(&img);
            // SourceIn keeps the drawing's alpha and replaces its colours, so a half-covered edge
            // pixel becomes the requested colour at half strength.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(img.rect(), colour);
            p.end();
            QPixmap pm = QPixmap::fromImage(img);
            pm.setDevicePixelRatio(dpr);
            if (cache.size() > 512)
                cache.clear();
            cache.insert(key, pm);
            return pm;
        }
    }
    if (r.source == Source::font)
        return glyphPixmap(r.text, size, colour, dpr);
    // An unknown name still gets a transparent pixmap of the full size; only a size that is not
    // positive returns a null one.
    QPixmap pm(px, px);
    pm.fill(Qt::transparent);
    pm.setDevicePixelRatio(dpr);
    return pm;
}

QIcon MaterialIcons::icon(const QString& name, const QColor& colour)
{
    // QIcon takes ownership of the engine. The name is not checked here; an unknown one makes the
    // engine report itself as null.
    return QIcon(new MaterialIconEngine(name, colour));
}

} // namespace material
