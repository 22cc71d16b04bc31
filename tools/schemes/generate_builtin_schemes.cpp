// Writes the built-in scheme table (a C++ include file) from the seeds in seeds.h.
// Usage: generate_builtin_schemes <output.inc>

#include "seeds.h"

#include <colour/colour_math.h>
#include <colour/hct.h>
#include <colour/tonal_palette.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace {

using colour::Hct;
using colour::TonalPalette;
using seeds::Recipe;

struct Set {
    std::optional<std::uint32_t> primary, primaryContainer, secondary, secondaryContainer, tertiary,
        tertiaryContainer, appBarColor, error, errorContainer;
    bool swap = false;
};

struct Tones {
    double main, container;
};

Tones tonesFor(Recipe recipe, bool light)
{
    if (recipe == Recipe::highContrast)
        return light ? Tones{20, 80} : Tones{90, 25};
    return light ? Tones{40, 90} : Tones{80, 30};
}

TonalPalette secondaryPalette(const seeds::Seed& s)
{
    if (s.secondary)
        return TonalPalette::fromArgb(s.secondary);
    const Hct p = Hct::fromArgb(s.primary);
    return TonalPalette(p.hue(), std::clamp(p.chroma() / 3.0, std::min(8.0, p.chroma()), 24.0));
}

TonalPalette tertiaryPalette(const seeds::Seed& s)
{
    if (s.tertiary)
        return TonalPalette::fromArgb(s.tertiary);
    const Hct p = Hct::fromArgb(s.primary);
    return TonalPalette(p.hue() + 60.0, std::clamp(p.chroma() / 2.0, std::min(16.0, p.chroma()), 36.0));
}

Set seeded(const seeds::Seed& s, bool light)
{
    Tones t = tonesFor(s.recipe, light);
    if (light && s.recipe == Recipe::standard)
        t.main = s.lightMainTone;
    const TonalPalette p = TonalPalette::fromArgb(s.primary);
    const TonalPalette sec = secondaryPalette(s);
    const TonalPalette ter = tertiaryPalette(s);
    Set out;
    out.primary = p.tone(t.main);
    out.primaryContainer = p.tone(t.container);
    out.secondary = sec.tone(t.main);
    out.secondaryContainer = sec.tone(t.container);
    out.tertiary = ter.tone(t.main);
    out.tertiaryContainer = ter.tone(t.container);
    out.appBarColor = out.secondaryContainer;
    out.swap = s.swapOnMaterial3;
    return out;
}

Set monochrome(bool light)
{
    auto grey = [](double tone) { return std::uint32_t(colour::argbFromLstar(tone)); };
    Set out;
    out.primary = light ? 0xFF000000u : 0xFFFFFFFFu;
    out.primaryContainer = grey(light ? 85 : 30);
    out.secondary = grey(light ? 30 : 80);
    out.secondaryContainer = grey(light ? 90 : 25);
    out.tertiary = grey(light ? 50 : 70);
    out.tertiaryContainer = grey(light ? 95 : 20);
    out.appBarColor = out.primary;
    return out;
}

// The Material 2 guideline colours; the guideline's variants serve as containers.
Set material2(bool light)
{
    Set out;
    const TonalPalette tertiary = TonalPalette::fromArgb(0xFF018786u);
    if (light) {
        out.primary = 0xFF6200EEu;
        out.primaryContainer = 0xFF3700B3u;
        out.secondary = 0xFF03DAC6u;
        out.secondaryContainer = 0xFF018786u;
        out.tertiary = 0xFF018786u;
        out.tertiaryContainer = tertiary.tone(90);
        out.appBarColor = 0xFF6200EEu;
        out.error = 0xFFB00020u;
    } else {
        out.primary = 0xFFBB86FCu;
        out.primaryContainer = 0xFF3700B3u;
        out.secondary = 0xFF03DAC6u;
        out.secondaryContainer = TonalPalette::fromArgb(0xFF03DAC6u).tone(30);
        out.tertiary = tertiary.tone(80);
        out.tertiaryContainer = tertiary.tone(30);
        out.appBarColor = 0xFF3700B3u;
        out.error = 0xFFCF6679u;
    }
    out.swap = true;
    return out;
}

// The published Material 3 baseline.
Set material3(bool light)
{
    Set out;
    if (light) {
        out.primary = 0xFF6750A4u;
        out.primaryContainer = 0xFFEADDFFu;
        out.secondary = 0xFF625B71u;
        out.secondaryContainer = 0xFFE8DEF8u;
        out.tertiary = 0xFF7D5260u;
        out.tertiaryContainer = 0xFFFFD8E4u;
        out.error = 0xFFB3261Eu;
        out.errorContainer = 0xFFF9DEDCu;
    } else {
        out.primary = 0xFFD0BCFFu;
        out.primaryContainer = 0xFF4F378Bu;
        out.secondary = 0xFFCCC2DCu;
        out.secondaryContainer = 0xFF4A4458u;
        out.tertiary = 0xFFEFB8C8u;
        out.tertiaryContainer = 0xFF633B48u;
        out.error = 0xFFF2B8B5u;
        out.errorContainer = 0xFF8C1D18u;
    }
    out.appBarColor = out.secondaryContainer;
    return out;
}

Set setFor(const seeds::Seed& s, bool light)
{
    switch (s.recipe) {
    case Recipe::fixedMaterial2: return material2(light);
    case Recipe::fixedMaterial3: return material3(light);
    case Recipe::monochrome: return monochrome(light);
    default: return seeded(s, light);
    }
}

std::string field(const char* name, const std::optional<std::uint32_t>& v)
{
    if (!v)
        return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, ".%s = 0x%08Xu, ", name, unsigned(*v));
    return buf;
}

std::string setText(const Set& s)
{
    std::string out = "ColorSet{";
    out += field("primary", s.primary);
    out += field("primaryContainer", s.primaryContainer);
    out += field("secondary", s.secondary);
    out += field("secondaryContainer", s.secondaryContainer);
    out += field("tertiary", s.tertiary);
    out += field("tertiaryContainer", s.tertiaryContainer);
    out += field("appBarColor", s.appBarColor);
    out += field("error", s.error);
    out += field("errorContainer", s.errorContainer);
    out += s.swap ? ".swapOnMaterial3 = true}" : ".swapOnMaterial3 = false}";
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.inc>\n", argv[0]);
        return 2;
    }
    FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Generated by tools/schemes/generate_builtin_schemes from tools/schemes/seeds.h.\n"
                      "// Do not edit; change the seeds and run the generator again.\n");
    for (const seeds::Seed& s : seeds::kSeeds) {
        std::fprintf(out, "// %s\n{QStringLiteral(\"%s\"), QStringLiteral(\"%s\"),\n %s,\n %s},\n", s.id,
                     s.name, s.description, setText(setFor(s, true)).c_str(),
                     setText(setFor(s, false)).c_str());
    }
    std::fclose(out);
    return 0;
}
