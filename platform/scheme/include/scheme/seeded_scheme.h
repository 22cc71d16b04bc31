#pragma once

// Seeded generation: step 4 of the scheme pipeline (scheme_description.h). It gets the roles
// made without seeding and replaces those that the key colours, the tone preset (dynamic
// variant or tone map, with its modifiers) and the contrast level decide, then, in this order,
// puts back the colours the keep options hold, applies the fixed-colour style and the
// expressive on-container colours.
//
// Key colours: primary (its light reference colour when the set has one), secondary,
// tertiary and error while their use options are on; the neutral palettes follow the surface
// tint, else the primary key. Presets 0-8 are the dynamic variants tonal spot, fidelity,
// monochrome, neutral, vibrant, expressive, content, rainbow and fruit salad, moved by the
// contrast level (-1 reduced, 0 standard, 0.5 medium, 1 high); presets 9-20 are tone maps
// (fixed tones per role and brightness) changed only by their five modifiers.

#include "scheme/color_scheme.h"
#include "scheme/color_set.h"

namespace scheme {

struct SchemeDescription;

// `used` is the colour set after keeping, computing and swapping (its reference colours
// included); `roles` holds the unseeded roles and is changed in place. Does nothing unless
// description.seed.useKeyColors is set.
void applySeededGeneration(ColorScheme& roles, const ColorSet& used, const SchemeDescription& description);

} // namespace scheme
