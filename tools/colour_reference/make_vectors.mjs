// Writes reference_vectors.txt and scheme_vectors.txt: colour-science results of a public
// colour library (its exported functions only), used by the colour and scheme tests as fixed
// expectations. Run by hand (npm install && node make_vectors.mjs); the build and the tests
// never need node.
import { writeFileSync } from 'node:fs';
import {
  Hct, TonalPalette, Blend, MaterialDynamicColors,
  SchemeTonalSpot, SchemeFidelity, SchemeMonochrome, SchemeNeutral, SchemeVibrant,
  SchemeExpressive, SchemeContent, SchemeRainbow, SchemeFruitSalad,
} from '@material/material-color-utilities';

const hex = (v) => '0x' + (v >>> 0).toString(16).toUpperCase().padStart(8, '0');
const num = (v) => v.toFixed(6);

// A small fixed generator, so the inputs are the same at every run.
let seed = 12345;
const next = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed;
};
const randomColour = () => (0xFF000000 | (next() & 0xFFFFFF)) >>> 0;

const lines = [];
lines.push('# kind inputs... expected...');

const colours = [0xFF000000, 0xFFFFFFFF, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
  0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF, 0xFF6750A4, 0xFFB3261E, 0xFF1145A4, 0xFF065808, 0xFF00296B];
for (let i = 0; i < 60; i++) colours.push(randomColour());
for (const c of colours) {
  const h = Hct.fromInt(c);
  lines.push(`argb_to_hct ${hex(c)} ${num(h.hue)} ${num(h.chroma)} ${num(h.tone)}`);
}

for (let hue = 0; hue < 360; hue += 30) {
  for (const chroma of [0, 16, 48, 90, 150]) {
    for (const tone of [0, 5, 10, 25, 40, 50, 60, 80, 90, 95, 99, 100]) {
      lines.push(`hct_to_argb ${num(hue)} ${num(chroma)} ${num(tone)} ${hex(Hct.from(hue, chroma, tone).toInt())}`);
    }
  }
}
for (let i = 0; i < 40; i++) {
  const hue = (next() % 36000) / 100;
  const chroma = (next() % 12000) / 100;
  const tone = (next() % 10000) / 100;
  lines.push(`hct_to_argb ${num(hue)} ${num(chroma)} ${num(tone)} ${hex(Hct.from(hue, chroma, tone).toInt())}`);
}

for (const c of [0xFF6750A4, 0xFFB3261E, 0xFF1145A4, 0xFF065808, 0xFFD26900]) {
  const h = Hct.fromInt(c);
  const p = TonalPalette.fromHueAndChroma(h.hue, h.chroma);
  for (const tone of [0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 99, 100]) {
    lines.push(`palette_tone ${num(h.hue)} ${num(h.chroma)} ${num(tone)} ${hex(p.tone(tone))}`);
  }
}

const sources = [0xFF6750A4, 0xFF1145A4, 0xFF065808, 0xFFFF0000];
for (let i = 0; i < 30; i++) {
  const design = randomColour();
  for (const source of sources) {
    lines.push(`harmonize ${hex(design)} ${hex(source)} ${hex(Blend.harmonize(design, source))}`);
  }
}

writeFileSync(new URL('./reference_vectors.txt', import.meta.url), lines.join('\n') + '\n');
console.log(`${lines.length - 1} vectors written`);

// Every role of the nine dynamic variants, for three seeds, light and dark, at four contrast
// levels. One line per scheme; the colours follow the role order of the header line.
const variants = [
  ['tonalSpot', SchemeTonalSpot], ['fidelity', SchemeFidelity], ['monochrome', SchemeMonochrome],
  ['neutral', SchemeNeutral], ['vibrant', SchemeVibrant], ['expressive', SchemeExpressive],
  ['content', SchemeContent], ['rainbow', SchemeRainbow], ['fruitSalad', SchemeFruitSalad],
];
const roles = ['primary', 'onPrimary', 'primaryContainer', 'onPrimaryContainer',
  'primaryFixed', 'primaryFixedDim', 'onPrimaryFixed', 'onPrimaryFixedVariant',
  'secondary', 'onSecondary', 'secondaryContainer', 'onSecondaryContainer',
  'secondaryFixed', 'secondaryFixedDim', 'onSecondaryFixed', 'onSecondaryFixedVariant',
  'tertiary', 'onTertiary', 'tertiaryContainer', 'onTertiaryContainer',
  'tertiaryFixed', 'tertiaryFixedDim', 'onTertiaryFixed', 'onTertiaryFixedVariant',
  'error', 'onError', 'errorContainer', 'onErrorContainer',
  'surface', 'onSurface', 'surfaceDim', 'surfaceBright',
  'surfaceContainerLowest', 'surfaceContainerLow', 'surfaceContainer',
  'surfaceContainerHigh', 'surfaceContainerHighest', 'onSurfaceVariant',
  'outline', 'outlineVariant', 'shadow', 'scrim', 'inverseSurface', 'onInverseSurface',
  'inversePrimary'];
// The library names one role differently.
const libraryName = { onInverseSurface: 'inverseOnSurface' };
const schemeLines = [];
schemeLines.push('# variant seed brightness contrast ' + roles.join(' '));
for (const seedArgb of [0xFF6750A4, 0xFFB3261E, 0xFF006875]) {
  for (const [name, Variant] of variants) {
    for (const isDark of [false, true]) {
      for (const contrast of [0, -1, 0.5, 1]) {
        const s = new Variant(Hct.fromInt(seedArgb), isDark, contrast);
        const colours = roles.map((r) => hex(MaterialDynamicColors[libraryName[r] ?? r].getArgb(s)));
        schemeLines.push(`${name} ${hex(seedArgb)} ${isDark ? 'dark' : 'light'} ${contrast.toFixed(1)} ${colours.join(' ')}`);
      }
    }
  }
}
writeFileSync(new URL('./scheme_vectors.txt', import.meta.url), schemeLines.join('\n') + '\n');
console.log(`${schemeLines.length - 1} schemes written`);
