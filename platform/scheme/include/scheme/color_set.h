#pragma once

// The defining colours of a scheme for one brightness, and a scheme record (name,
// description, light and dark sets). Any colour may be absent; the pipeline computes the
// missing ones.

#include <QRgb>
#include <QString>

#include <optional>

namespace scheme {

struct ColorSet {
    std::optional<QRgb> primary{};
    std::optional<QRgb> primaryContainer{};
    std::optional<QRgb> secondary{};
    std::optional<QRgb> secondaryContainer{};
    std::optional<QRgb> tertiary{};
    std::optional<QRgb> tertiaryContainer{};
    std::optional<QRgb> appBarColor{};
    std::optional<QRgb> error{};
    std::optional<QRgb> errorContainer{};
    // Light-theme colours a dark set may carry as seeds for seeded generation.
    std::optional<QRgb> primaryRef{};
    std::optional<QRgb> secondaryRef{};
    std::optional<QRgb> tertiaryRef{};
    // Secondary and tertiary trade places under Material 3 when the user asks for the swap of
    // legacy colours: schemes whose secondary is an accent rather than a companion colour.
    bool swapOnMaterial3 = false;

    bool operator==(const ColorSet&) const = default;
};

struct SchemeRecord {
    QString name;
    QString description;
    ColorSet light;
    ColorSet dark;

    bool operator==(const SchemeRecord&) const = default;
};

} // namespace scheme
