#pragma once

// The application's interface fonts for the gallery: Noto Sans (and its Arabic face, for
// right-to-left text) from the fonts folder beside the program, as the application loads
// them, so the pictures show the text the application shows.

namespace gallery {

inline constexpr const char* kInterfaceFamily = "Noto Sans";

// Loads the faces once; false (with one warning per missing file) when some are missing.
bool loadInterfaceFonts();

} // namespace gallery
