// Draws the demonstration pictures of the application: one entry per file, each a
// deterministic drawing (no randomness, no input files), so a rerun gives the same bytes.
//
//     make_pictures <output folder> [file name...]      every entry, or the named ones

#include <material/components/toast.h>
#include <material/material_icons.h>

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Entry {
    const char* file;
    int quality;  // JPEG quality; -1 for lossless formats
    std::function<QImage()> draw;
};

// A head-and-shoulders silhouette in soft violet tones on a round-friendly square: the avatar
// of the demonstration user.
QImage avatar()
{
    const int s = 256;
    QImage img(s, s, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, s, s);
    bg.setColorAt(0, QColor(0xFF9FA8DA));
    bg.setColorAt(1, QColor(0xFF5C6BC0));
    p.fillRect(img.rect(), bg);

    // Shoulders, then the neck and the head above them.
    QPainterPath shoulders;
    shoulders.moveTo(28, s);
    shoulders.cubicTo(34, 190, 78, 168, 128, 168);
    shoulders.cubicTo(178, 168, 222, 190, 228, s);
    shoulders.closeSubpath();
    QLinearGradient shirt(0, 168, 0, s);
    shirt.setColorAt(0, QColor(0xFF303F9F));
    shirt.setColorAt(1, QColor(0xFF1A237E));
    p.fillPath(shoulders, shirt);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFF2C9A8));
    p.drawRoundedRect(QRectF(110, 140, 36, 40), 14, 14);
    QRadialGradient face(QPointF(120, 98), 60);
    face.setColorAt(0, QColor(0xFFF8D9BF));
    face.setColorAt(1, QColor(0xFFEBBF9C));
    p.setBrush(face);
    p.drawEllipse(QPointF(128, 104), 44, 50);
    // Hair: a cap over the top of the head.
    QPainterPath hair;
    hair.moveTo(82, 104);
    hair.cubicTo(78, 50, 112, 40, 134, 42);
    hair.cubicTo(166, 44, 182, 70, 174, 108);
    hair.cubicTo(164, 80, 140, 72, 112, 78);
    hair.cubicTo(96, 82, 88, 92, 82, 104);
    p.fillPath(hair, QColor(0xFF4E342E));
    return img;
}

// A tiled pattern of offset triangles in blue-violet shades, quiet enough to carry text.
QImage pattern()
{
    const int w = 560, h = 260;
    QImage img(w, h, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, QColor(0xFFE8EAF6));
    bg.setColorAt(1, QColor(0xFFD1D9FF));
    p.fillRect(img.rect(), bg);
    const double side = 40;
    const double rowH = side * std::sqrt(3.0) / 2;
    const QColor shades[] = {QColor::fromRgba(0x283F51B5), QColor::fromRgba(0x1A7986CB), QColor::fromRgba(0x223949AB),
                             QColor::fromRgba(0x147C4DFF)};
    p.setPen(Qt::NoPen);
    for (int row = 0; row * rowH < h + rowH; ++row) {
        const double y = row * rowH;
        const double shift = (row % 2) ? side / 2 : 0;
        for (int col = -1; col * side < w + side; ++col) {
            const double x = col * side + shift;
            QPainterPath up, down;
            up.moveTo(x, y + rowH);
            up.lineTo(x + side / 2, y);
            up.lineTo(x + side, y + rowH);
            up.closeSubpath();
            down.moveTo(x + side / 2, y);
            down.lineTo(x + side * 1.5, y);
            down.lineTo(x + side, y + rowH);
            down.closeSubpath();
            // A fixed scatter from the cell's position keeps the result reproducible.
            const int k = (row * 7 + col * 13 + 100) % 4;
            p.setBrush(shades[k]);
            p.drawPath(up);
            p.setBrush(shades[(k + 2) % 4]);
            p.drawPath(down);
        }
    }
    return img;
}

// A toast of the showcase's toast page, rendered offscreen as the application draws it: the
// title, the kind's icon and colour, the look, and for the blurred one a soft colour field
// behind it. Transparent around the toast's shadow.
QImage toastPicture(material::ToastKind kind, material::ToastLook look, bool blur)
{
    auto* toast = new material::Toast(QStringLiteral("Component updates available."), kind, look, blur);
    toast->setAttribute(Qt::WA_DontShowOnScreen);
    const int w = toast->sizeHint().width();
    toast->resize(w, toast->heightForWidth(w));
    if (blur) {
        QImage backdrop(toast->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter bp(&backdrop);
        QLinearGradient g(0, 0, backdrop.width(), backdrop.height());
        g.setColorAt(0, QColor(0xFFB39DDB));
        g.setColorAt(0.5, QColor(0xFF80CBC4));
        g.setColorAt(1, QColor(0xFFFFCC80));
        bp.fillRect(backdrop.rect(), g);
        bp.end();
        toast->setBackdrop(backdrop);
    }
    toast->show();
    QImage img(toast->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    toast->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    delete toast;
    return img;
}

// An abstract colour field for the carousel's hero items: overlapping soft discs over a
// two-colour gradient, one palette per picture.
QImage colourField(int index)
{
    const int w = 720, h = 450;
    struct Palette {
        QRgb from, to, a, b, c;
    };
    static const Palette palettes[] = {
        {0xFF0D47A1, 0xFF26C6DA, 0xFF80DEEA, 0xFF1565C0, 0xFFE1F5FE},  // a flow of blues
        {0xFF1B5E20, 0xFFFFD54F, 0xFFAED581, 0xFF33691E, 0xFFFFF59D},  // light through leaves
        {0xFF6A1B9A, 0xFF4DD0E1, 0xFFF48FB1, 0xFF7E57C2, 0xFFB2EBF2},  // iridescent violets
        {0xFF004D40, 0xFF90CAF9, 0xFF4DB6AC, 0xFF01579B, 0xFFE0F2F1},  // sea greens
        {0xFF1A237E, 0xFF7986CB, 0xFF3949AB, 0xFF9FA8DA, 0xFF283593},  // deep blues
        {0xFF37474F, 0xFF90A4AE, 0xFF607D8B, 0xFFB0BEC5, 0xFF263238},  // rain greys
    };
    const Palette& pal = palettes[index % 6];
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, QColor::fromRgba(pal.from));
    bg.setColorAt(1, QColor::fromRgba(pal.to));
    p.fillRect(img.rect(), bg);
    p.setPen(Qt::NoPen);
    const QRgb discs[] = {pal.a, pal.b, pal.c};
    // Fixed positions from the index keep the result reproducible.
    for (int i = 0; i < 7; ++i) {
        const double cx = std::fmod(97.0 * (i + 1) * (index + 3), w);
        const double cy = std::fmod(61.0 * (i + 2) * (index + 5), h);
        const double r = 90 + std::fmod(37.0 * (i + index), 140);
        QColor c = QColor::fromRgba(discs[i % 3]);
        QRadialGradient g(QPointF(cx, cy), r);
        c.setAlphaF(0.75);
        g.setColorAt(0, c);
        c.setAlphaF(0);
        g.setColorAt(1, c);
        p.setBrush(g);
        p.drawEllipse(QPointF(cx, cy), r, r);
    }
    return img;
}

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> list = [] {
        std::vector<Entry> l = {
            {"avatar-2.jpg", 90, avatar},
            {"user-bg-pattern.png", -1, pattern},
        };
        using material::ToastKind;
        using material::ToastLook;
        static const char* const kinds[] = {"success", "info", "warning", "error"};
        struct Look {
            const char* name;
            ToastLook look;
            bool blur;
        };
        static const Look looks[] = {{"simple", ToastLook::fillColored, false},
                                     {"flat", ToastLook::flatColored, false},
                                     {"blur", ToastLook::flat, true}};
        static std::vector<std::string> names;
        names.reserve(12 + 6);
        for (const Look& look : looks)
            for (int k = 0; k < 4; ++k) {
                names.push_back(std::string(look.name) + "_" + kinds[k] + "_toast.png");
                l.push_back({names.back().c_str(), -1,
                             [look, k] { return toastPicture(ToastKind(k), look.look, look.blur); }});
            }
        for (int i = 0; i < 6; ++i) {
            names.push_back("content_based_color_scheme_" + std::to_string(i + 1) + ".png");
            l.push_back({names.back().c_str(), -1, [i] { return colourField(i); }});
        }
        return l;
    }();
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The icon and text fonts of the rendered components, from the Debian font packages.
    material::MaterialIcons::loadFontFrom(QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont"));
    for (const char* f : {"NotoSans-Regular.ttf", "NotoSans-Medium.ttf", "NotoSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/noto/") + QLatin1String(f));
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder> [file name...]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    QStringList wanted;
    for (int i = 2; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    int written = 0;
    for (const Entry& e : entries()) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(e.file)))
            continue;
        const QString path = out.filePath(QLatin1String(e.file));
        if (!e.draw().save(path, nullptr, e.quality)) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
        ++written;
    }
    if (written != (wanted.isEmpty() ? int(entries().size()) : int(wanted.size()))) {
        std::fprintf(stderr, "make_pictures: unknown entry among the names given\n");
        return 1;
    }
    return 0;
}
