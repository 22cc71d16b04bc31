// Draws the demonstration pictures of the application: one entry per file, each a
// deterministic drawing (no randomness, no input files), so a rerun gives the same bytes.
//
//     make_pictures <output folder> [file name...]      every entry, or the named ones

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>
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

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> list = {
        {"avatar-2.jpg", 90, avatar},
        {"user-bg-pattern.png", -1, pattern},
    };
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
