// SPDX-License-Identifier: MIT
#include "window/key_button.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <map>

namespace deskcalc {
namespace {

// No caption is made smaller than this to fit: it would no longer be read at all.
constexpr int kSmallestCaptionPixels = 6;

QStyleOptionButton FaceOption(const QPushButton& key, QStyleOptionButton option) {
  option.text.clear();
  option.palette = key.parentWidget()->palette();
  return option;
}

// A colour of the face covers at least this part of the inside of its bevel.
constexpr int kFaceShare = 20;

// The colours that cover a share of the image inside the clearance: the face, not its bevel. A
// face of so many shades that none covers the share is its most common one.
QList<QColor> CommonColours(const QImage& image, int clearance) {
  std::map<QRgb, int> counts;
  int pixels = 0;
  for (int y = clearance; y < image.height() - clearance; ++y) {
    for (int x = clearance; x < image.width() - clearance; ++x, ++pixels) ++counts[image.pixel(x, y)];
  }
  QList<QColor> common;
  for (const auto& [pixel, count] : counts) {
    if (count * kFaceShare >= pixels) common << QColor::fromRgb(pixel);
  }
  if (common.isEmpty() && !counts.empty()) {
    const auto most = std::max_element(counts.cbegin(), counts.cend(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    common << QColor::fromRgb(most->first);
  }
  return common;
}

}  // namespace

QList<QColor> KeyButton::paintedFaces(QPalette::ColorGroup group) const {
  const qreal scale = devicePixelRatioF();
  QImage image(size() * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(parentWidget()->palette().color(group, QPalette::Window));
  QStyleOptionButton option;
  initStyleOption(&option);
  QStyleOptionButton face = FaceOption(*this, option);
  face.palette.setCurrentColorGroup(group);
  face.state.setFlag(QStyle::State_Active, group == QPalette::Active);
  face.state.setFlag(QStyle::State_Enabled, group != QPalette::Disabled);
  QPainter painter(&image);
  style()->drawControl(QStyle::CE_PushButtonBevel, &face, &painter, this);
  painter.end();
  return CommonColours(image, static_cast<int>(kBevelClearance * scale));
}

QFont KeyButton::captionFont() const {
  const qreal scale = devicePixelRatioF();
  if (fitted_.text == text() && fitted_.size == size() && fitted_.scale == scale &&
      fitted_.designed == font()) {
    return fitted_.font;
  }
  // The room less a device pixel on each side, which antialiasing may darken beyond the glyphs.
  const qreal roomWidth = width() - 2 * kBevelClearance - 2 / scale;
  const qreal roomHeight = height() - 2 * kBevelClearance - 2 / scale;
  QFont caption = font();
  for (int pixels = caption.pixelSize(); pixels > kSmallestCaptionPixels; --pixels) {
    caption.setPixelSize(pixels);
    const QRectF ink = QFontMetricsF(caption, this).tightBoundingRect(text());
    if (ink.width() <= roomWidth && ink.height() <= roomHeight) break;
  }
  fitted_ = {text(), size(), scale, font(), caption};
  return caption;
}

void KeyButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonBevel, FaceOption(*this, option));
  QRect room = rect().adjusted(kBevelClearance, kBevelClearance, -kBevelClearance, -kBevelClearance);
  if (isDown()) {
    room.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  painter.setFont(captionFont());
  painter.setPen(palette().color(QPalette::ButtonText));
  // A painter starts in the application's direction, which a right-to-left language turns; the
  // caption keeps the key's own, so that "M+" and "1/X" read as designed.
  painter.setLayoutDirection(layoutDirection());
  painter.drawText(room, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text());
}

}  // namespace deskcalc
