#include "platform/InputMethod.h"

namespace plat {

InputContext getInputContext(WindowHandle) { return 0; }
void releaseInputContext(WindowHandle, InputContext) {}
bool setCompositionDefault(InputContext context) { return context != 0; }
bool setCompositionPoint(InputContext context, Point) { return context != 0; }
int compositionFontAscent(InputContext) { return 0; }

long compositionResult(InputContext context, std::string& text) {
  text.clear();
  return context == 0 ? -2 : 0;
}

}  // namespace plat
