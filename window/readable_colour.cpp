// SPDX-License-Identifier: MIT
#include "window/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace deskcalc {
namespace {

constexpr int kChannelMax = 255;
constexpr Rgb kWhite{kChannelMax, kChannelMax, kChannelMax};
constexpr Rgb kBlack{0, 0, 0};

// One sRGB channel as linear light (WCAG 2's formula).
double Linear(int channel) {
  const double c = channel / static_cast<double>(kChannelMax);
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour `steps` 255ths of its way toward the end colour, channel by channel.
Rgb Toward(Rgb from, Rgb end, int steps) {
  const auto channel = [steps](int a, int b) {
    return a + static_cast<int>(std::lround((b - a) * steps / static_cast<double>(kChannelMax)));
  };
  return {channel(from.red, end.red), channel(from.green, end.green), channel(from.blue, end.blue)};
}

}  // namespace

double RelativeLuminance(Rgb colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableOn(Rgb designed, Rgb face, double enough, double wanted) {
  if (ContrastRatio(designed, face) >= enough) return designed;
  const Rgb end = ContrastRatio(kWhite, face) >= ContrastRatio(kBlack, face) ? kWhite : kBlack;
  // On the way toward the end the contrast may first fall (where the designed colour lies on the
  // other side of the face) but stays below `enough` there; from where it rises, it rises with
  // every step. So "reaches `wanted`" is false and then true along the way, and halving finds
  // the first step where it holds.
  int low = 0, high = kChannelMax;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (ContrastRatio(Toward(designed, end, middle), face) >= wanted) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return Toward(designed, end, low);
}

}  // namespace deskcalc
