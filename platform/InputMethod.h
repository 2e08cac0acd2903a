// Composition windows of input methods. The platform the toolkit was written
// for composed text in an input-method window placed by the text cursor.
// Here a backend whose input method shows what it is composing in the
// window (an X input-method server that draws its pre-edit over the spot)
// has a context for each top-level window, and the calls place the pre-edit
// and give it its font; otherwise the method composes out of sight (dead
// keys, compose sequences), no context exists and every call on one does
// nothing. Either way the committed text reaches the program as the
// characters of key messages.
#pragma once

#include "platform/WindowSystem.h"

#include <cstdint>
#include <string>

namespace plat {

class Font;

using InputContext = std::uintptr_t;  // 0: none

// The input-method context of a window's top-level window; none when the
// backend's method composes out of sight.
InputContext getInputContext(WindowHandle window);
void releaseInputContext(WindowHandle window, InputContext context);
// Placement of the composition window: the default place, or a point: its
// top left corner in the client area of the window holding the keyboard
// focus (the context's own window when the focus is elsewhere).
bool setCompositionDefault(InputContext context);
bool setCompositionPoint(InputContext context, Point point);
// The composition is drawn in the size of the font given.
bool setCompositionFont(InputContext context, const Font& font);
// The composition font's ascent in pixels (that of the font given, else of
// the method's own); 0 without a context.
int compositionFontAscent(InputContext context);
// The composed result; -2 (no data) without a context.
long compositionResult(InputContext context, std::string& text);

}  // namespace plat
