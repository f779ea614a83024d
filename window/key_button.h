// SPDX-License-Identifier: MIT
// A key of the keypad: a push button that draws its face with the window's palette and its caption
// itself, in its own colour, where the face leaves room for it.
//
// - The face is the style's own bevel in the window's colours. The style keeps one drawn face per
//   palette and size, so 25 keys with 25 palettes of their own would each draw and keep a face at
//   the first paint; this way they share two.
// - The caption is centred in the key less kBevelClearance on every side (a bevel of a pixel or
//   two and at least a pixel clear of it), at its designed pixel size where it fits there and a
//   pixel smaller at a time where it does not. It is never clipped: what does not fit would show.
// - paintedFaces() are the colours the style paints the face with, for choosing captions that read.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QSize>

namespace deskcalc {

// Logical pixels of every edge of a key that no caption ink may touch.
inline constexpr int kBevelClearance = 3;

class KeyButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

  // The colours of the face, drawn at the key's size and scale with the window's palette in that
  // colour group (the active one while the window has the focus): each that covers a twentieth of
  // the inside of its bevel or more, the shades of a gradient among them.
  QList<QColor> paintedFaces(QPalette::ColorGroup group) const;

  // The font the caption is drawn in: the key's own, made smaller where it does not fit.
  QFont captionFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // What captionFont() was worked out for, so that it is worked out again only when that changes.
  struct Fitted {
    QString text;
    QSize size;
    qreal scale = 0;
    QFont designed, font;
  };
  mutable Fitted fitted_;
};

}  // namespace deskcalc
