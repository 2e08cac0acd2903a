// The lines a message box shows its text in, and the room it has for them on a screen. The
// platform's own box and the toolkit's message dialogs break their texts alike, each
// measuring with the font it draws with.
#pragma once

#include "platform/DrawingTypes.h"

#include <string>
#include <vector>

namespace plat {

class Font;

// The widest a box's text is drawn: a longer line is broken.
constexpr int kMessageTextWidth = 440;
// What a box leaves free between itself and each edge of the screen.
constexpr int kScreenMargin = 8;

// Each line of the text (a "\r" before its "\n" dropped) broken into lines no wider than
// width in the font: between words, after a "/" of a path (which stays on its line), and
// inside a word only when nothing else fits, where the line takes as many characters as fit
// (one at least). A line never ends or starts with the blanks it was broken at.
std::vector<std::string> breakLines(const std::string& text, const Font& font, int width);

// The room of a box's text: the width its lines are broken to, the widest they may take
// when so broken they would be too many, and how many lines the screen holds (0: any).
struct TextRoom {
  int width = kMessageTextWidth;
  int widest = kMessageTextWidth;
  int lines = 0;
};

// The room of the text of a box on a screen (its work area) that keeps its margins, when
// the box takes besideWidth pixels across beside its text (frame, margins, icon) and
// besideHeight pixels down (frame, margins, buttons), with lines of lineHeight pixels.
TextRoom messageTextRoom(const Box& screen, int besideWidth, int besideHeight, int lineHeight);

// The lines of a box's text: broken to the room's width; when these are more than the
// screen holds, broken to the widest the room gives instead; when they are still more, the
// lines in the middle give way to one line "...", so that both the start of the text and
// its end (the reason of an error, after its path) stay on the screen.
std::vector<std::string> messageLines(const std::string& text, const Font& font, const TextRoom& room);

}  // namespace plat
