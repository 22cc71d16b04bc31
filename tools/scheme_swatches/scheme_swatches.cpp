// Renders the light and dark main roles of all 70 schemes into one PNG.
// Usage: scheme_swatches <out.png> [--to-dark]

#include "core/app_color.h"

#include <scheme/custom_scheme.h>
#include <scheme/scheme_description.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace scheme;

namespace {

constexpr int kCell = 26;
constexpr int kNameWidth = 190;
constexpr Role kRoles[] = {Role::primary, Role::primaryContainer, Role::secondary, Role::secondaryContainer,
                           Role::tertiary, Role::tertiaryContainer, Role::error, Role::surface,
                           Role::surfaceContainerHighest};
constexpr int kRoleCount = int(std::size(kRoles));
constexpr int kSetWidth = kRoleCount * kCell + kCell; // swatches plus the scaffold strip
constexpr int kColumnWidth = kNameWidth + 2 * kSetWidth + 24;
constexpr int kRows = 35;

void paintSet(QPainter& p, int x, int y, const ThemeColors& t)
{
    p.fillRect(x, y, kSetWidth, kCell, QColor::fromRgba(t.scaffoldBackground));
    for (int i = 0; i < kRoleCount; ++i) {
        const QRect r(x + kCell / 2 + i * kCell, y + 3, kCell - 4, kCell - 6);
        p.fillRect(r, QColor::fromRgba(t.scheme.color(kRoles[i])));
        // The on-colour as a dot, so a bad pairing shows.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(t.scheme.color(contrastingRole(kRoles[i]))));
        p.drawEllipse(r.center(), 3, 3);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out.png> [--to-dark]\n", argv[0]);
        return 2;
    }
    ostrivane::SchemeSelection selection;
    selection.customScheme = customSchemeFrom({});
    selection.useToDarkMethod = argc > 2 && QByteArray(argv[2]) == "--to-dark";

    const int count = int(ostrivane::AppColor::schemes().size());
    QImage image(2 * kColumnWidth, kRows * kCell + 8, QImage::Format_ARGB32);
    image.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&image);
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    for (int i = 0; i < count; ++i) {
        const int x = (i / kRows) * kColumnWidth + 4;
        const int y = (i % kRows) * kCell + 4;
        const SchemeRecord record = ostrivane::AppColor::schemeAtIndex(i, selection);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y, kNameWidth - 6, kCell), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("%1 %2").arg(i).arg(record.name));
        for (Brightness b : {Brightness::light, Brightness::dark}) {
            SchemeDescription d;
            d.brightness = b;
            d.colors = b == Brightness::light ? record.light : record.dark;
            d.blendOnColors = b == Brightness::dark;
            paintSet(p, x + kNameWidth + (b == Brightness::light ? 0 : kSetWidth + 8), y, toScheme(d));
        }
    }
    p.end();
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
