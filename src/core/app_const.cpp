/*
 * Builds the application's text styles from one family name and two weights, then hands them out
 * by role as a complete fifteen-style theme.
 */
#include "core/app_const.h"

#include "core/app_fonts.h"

namespace ostrivane {

QString AppConst::font()
{
    return QString::fromLatin1(fonts::kInterfaceFamily);
}

const AppTextStyle& AppConst::notoSansRegular()
{
    // Initialised on the first call; later calls return the same object, so references to it stay
    // valid while the program runs.
    static const AppTextStyle style{font(), 400};
    return style;
}

const AppTextStyle& AppConst::notoSansMedium()
{
    static const AppTextStyle style{font(), 500};
    return style;
}

AppTextTheme AppConst::textTheme()
{
    const AppTextStyle& r = notoSansRegular();
    const AppTextStyle& m = notoSansMedium();
    AppTextTheme t;
    t.displayLarge = t.displayMedium = t.displaySmall = r;
    t.headlineLarge = t.headlineMedium = t.headlineSmall = r;
    t.titleLarge = r;
    t.bodyLarge = t.bodyMedium = t.bodySmall = r;
    t.titleMedium = t.titleSmall = m;
    t.labelLarge = t.labelMedium = t.labelSmall = m;
    return t;
}

} // namespace ostrivane
