/*
 * Holds constant data only: the rows of seeds and the two types that give them their shape. The
 * generator walks the rows in order and builds two colour sets from each, one light and one dark,
 * then writes them with the row's texts as one table entry. The recipe decides which other fields
 * count: standard and high contrast read the seed colours, while monochrome and the two fixed
 * recipes ignore them. The generated table stores finished colour values, so an edit here shows up
 * there once the generator has run again.
 */
#pragma once

// The seeds of the built-in schemes, in their stored order. Each scheme's colours are tones
// of these seeds' hues and chromas (see generate_builtin_schemes.cpp); a zero secondary or
// tertiary is derived from the primary. Two schemes are given whole in the generator:
// "Material 2 default" and "Material 3 purple".

#include <cstdint>

namespace seeds {

// Selects the function that builds the colours, in the generator's setFor. The last three have
// their own cases; a new value without a case would be treated as a seeded scheme with the
// standard tones, but without its lightMainTone.
enum class Recipe {
    // One pair of tones serves primary, secondary and tertiary alike. lightMainTone replaces only
    // the light 40: a row with 50 gets light mains at 50, while its light containers stay at 90
    // and its dark mains at 80.
    standard,     // mains at tone 40 (light) / 80 (dark), containers at 90 / 30
    // Main and container lie 60 tones apart in light and 65 in dark, against 50 for standard.
    // lightMainTone is not applied here.
    highContrast, // mains at 20 / 90, containers at 80 / 25
    // Greys come straight from fixed tones, for instance 30 for the light secondary and 80 for the
    // dark one. The app bar takes the primary here, not the secondary container as in the seeded
    // schemes.
    monochrome,   // black and white mains, grey containers
    // Also supplies an error colour, and sets the swap flag itself without reading the row's.
    fixedMaterial2,
    // Supplies both an error colour and an error container; the swap flag keeps its default of
    // false.
    fixedMaterial3,
};

// Rows are filled by position, so the field order here is the column order of the table. A new
// field belongs at the end with a default, as lightMainTone is, or every row has to change.
struct Seed {
    // Goes into the generated file as a comment line above the entry, so it must not contain a
    // line break.
    const char* id;
    // This and the description are written between quotes without escaping, so a quote, backslash
    // or line break in either would break the generated code.
    const char* name;
    const char* description;
    // Opaque ARGB. The seeded recipes take its hue and chroma but choose the tone themselves, so
    // the exact colour given here need not appear in the scheme. The fixed recipes leave it 0.
    std::uint32_t primary;
    // When 0, the primary's hue is kept with a third of its chroma, held between 8 and 24: chroma
    // 48 gives 16, and 90 gives 24. A primary below 8 lowers the floor to its own chroma, so 5
    // stays 5 and a grey does not gain colour.
    std::uint32_t secondary;
    // When 0, the primary's hue is turned by 60 degrees and its chroma halved, held between 16 and
    // 36: 48 gives 24, 100 gives 36. For a primary below 16 the floor is its own chroma, so 10
    // stays 10. Opaque black is not 0 and would count as given.
    std::uint32_t tertiary;
    // One flag for both brightnesses: the seeded recipes copy it into the light and the dark set.
    bool swapOnMaterial3;
    Recipe recipe;
    // Tone of the light main colours: yellows and oranges turn brown at the usual 40.
    double lightMainTone = 40;
};

// A row's position is also its entry's position in the generated table, so inserting or moving a
// row shifts the index of those after it.
inline constexpr Seed kSeeds[] = {
    {"material", "Material 2 default", "The Material 2 guideline colors: deep purple and teal", 0, 0, 0, true, Recipe::fixedMaterial2},
    {"materialHc", "Material high contrast", "Material inspired colors at high contrast: navy and aqua", 0xFF0A1AA8, 0xFF00A8A0, 0, true, Recipe::highContrast},
    {"blue", "Blue delight", "Cheerful blues with a touch of violet", 0xFF2E5BBA, 0xFF3FA2D8, 0xFF6A5AB8, false, Recipe::standard},
    {"indigo", "Indigo nights", "Deep indigo evenings with starlight amber", 0xFF3A45A5, 0xFFE2A21E, 0, true, Recipe::standard},
    {"hippieBlue", "Hippie blue", "Faded hippie blue with a mustard accent", 0xFF4A8EA8, 0xFFC9A03E, 0, true, Recipe::standard},
    {"aquaBlue", "Aqua blue", "Clear aqua water over a blue depth", 0xFF00A3BA, 0xFF2A70B0, 0, false, Recipe::standard},
    {"brandBlue", "Brand blues", "Trustworthy corporate blues", 0xFF1B4C8E, 0xFF3D84CC, 0, false, Recipe::standard},
    {"deepBlue", "Deep blue sea", "Dark ocean blue and sea teal", 0xFF123E6E, 0xFF1C7C96, 0, false, Recipe::standard},
    {"sakura", "Pink sakura", "Cherry blossom pink with fresh leaf green", 0xFFC4497C, 0xFF7F9A4E, 0, true, Recipe::standard},
    {"mandyRed", "Oh Mandy red", "Warm mandy red with a calm slate blue", 0xFFC8414F, 0xFF56708E, 0, true, Recipe::standard},
    {"red", "Red tornado", "Fierce storm red and grey clouds", 0xFFB8261E, 0xFF6E5452, 0, false, Recipe::standard},
    {"redWine", "Red red wine", "Burgundy wine with an oak barrel brown", 0xFF8C1F42, 0xFFAA6424, 0, false, Recipe::standard},
    {"purpleBrown", "Purple brown", "Royal purple next to earthy brown", 0xFF6B3E8E, 0xFF7C4F2E, 0, true, Recipe::standard},
    {"green", "Green forest", "Forest green and moss", 0xFF2E6C31, 0xFF748838, 0, false, Recipe::standard},
    {"money", "Green money", "Banknote green with a gold coin accent", 0xFF3A8A3E, 0xFFC09A24, 0, true, Recipe::standard},
    {"jungle", "Green jungle", "Lush jungle green and tree bark", 0xFF1C7A4E, 0xFF8A6A30, 0, false, Recipe::standard},
    {"greyLaw", "Grey law", "Sober courtroom greys with a leather brown", 0xFF4E5A66, 0xFF7A6C5C, 0, false, Recipe::standard},
    {"wasabi", "Willow and wasabi", "Willow green and sharp wasabi", 0xFF5E7A3C, 0xFF94A436, 0, false, Recipe::standard},
    {"gold", "Gold sunset", "Golden hour with a glowing orange sky", 0xFFB5830E, 0xFFCF5630, 0, false, Recipe::standard, 50},
    {"mango", "Mango mojito", "Ripe mango and muddled mint", 0xFFDC8A1C, 0xFF5A8C3C, 0, true, Recipe::standard, 50},
    {"amber", "Amber blue", "Amber with a strong blue accent", 0xFFDB9C00, 0xFF1F5CB2, 0, true, Recipe::standard, 50},
    {"vesuviusBurn", "Vesuvius burned", "Volcanic burned orange and ash", 0xFFA33E12, 0xFF5E4236, 0, false, Recipe::standard},
    {"deepPurple", "Deep purple", "Rich deep purple and lavender", 0xFF5D36AE, 0xFF9176C8, 0, false, Recipe::standard},
    {"ebonyClay", "Ebony clay", "Dark ebony blue and cool clay", 0xFF2C3447, 0xFF687C9C, 0, false, Recipe::standard},
    {"barossa", "Barossa", "Barossa valley wine red and vine brown", 0xFF5C2439, 0xFF8A6A5E, 0, false, Recipe::standard},
    {"shark", "Shark and orange", "Shark grey with a bright orange fin", 0xFF2C2F34, 0xFFEB781C, 0, true, Recipe::standard},
    {"bigStone", "Big stone tulip", "Big stone blue and tulip tree yellow", 0xFF1D3251, 0xFFE5B04E, 0, true, Recipe::standard},
    {"damask", "Damask and lunar", "Dusky damask orange and lunar green", 0xFFC06F3E, 0xFF405246, 0, true, Recipe::standard},
    {"bahamaBlue", "Bahama and trinidad", "Bahama blue water and trinidad orange", 0xFF035F8E, 0xFFD8481F, 0, true, Recipe::standard},
    {"mallardGreen", "Mallard and valencia", "Mallard green with a valencia red", 0xFF2E4A2B, 0xFFD04C4A, 0, true, Recipe::standard},
    {"espresso", "Espresso and crema", "Dark espresso under a golden crema", 0xFF4C2F21, 0xFFC4A06C, 0, true, Recipe::standard},
    {"outerSpace", "Outer space stage", "Outer space grey and a red stage curtain", 0xFF2E3D45, 0xFF8E3B3C, 0, true, Recipe::standard},
    {"blueWhale", "Blue whale", "Deep blue whale and ocean foam", 0xFF0C3A54, 0xFF3E8CA6, 0, false, Recipe::standard},
    {"sanJuanBlue", "San Juan blue", "San Juan slate blue with a terracotta accent", 0xFF37597E, 0xFFD97A5E, 0, true, Recipe::standard},
    {"rosewood", "Rosewood", "Dark rosewood red and polished wood", 0xFF6F1F20, 0xFF98695A, 0, false, Recipe::standard},
    {"blumineBlue", "Blumine", "Blumine blue with a warm sand accent", 0xFF1A557C, 0xFFDB9F34, 0, true, Recipe::standard},
    {"mascotBlue", "Pellmar Dash", "Dashboard blue with a quiet violet", 0xFF2D5EA0, 0xFF5688C4, 0xFF7A5EA6, false, Recipe::standard},
    {"materialBaseline", "Material 3 purple", "The Material 3 baseline colors, purple", 0, 0, 0, false, Recipe::fixedMaterial3},
    {"verdunHemlock", "Verdun green", "Verdun olive green with hemlock", 0xFF4B5E24, 0xFF78834F, 0, false, Recipe::standard},
    {"dellGenoa", "Dell genoa green", "Dell green next to genoa teal", 0xFF3B6C34, 0xFF23806F, 0, false, Recipe::standard},
    {"redM3", "Thunderbird red", "Thunderbird red, one seed", 0xFFBC2C1A, 0, 0, false, Recipe::standard},
    {"pinkM3", "Lipstick pink", "Lipstick pink, one seed", 0xFFAE1559, 0, 0, false, Recipe::standard},
    {"purpleM3", "Eggplant purple", "Eggplant purple, one seed", 0xFF6A2E6C, 0, 0, false, Recipe::standard},
    {"indigoM3", "Indigo San Marino", "Indigo with san marino blue, one seed", 0xFF4052B0, 0, 0, false, Recipe::standard},
    {"blueM3", "Endeavour blue", "Endeavour blue, one seed", 0xFF0057A6, 0, 0, false, Recipe::standard},
    {"cyanM3", "Mosque cyan", "Mosque cyan, one seed", 0xFF02666F, 0, 0, false, Recipe::standard},
    {"tealM3", "Blue stone teal", "Blue stone teal, one seed", 0xFF026262, 0, 0, false, Recipe::standard},
    {"greenM3", "Camarone green", "Camarone green, one seed", 0xFF045A1C, 0, 0, false, Recipe::standard},
    {"limeM3", "Verdun lime", "Verdun lime, one seed", 0xFF5C6C02, 0, 0, false, Recipe::standard},
    {"yellowM3", "Yukon gold yellow", "Yukon gold yellow, one seed", 0xFF7C6709, 0, 0, false, Recipe::standard},
    {"orangeM3", "Brown orange", "Brown orange, one seed", 0xFF8C4B02, 0, 0, false, Recipe::standard},
    {"deepOrangeM3", "Rust deep orange", "Rust deep orange, one seed", 0xFFB4420F, 0, 0, false, Recipe::standard},
    {"blackWhite", "Black and white", "Plain black and white with greys", 0xFF000000, 0, 0, false, Recipe::monochrome},
    {"greys", "Grey", "Calm neutral greys", 0xFF5E6369, 0xFF6A6766, 0xFF66636E, false, Recipe::standard},
    {"sepia", "Sepia", "Old photograph sepia browns", 0xFF6F4316, 0xFF8C795E, 0, false, Recipe::standard},
    {"paletteBlue", "Varsolt Blue", "Varsolt palette blue", 0xFF2462E6, 0, 0, false, Recipe::standard},
    {"paletteGray", "Varsolt Gray", "Varsolt palette cool gray", 0xFF4A5462, 0, 0, false, Recipe::standard},
    {"paletteGreen", "Varsolt Green", "Varsolt palette green", 0xFF17A14A, 0, 0, false, Recipe::standard},
    {"paletteNeutral", "Varsolt Neutral", "Varsolt palette neutral gray", 0xFF535353, 0, 0, false, Recipe::standard},
    {"paletteOrange", "Varsolt Orange", "Varsolt palette orange", 0xFFE8590E, 0, 0, false, Recipe::standard, 50},
    {"paletteRed", "Varsolt Red", "Varsolt palette red", 0xFFD92828, 0, 0, false, Recipe::standard},
    {"paletteRose", "Varsolt Rose", "Varsolt palette rose", 0xFFDF1E4A, 0, 0, false, Recipe::standard},
    {"paletteSlate", "Varsolt Slate", "Varsolt palette slate", 0xFF475669, 0, 0, false, Recipe::standard},
    {"paletteStone", "Varsolt Stone", "Varsolt palette warm stone", 0xFF58534E, 0, 0, false, Recipe::standard},
    {"paletteViolet", "Varsolt Violet", "Varsolt palette violet", 0xFF7B3BEA, 0, 0, false, Recipe::standard},
    {"paletteYellow", "Varsolt Yellow", "Varsolt palette yellow", 0xFFC98A06, 0, 0, false, Recipe::standard, 50},
};

} // namespace seeds
