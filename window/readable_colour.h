// SPDX-License-Identifier: MIT
// Colours that read: the contrast of two colours as WCAG 2 defines it, and colours for captions and
// text that reach a contrast against what they are drawn on.
//   ContrastRatio(black, white)                         -> 21
//   ContrastRatio(#ff0000, #efefef)                     -> 3.48
//   ReadableOn(#ff0000, {#efefef}, 3, 3.5)                 -> #ff0000   it reads as designed
//   ReadableOn(#0000ff, {#353535}, 3, 3.5)                 -> #7a7aff   the same blue, lighter
//   ReadableOn(#0000ff, {#353535, #5a5a5d}, 3, 3.5)        -> #b2b2ff   lighter still, for both
//   FirstReadableOn({#000000, #eeeeee}, {#1e1e1e}, 4.5)    -> #eeeeee
#pragma once

#include <QColor>
#include <QList>

namespace deskcalc {

// WCAG 2's relative luminance: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);

// (L1 + 0.05) / (L2 + 0.05) of the lighter and the darker: from 1 (alike) to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The designed colour where it reaches `enough` against every face, or where there is no face.
// Otherwise the designed colour moved toward white or black, whichever lies further from the first
// face, just far enough to reach `wanted` against every face (or as near as it comes): every
// channel the same part of its way there, so that the hue stays the designed one.
QColor ReadableOn(const QColor& designed, const QList<QColor>& faces, double enough, double wanted);

// The first of the choices (one at least) that reaches `enough` against every background; where
// none does, the last one made to reach it.
QColor FirstReadableOn(const QList<QColor>& choices, const QList<QColor>& backgrounds, double enough);

}  // namespace deskcalc
