// The platform's message box on a screen: a small modal window drawn by the
// layer itself, with the text, an icon and its buttons (OK, or Oui and Non).
// While it is up the program's other windows take no input. Return answers
// the focused button (the first), Escape answers OK (Non in a question), Tab
// and the arrows move between the buttons, a click answers the button under
// it, the close button answers as Escape does.
#pragma once

#include "platform/WindowSystem.h"

#include <string>
#include <vector>

namespace plat {

class Font;

// The lines a box on a screen (its work area) shows the text in: each line of the text
// broken where it would pass the box's widest text, or, on a narrow screen, the screen's
// margin (MessageLines.h); the box never needs more lines than the screen holds.
std::vector<std::string> messageBoxLines(const std::string& text, const Font& font, const Box& screen);

// Shows the box (style: the button and icon bits of MessageBox.h) over the
// active window, or in the middle of the screen, and runs its loop until it
// is answered; answers the code of the button. When the queue ends before an
// answer (nothing more will ever come, or the program is told to quit, which
// is passed on), the answer is that of Escape.
int runMessageBoxWindow(WindowSystem& system, const std::string& text, const std::string& title, unsigned style);

}  // namespace plat
