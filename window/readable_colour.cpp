// SPDX-License-Identifier: MIT
#include "window/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace deskcalc {
namespace {

constexpr int kChannelMax = 255;
constexpr int kSteps = kChannelMax;  // a 255th of the way at a time: no channel can tell finer

// One sRGB channel as linear light (WCAG 2's formula).
double Linear(int channel) {
  const double c = channel / static_cast<double>(kChannelMax);
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour `steps` of kSteps of its way toward the end colour, channel by channel.
QColor Toward(const QColor& from, const QColor& end, int steps) {
  const auto channel = [steps](int a, int b) {
    return a + static_cast<int>(std::lround((b - a) * steps / static_cast<double>(kSteps)));
  };
  return QColor(channel(from.red(), end.red()), channel(from.green(), end.green()),
                channel(from.blue(), end.blue()));
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The weakest contrast of the colour against any of the faces.
double WeakestContrast(const QColor& colour, const QList<QColor>& faces) {
  double weakest = 21;
  for (const QColor& face : faces) weakest = std::min(weakest, ContrastRatio(colour, face));
  return weakest;
}

}  // namespace

QColor ReadableOn(const QColor& designed, const QList<QColor>& faces, double enough, double wanted) {
  if (faces.isEmpty() || WeakestContrast(designed, faces) >= enough) return designed;
  const QColor white(kChannelMax, kChannelMax, kChannelMax), black(0, 0, 0);
  const QColor& first = faces.front();
  const QColor end = ContrastRatio(white, first) >= ContrastRatio(black, first) ? white : black;
  // On the way toward the end the contrast with a face may first fall (where the designed colour
  // lies on its other side) and then rise: every step is weighed, and the first that reaches
  // `wanted` against every face taken, or else the one that comes nearest.
  QColor best = designed;
  double bestContrast = WeakestContrast(designed, faces);
  for (int step = 1; step <= kSteps; ++step) {
    const QColor colour = Toward(designed, end, step);
    const double contrast = WeakestContrast(colour, faces);
    if (contrast >= wanted) return colour;
    if (contrast > bestContrast) best = colour, bestContrast = contrast;
  }
  return best;
}

QColor FirstReadableOn(const QList<QColor>& choices, const QList<QColor>& backgrounds, double enough) {
  Q_ASSERT(!choices.isEmpty());
  for (const QColor& choice : choices) {
    if (WeakestContrast(choice, backgrounds) >= enough) return choice;
  }
  return ReadableOn(choices.back(), backgrounds, enough, enough);
}

}  // namespace deskcalc
