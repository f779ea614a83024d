// SPDX-License-Identifier: MIT
// theme-check: judges a grab of the window, as a person would read it, from its pixels alone.
//   theme-check GRAB.png SCALE CONFIGURATION [WORDS_DIR]
// GRAB is the window's client area at SCALE device pixels per designed pixel. For every key, at the
// place the design gives it:
// - its face is the most common colour inside it; its caption's ink the pixels of the caption's
//   hue (a coloured caption) or, for the two captions in the text colour, those that stand out of
//   the face inside it;
// - the caption's strongest pixel reaches 3:1 against the face (WCAG's contrast for large text
//   and controls);
// - no ink lies in the key's outermost 3 x SCALE pixels (its bevel and a pixel clear of it), and
//   the caption's ink is centred left to right, as a caption cut on one side is not.
// The display box's text and the trace reach 4.5:1 against their backgrounds. With WORDS_DIR, the
// inside of each key whose caption is a word is written there as WORD.png (for a reader of text).
// Prints one line per finding and a summary line; exits 1 when anything failed.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "window/form_design.h"
#include "window/readable_colour.h"

namespace {

using deskcalc::ContrastRatio;
namespace design = deskcalc::design;

constexpr double kCaptionContrast = 3.0;
constexpr double kTextContrast = 4.5;
constexpr double kBandPixels = 3;  // the outermost pixels of a key, times the scale
// A pixel of a coloured caption: near the caption's hue and clearly coloured (faces and bevels are
// grey, and antialiasing keeps a colour's hue while it fades it toward the face).
constexpr int kHueTolerance = 30;
constexpr int kLeastSaturation = 40;  // of 255
// A pixel of a caption in the text colour, or of text: this far from the background.
constexpr double kStandsOut = 1.5;
// How far the middle of a caption's ink may lie left or right of the middle of its key: the side
// bearings of a glyph move its ink by a pixel or two; a caption cut on one side moves it by more.
// (Up and down, "*" and "." sit where their glyphs put them.)
constexpr double kCentring = 3.0;
// The trace label sizes itself to its text: this much of the window below its designed place is
// searched for it.
constexpr int kTraceWidth = 120, kTraceHeight = 18;

QColor Opaque(QRgb pixel) { return QColor::fromRgb(pixel | 0xff000000); }

int DesignedHue(design::CaptionColour colour) {
  switch (colour) {
    case design::CaptionColour::Red:
      return 0;
    case design::CaptionColour::Blue:
      return 240;
    case design::CaptionColour::Purple:
      return 300;
    case design::CaptionColour::Form:
      break;
  }
  return -1;
}

QRect Scaled(const design::Rect& r, double scale) {
  const auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  return QRect(QPoint(at(r.left), at(r.top)), QPoint(at(r.left + r.width) - 1, at(r.top + r.height) - 1));
}

QColor MostCommon(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;  // in order of colour: ties go the same way at every run
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
  }
  return Opaque(std::max_element(counts.cbegin(), counts.cend(), [](const auto& a, const auto& b) {
                  return a.second < b.second;
                })->first);
}

struct Ink {
  QRect box;             // the ink's bounding box
  double strongest = 1;  // the strongest contrast of an ink pixel against the face
  int inBand = 0;        // ink pixels in the outermost band
};

Ink InkOf(const QImage& image, const QRect& key, int band, int hue, const QColor& face) {
  Ink ink;
  const QRect inner = key.adjusted(band, band, -band, -band);
  for (int y = key.top(); y <= key.bottom(); ++y) {
    for (int x = key.left(); x <= key.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      bool isInk;
      if (hue >= 0) {
        const QColor c = QColor::fromRgb(pixel);
        const int distance = std::abs(c.hsvHue() - hue);
        isInk = c.hsvHue() >= 0 && c.hsvSaturation() >= kLeastSaturation &&
                std::min(distance, 360 - distance) <= kHueTolerance;
      } else {
        isInk = inner.contains(x, y) && ContrastRatio(Opaque(pixel), face) >= kStandsOut;
      }
      if (!isInk) continue;
      ink.box = ink.box.united(QRect(x, y, 1, 1));
      ink.strongest = std::max(ink.strongest, ContrastRatio(Opaque(pixel), face));
      if (!inner.contains(x, y)) ++ink.inBand;
    }
  }
  return ink;
}

// The strongest contrast of any pixel of the area against the area's most common colour.
double StrongestText(const QImage& image, const QRect& area, QColor& background) {
  background = MostCommon(image, area);
  double strongest = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      strongest = std::max(strongest, ContrastRatio(Opaque(image.pixel(x, y)), background));
    }
  }
  return strongest;
}

bool IsWord(std::string_view caption) { return caption.size() > 2 && std::isalpha(caption[0]); }

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);  // the offscreen platform: images only
  if (argc < 4) {
    std::fprintf(stderr, "usage: theme-check GRAB.png SCALE CONFIGURATION [WORDS_DIR]\n");
    return 2;
  }
  const QImage grab(QString::fromLocal8Bit(argv[1]));
  const double scale = std::stod(argv[2]);
  const std::string configuration = argv[3];
  const QString words = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
  if (grab.isNull()) {
    std::fprintf(stderr, "theme-check: cannot read %s\n", argv[1]);
    return 2;
  }
  const int band = static_cast<int>(std::ceil(kBandPixels * scale));
  int failures = 0;
  double weakest = 99;
  std::string weakestKey;
  const auto fail = [&](const QString& what) {
    std::printf("%s: FAIL %s\n", configuration.c_str(), qPrintable(what));
    ++failures;
  };

  for (const design::KeyDesign& key : design::kKeys) {
    const QString caption =
        QString::fromUtf8(key.key.caption.data(), static_cast<qsizetype>(key.key.caption.size()));
    const QRect place = Scaled(key.rect(), scale);
    const QColor face = MostCommon(grab, place.adjusted(band, band, -band, -band));
    const Ink ink = InkOf(grab, place, band, DesignedHue(key.colour), face);
    if (ink.box.isEmpty()) {
      fail(QStringLiteral("key %1: no caption to be seen on face %2").arg(caption, face.name()));
      continue;
    }
    if (ink.strongest < weakest) weakest = ink.strongest, weakestKey = std::string(key.key.caption);
    if (ink.strongest < kCaptionContrast) {
      fail(QStringLiteral("key %1: caption at %2:1 against face %3")
               .arg(caption)
               .arg(ink.strongest, 0, 'f', 2)
               .arg(face.name()));
    }
    if (ink.inBand > 0) {
      fail(QStringLiteral("key %1: %2 caption pixels in its outermost %3 pixels")
               .arg(caption)
               .arg(ink.inBand)
               .arg(band));
    }
    const double off = QRectF(ink.box).center().x() - QRectF(place).center().x();
    if (std::abs(off) > kCentring * scale) {
      fail(QStringLiteral("key %1: its caption's ink lies %2 pixels off the middle").arg(caption).arg(off));
    }
    if (!words.isEmpty() && IsWord(key.key.caption)) {
      grab.copy(place.adjusted(band, band, -band, -band)).save(QDir(words).filePath(caption + ".png"));
    }
  }

  QColor background;
  const QRect display = Scaled(design::kMemo1, scale).adjusted(band, band, -band, -band);
  const double displayText = StrongestText(grab, display, background);
  if (displayText < kTextContrast) {
    fail(
        QStringLiteral("display text at %1:1 against %2").arg(displayText, 0, 'f', 2).arg(background.name()));
  }
  const QRect trace =
      Scaled({design::kLabel1Position.x, design::kLabel1Position.y, kTraceWidth, kTraceHeight}, scale);
  const double traceText = StrongestText(grab, trace, background);
  if (traceText < kTextContrast) {
    fail(QStringLiteral("trace at %1:1 against %2").arg(traceText, 0, 'f', 2).arg(background.name()));
  }
  std::printf("%-28s %s  weakest caption %5.2f:1 (%s), display %5.2f:1, trace %5.2f:1\n",
              configuration.c_str(), failures == 0 ? "pass" : "FAIL", weakest, weakestKey.c_str(),
              displayText, traceText);
  return failures == 0 ? 0 : 1;
}
