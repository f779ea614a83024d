// SPDX-License-Identifier: MIT
// Colours that read, with no toolkit in sight: the contrast of two colours as WCAG 2 defines it,
// and a caption colour that keeps its hue and reaches a contrast against the face it is drawn on.
//   ContrastRatio({0, 0, 0}, {255, 255, 255})        -> 21
//   ContrastRatio({255, 0, 0}, {239, 239, 239})      -> 3.48
//   ReadableOn({255, 0, 0}, {239, 239, 239}, 3, 3.5) -> {255, 0, 0}     it reads as designed
//   ReadableOn({0, 0, 255}, {53, 53, 53}, 3, 3.5)    -> {122, 122, 255} the same blue, lighter
#pragma once

namespace deskcalc {

// A colour of the sRGB space, each channel 0 to 255.
struct Rgb {
  int red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// WCAG 2's relative luminance: 0 for black, 1 for white.
double RelativeLuminance(Rgb colour);

// (L1 + 0.05) / (L2 + 0.05) of the lighter and the darker: from 1 (alike) to 21.
double ContrastRatio(Rgb a, Rgb b);

// The designed colour where it reaches `enough` against the face. Otherwise the designed colour
// moved toward white or black, whichever lies further from the face, just far enough to reach
// `wanted` (or as far as it goes): every channel the same part of its way there, so that the hue
// stays the designed one.
Rgb ReadableOn(Rgb designed, Rgb face, double enough, double wanted);

}  // namespace deskcalc
