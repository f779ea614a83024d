// SPDX-License-Identifier: MIT
// The window as designed, with no toolkit in sight: where each control sits, how big it is, the
// colour and size of its caption, and what a screen reader says of it. Read by the window, by the
// bare-toolkit floor program of the start-up race and by the click-latency probe, so a control's
// place is written here once. Coordinates are client pixels at 96 dpi.
//
// Each key's row names the keypad key (calc/keypad.h) it shows, which holds its caption and tag;
// the rows stand in creation order, and a check at compile time holds every keypad key shown once.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calc/keypad.h"
#include "calc/translatable.h"

namespace deskcalc::design {

struct Point {
  int x, y;
};
struct Size {
  int width, height;
};
struct Rect {
  int left, top, width, height;
};

// The window as designed: its outer size, frame included, at an outer position. The frame it was
// designed in is that of its era's desktop: a sizeable border of 4 pixels on each side and a
// caption bar of 19, 8 by 27 pixels in all, which leaves the client area of 287 by 313 that the
// controls and the empty space around them were laid out in (the keys end at 281 and 249, the
// trace label's 33 pixels at 289). Frames today are drawn by the window manager, the compositor or
// the toolkit, each of its own size, and a client does not always know it (a Wayland compositor's
// frame is not told to it): every one of them is given that client area, so the window looks as
// designed inside whatever frame it gets.
inline constexpr Point kOuterPosition{200, 109};
inline constexpr Size kOuterSize{295, 340};
inline constexpr Size kDesignedFrame{8, 27};
inline constexpr Size kClientSize{kOuterSize.width - kDesignedFrame.width,
                                  kOuterSize.height - kDesignedFrame.height};
inline constexpr Rect kMemo1{8, 8, 265, 25};
inline constexpr Point kLabel1Position{56, 256};

// What a screen reader says of the controls is written here in English, marked for the translators'
// tools (calc::Translatable) in this context, which each mark spells out as lupdate needs; the
// window says it in the user's language. A key's name that is its digit is not marked: it stays
// that digit in every language.
inline constexpr char kAccessibleContext[] = "screen reader";

// What a screen reader says of the display box and the trace label. The label has no name of its
// own: a screen reader then reads the trace itself, on request (flat review). Its changes are not
// spoken: screen readers speak a name change only of the object with the focus.
//: The name a screen reader says for the display box, where numbers are typed and results shown.
inline constexpr std::string_view kMemo1AccessibleName = calc::Translatable("screen reader", "Display");
//: What a screen reader says of the display box after its name.
inline constexpr std::string_view kMemo1AccessibleDescription = calc::Translatable(
    "screen reader", "The number being typed, or the last result; its first line is what the keys read");
//: What a screen reader says of the trace, a line of figures under the keys that shows the last
//: evaluation.
inline constexpr std::string_view kLabel1AccessibleDescription = calc::Translatable(
    "screen reader", "Trace of the last evaluation: operator code, result, second operand, result");
inline constexpr int kKeyHeight = 33;

// Every font asks for the designed family first, at a pixel size; the form's own font is the
// smallest. Where that family is missing, the fallback is a sans serif with the widths of the
// designed one's metric-compatible successor: in a wider sans serif "Backspace" at 13 px (69.6 px
// in DejaVu Sans) would not fit its key's 63-pixel content area, in Liberation Sans its ink takes
// 63.0 px. The system's sans serif comes last.
inline constexpr std::string_view kFontFamily = "MS Sans Serif";
inline constexpr std::string_view kFallbackFontFamily = "Liberation Sans";
inline constexpr int kFormFontPixels = 11;

// The caption colours; Form is the window's own text colour.
enum class CaptionColour { Red, Blue, Purple, Form };

struct KeyDesign {
  const calc::Key& key;
  std::string_view name;  // the control's object name
  int left, top, width;
  CaptionColour colour;
  int fontPixels;                          // 0: the form font
  std::string_view accessibleName;         // in English, the caption in brackets, or the digit
  std::string_view accessibleDescription;  // in English: what the key does

  constexpr Rect rect() const { return {left, top, width, kKeyHeight}; }
};

// clang-format off
inline constexpr std::array<KeyDesign, calc::kKeypad.size()> kKeys = {{
    {calc::kKeypad[0], "btnmr", 8, 56, 33, CaptionColour::Red, 13,
      //: The name a screen reader says for the key MR: memory recall. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Memory recall (MR)"),
      //: What the key MR does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Shows the value held in memory")},
    {calc::kKeypad[1], "btnmc", 8, 96, 33, CaptionColour::Red, 13,
      //: The name a screen reader says for the key MC: memory clear. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Memory clear (MC)"),
      //: What the key MC does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Sets the memory to zero")},
    {calc::kKeypad[2], "btnmpl", 8, 136, 33, CaptionColour::Red, 13,
      //: The name a screen reader says for the key M+: add to memory. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Memory add (M+)"),
      //: What the key M+ does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Adds the shown number to the memory")},
    {calc::kKeypad[3], "btnmmi", 8, 176, 33, CaptionColour::Red, 13,
      //: The name a screen reader says for the key M-: subtract from memory. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Memory subtract (M-)"),
      //: What the key M- does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Subtracts the shown number from the memory")},
    {calc::kKeypad[4], "SpeedButton5", 56, 56, 33, CaptionColour::Blue, 13, "7",
      //: What the digit key 7 does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Types the digit 7")},
    {calc::kKeypad[5], "SpeedButton6", 56, 96, 33, CaptionColour::Blue, 13, "4",
      //: What the digit key 4 does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Types the digit 4")},
    {calc::kKeypad[6], "SpeedButton7", 56, 136, 33, CaptionColour::Blue, 13, "1",
      //: What the digit key 1 does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Types the digit 1")},
    {calc::kKeypad[7], "SpeedButton8", 56, 176, 33, CaptionColour::Blue, 13, "0",
      //: What the digit key 0 does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Types the digit 0")},
    {calc::kKeypad[8], "SpeedButton9", 96, 56, 33, CaptionColour::Blue, 13, "8",
      //: What the digit key 8 does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Types the digit 8")},
    {calc::kKeypad[9], "SpeedButton10", 96, 96, 33, CaptionColour::Blue, 13, "5",
      //: What the digit key 5 does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Types the digit 5")},
    {calc::kKeypad[10], "SpeedButton11", 96, 136, 33, CaptionColour::Blue, 13, "2",
      //: What the digit key 2 does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Types the digit 2")},
    {calc::kKeypad[11], "btnplmi", 96, 176, 33, CaptionColour::Blue, 13,
      //: The name a screen reader says for the key -/+: change sign. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Change sign (-/+)"),
      //: What the key -/+ does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Changes the sign of the shown number")},
    {calc::kKeypad[12], "SpeedButton13", 136, 56, 33, CaptionColour::Blue, 13, "9",
      //: What the digit key 9 does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Types the digit 9")},
    {calc::kKeypad[13], "SpeedButton14", 136, 96, 33, CaptionColour::Blue, 13, "6",
      //: What the digit key 6 does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Types the digit 6")},
    {calc::kKeypad[14], "SpeedButton15", 136, 136, 33, CaptionColour::Blue, 13, "3",
      //: What the digit key 3 does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Types the digit 3")},
    {calc::kKeypad[15], "btnpoint", 136, 176, 33, CaptionColour::Form, 0,
      //: The name a screen reader says for the key .: the decimal point. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Point (.)"),
      //: What the key . does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Types the decimal point")},
    {calc::kKeypad[16], "btndiv", 176, 56, 33, CaptionColour::Red, 19,
      //: The name a screen reader says for the key /: divide. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Divide (/)"),
      //: What the key / does, as a screen reader says it after the key's name (the dividend: the number to be divided).
      calc::Translatable("screen reader", "Takes the shown number as the dividend")},
    {calc::kKeypad[17], "btntime", 176, 96, 33, CaptionColour::Red, 19,
      //: The name a screen reader says for the key *: multiply. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Multiply (*)"),
      //: What the key * does, as a screen reader says it after the key's name (the first factor: the first of the numbers multiplied).
      calc::Translatable("screen reader", "Takes the shown number as the first factor")},
    {calc::kKeypad[18], "btnmi", 176, 136, 33, CaptionColour::Red, 19,
      //: The name a screen reader says for the key -: subtract. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Subtract (-)"),
      //: What the key - does, as a screen reader says it after the key's name (the minuend: the number from which another is subtracted).
      calc::Translatable("screen reader", "Takes the shown number as the minuend")},
    {calc::kKeypad[19], "btnpl", 176, 176, 33, CaptionColour::Red, 19,
      //: The name a screen reader says for the key +: add. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Add (+)"),
      //: What the key + does, as a screen reader says it after the key's name (the first addend: the first of the numbers added).
      calc::Translatable("screen reader", "Takes the shown number as the first addend")},
    {calc::kKeypad[20], "btnbs", 216, 56, 65, CaptionColour::Red, 13,
      //: The name a screen reader says for the key Backspace: the key that removes the last character; its caption is the English word.
      calc::Translatable("screen reader", "Backspace"),
      //: What the key Backspace does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Removes the last character of the display")},
    {calc::kKeypad[21], "btncre", 214, 96, 65, CaptionColour::Red, 13,
      //: The name a screen reader says for the key C: clear. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Clear (C)"),
      //: What the key C does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Clears the display and the operands")},
    {calc::kKeypad[22], "btnsqrt", 214, 136, 65, CaptionColour::Purple, 13,
      //: The name a screen reader says for the key Sqrt: square root. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Square root (Sqrt)"),
      //: What the key Sqrt does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Shows the square root of the shown number")},
    {calc::kKeypad[23], "btn1d", 214, 176, 65, CaptionColour::Purple, 13,
      //: The name a screen reader says for the key 1/X: reciprocal, one divided by the number. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Reciprocal (1/X)"),
      //: What the key 1/X does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Shows one divided by the shown number")},
    {calc::kKeypad[24], "btneql", 214, 216, 65, CaptionColour::Form, 0,
      //: The name a screen reader says for the key =: equals. Keep the key's caption in brackets as it is.
      calc::Translatable("screen reader", "Equals (=)"),
      //: What the key = does, as a screen reader says it after the key's name.
      calc::Translatable("screen reader", "Evaluates the pending operation")},
}};
// clang-format on

constexpr bool ShowsEveryKeypadKeyOnce() {
  for (const calc::Key& key : calc::kKeypad) {
    int rows = 0;
    for (const KeyDesign& design : kKeys) rows += &design.key == &key ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}
static_assert(ShowsEveryKeypadKeyOnce(), "every keypad key has one row of the window's design");

// The design of the key with that caption, or nullptr.
constexpr const KeyDesign* FindKeyDesign(std::string_view caption) {
  for (const KeyDesign& design : kKeys) {
    if (design.key.caption == caption) return &design;
  }
  return nullptr;
}

}  // namespace deskcalc::design
