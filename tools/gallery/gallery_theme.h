#pragma once

// The looks the gallery renders and how it applies one to the whole application.

#include <material/theme.h>

#include <QColor>
#include <QList>
#include <QString>

#include <cstdint>

namespace gallery {

struct Look {
    QString name;
    bool dark = false;
    bool useMaterial3 = true;
    int scheme = 0;                 // which of the two scheme choices
    // A few roles the gallery's own painted samples use.
    QColor primary, secondaryContainer, onSecondaryContainer, surfaceContainerLow;
    std::uint64_t generation = 0;
};

QList<Look> looks();
material::Theme themeFor(const Look& look);
void applyLook(const Look& look);
const Look& currentLook();

} // namespace gallery
