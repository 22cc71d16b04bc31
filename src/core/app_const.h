#pragma once

// The interface font and the application's text theme: Noto Sans at two weights; sizes come
// from the theme's type scale.

#include <QFont>
#include <QString>

namespace ostrivane {

// A style that sets only family and weight.
struct AppTextStyle {
    QString family;
    int weight = 400;
    bool operator==(const AppTextStyle&) const = default;
};

// The fifteen styles of a type scale, by their names.
struct AppTextTheme {
    AppTextStyle displayLarge, displayMedium, displaySmall;
    AppTextStyle headlineLarge, headlineMedium, headlineSmall;
    AppTextStyle titleLarge, titleMedium, titleSmall;
    AppTextStyle bodyLarge, bodyMedium, bodySmall;
    AppTextStyle labelLarge, labelMedium, labelSmall;
    bool operator==(const AppTextTheme&) const = default;
};

class AppConst {
public:
    AppConst() = delete;

    // Weight 400 and 500 of the interface family; built once.
    static const AppTextStyle& notoSansRegular();
    static const AppTextStyle& notoSansMedium();
    // Regular for display, headline, titleLarge and body; medium for titleMedium, titleSmall
    // and the labels. A new value at each call.
    static AppTextTheme textTheme();
    // The family name the font loader registers Noto Sans under.
    static QString font();
};

} // namespace ostrivane
