#pragma once

// The three screen types a page lays itself out for, and the page padding by window width.

namespace ostrivane {

enum class ScreenType { mobile, tablet, desktop };

// From a page's available width (not the window's): mobile below 600, tablet below 1000,
// desktop from 1000. A width equal to a threshold belongs to the larger class.
ScreenType screenTypeForWidth(double availableWidth);

// Page padding (and title gap) from the window width: 8 below 600, 12 below 1700, 18 below
// 2800, else 24.
double responsivePagePadding(double windowWidth);

} // namespace ostrivane
