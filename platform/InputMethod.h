// Composition windows of input methods. The platform the toolkit was written
// for composed text in an input-method window placed by the text cursor. Here
// the X back end composes without one (dead keys, compose sequences, an
// input-method server) and hands the committed text on as the characters of
// key messages; so no composition-window context exists and every call on
// one does nothing.
#pragma once

#include "platform/WindowSystem.h"

#include <cstdint>
#include <string>

namespace plat {

using InputContext = std::uintptr_t;  // 0: none

// The input-method context of a window: none on this platform.
InputContext getInputContext(WindowHandle window);
void releaseInputContext(WindowHandle window, InputContext context);
// Placement of the composition window: the default place, or a point.
bool setCompositionDefault(InputContext context);
bool setCompositionPoint(InputContext context, Point point);
// The composition font's ascent in pixels; 0 without a context.
int compositionFontAscent(InputContext context);
// The composed result; -2 (no data) without a context.
long compositionResult(InputContext context, std::string& text);

}  // namespace plat
