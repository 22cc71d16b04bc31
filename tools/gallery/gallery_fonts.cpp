/*
 * Registers the font files with Qt and sets the Arabic face as substitute for the interface
 * family. The application object must exist first, as the folder is found through it.
 */
#include "gallery_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace gallery {

bool loadInterfaceFonts()
{
    // The static runs the loading on the first call only; later calls return the stored result.
    static const bool ok = [] {
        const QDir dir(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts")));
        bool all = true;
        for (const char* file : {"NotoSans-Regular.ttf", "NotoSans-Medium.ttf", "NotoSans-SemiBold.ttf", "NotoSans-Bold.ttf",
                                 "NotoSansArabic-Regular.ttf", "NotoSansArabic-Medium.ttf"}) {
            const QString path = dir.filePath(QString::fromLatin1(file));
            // A negative id means failure; the loop goes on, so that each missing face is named.
            if (QFontDatabase::addApplicationFont(path) < 0) {
                qWarning("gallery: cannot load the font %s", qPrintable(QDir::toNativeSeparators(path)));
                all = false;
            }
        }
        // Arabic text falls back to the Arabic face first, as in the application.
        QFont::insertSubstitution(QString::fromLatin1(kInterfaceFamily), QStringLiteral("Noto Sans Arabic"));
        return all;
    }();
    return ok;
}

} // namespace gallery
