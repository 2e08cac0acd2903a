// The scrolled list's attributes: which bars exist, which follow the
// need, and on which side they stand.
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"

namespace {

struct BarSymbols {
  ZamSymbol* vertical = ZamGetSymbol("verticalScrollbar", 1);
  ZamSymbol* horizontal = ZamGetSymbol("horizontalScrollbar", 1);
  ZamSymbol* verticalAsNeeded = ZamGetSymbol("verticalScrollbarAsNeeded", 1);
  ZamSymbol* horizontalAsNeeded = ZamGetSymbol("horizontalScrollbarAsNeeded", 1);
  ZamSymbol* verticalPosition = ZamGetSymbol("verticalScrollbarPosition", 1);
  ZamSymbol* horizontalPosition = ZamGetSymbol("horizontalScrollbarPosition", 1);
};

const BarSymbols& symbols() {
  static const BarSymbols s;
  return s;
}

}  // namespace

void ZamScrolledStringList::queryValue(ZamValue& value) {
  const BarSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.vertical)
    value = verticalBar_ != nullptr;
  else if (name == s.horizontal)
    value = horizontalBar_ != nullptr;
  else if (name == s.verticalAsNeeded)
    value = isVerticalAsNeeded();
  else if (name == s.horizontalAsNeeded)
    value = isHorizontalAsNeeded();
  else if (name == s.verticalPosition)
    value = ZamDirection(getScrollBarPosition(ZamScrollBar::kVertical));
  else if (name == s.horizontalPosition)
    value = ZamDirection(getScrollBarPosition(ZamScrollBar::kHorizontal));
  else
    ZamStringList::queryValue(value);
}

bool ZamScrolledStringList::applyValue(ZamValue& value) {
  const BarSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.vertical || name == s.horizontal) {
    std::uint32_t direction = name == s.vertical ? ZamScrollBar::kVertical : ZamScrollBar::kHorizontal;
    if (value.toBoolean())
      addScrollBar(direction);
    else
      removeScrollBar(direction);
  } else if (name == s.verticalAsNeeded) {
    setAsNeeded(value.toBoolean(), isHorizontalAsNeeded());
  } else if (name == s.horizontalAsNeeded) {
    setAsNeeded(isVerticalAsNeeded(), value.toBoolean());
  } else if (name == s.verticalPosition) {
    setScrollBarPosition(ZamScrollBar::kVertical, std::uint32_t(value.toDirection()));
  } else if (name == s.horizontalPosition) {
    setScrollBarPosition(ZamScrollBar::kHorizontal, std::uint32_t(value.toDirection()));
  } else {
    return ZamStringList::applyValue(value);
  }
  return true;
}
