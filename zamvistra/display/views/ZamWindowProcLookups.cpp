// Walks from a window or a view to the top-level window, the focus view and
// the views that take an accelerator or a mnemonic.
#include "zamvistra/display/views/ZamWindowProc.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamView.h"

// Climbs parent links until the window system answers 0, so a window without a parent comes back
// unchanged.
plat::WindowHandle ZamGetTopWindow(plat::WindowHandle window) {
  plat::WindowSystem& ws = plat::windowSystem();
  plat::WindowHandle top = window;
  for (plat::WindowHandle up = ws.parent(top); up != 0; up = ws.parent(top)) top = up;
  return top;
}

namespace {

// Tries the given view, then the view of its top-level window, then the windows below that top.
// The first view the test accepts wins, so the starting view beats a sibling that would also
// accept; null means no match or a null start.
template <typename Test>
ZamAbstractView* findAccepting(ZamAbstractView* view, Test accepts) {
  if (view == nullptr) return nullptr;
  if (accepts(view)) return view;
  plat::WindowHandle top = ZamGetTopWindow(view->getSystemView());
  ZamAbstractView* topView = ZamFindViewOfWindow(top);
  if (topView && accepts(topView)) return topView;
  std::vector<plat::WindowHandle> pending = plat::windowSystem().children(top);
  // The list grows while it is walked, so the loop goes by index: insert may invalidate iterators.
  // If the top has children A and B, and A has child C, the order is A, B, C.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    ZamAbstractView* candidate = ZamFindViewOfWindow(pending[i]);
    if (candidate && accepts(candidate)) return candidate;
    // The children are queued even when the window has no view, so views nested under such a
    // window are still reached.
    std::vector<plat::WindowHandle> deeper = plat::windowSystem().children(pending[i]);
    pending.insert(pending.end(), deeper.begin(), deeper.end());
  }
  return nullptr;
}

}  // namespace

ZamAbstractView* ZamGetFocusView(ZamAbstractView* view) {
  ZamAbstractView* marked = findAccepting(view, [](ZamAbstractView* v) { return v->hasFocusMark(); });
  if (marked) return marked;
  // With no mark found, the starting view takes it and becomes the answer. A null view marks
  // nothing and is returned as null.
  if (view) view->setFocusMark(true);
  return view;
}

ZamAbstractView* ZamFindAcceleratorView(ZamAbstractView* view, std::uint16_t key) {
  return findAccepting(view, [key](ZamAbstractView* v) { return v->acceleratorTest(key) != 0; });
}

ZamAbstractView* ZamFindAcceleratorView(ZamAbstractView* view, const ZamEvent& event) {
  return findAccepting(view, [&event](ZamAbstractView* v) { return v->takesAccelerator(event); });
}

ZamAbstractView* ZamFindMnemonicView(ZamAbstractView* view, std::uint16_t key) {
  return findAccepting(view, [key](ZamAbstractView* v) { return v->mnemonicTest(key) != 0; });
}

namespace {

// The same number at both ends of the range limits the peek to one message kind. The final true
// removes each message found; left queued, it would be found again and the loop would not end.
bool drain(unsigned number) {
  bool found = false;
  plat::Message message;
  while (plat::windowSystem().peekMessage(message, 0, number, number, true)) found = true;
  return found;
}

}  // namespace

bool ZamDrainSetFocusMessages() { return drain(plat::kMsgSetFocus); }
bool ZamDrainKillFocusMessages() { return drain(plat::kMsgKillFocus); }
