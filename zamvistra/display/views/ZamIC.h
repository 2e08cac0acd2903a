// Input-method contexts of text-entry graphics: shared per top-level view,
// they place the composition window by the text cursor, give it the font and
// read the composed text. The platform may have no input methods; a context
// then exists without a handle and the calls that need one do nothing.
#pragma once

#include "platform/InputMethod.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/views/ZamEvent.h"

#include <cstdint>
#include <map>
#include <vector>

class ZamAbstractView;
class ZamDisplay;
class ZamFont;
class ZamPalette;
class ZamSymbol;
struct ZamICDisplayRecord;

// An attribute and its value: a point, a rectangle, a font, a colour or a
// number, by attribute ("imPoint", "imArea", "imForeground", "imBackground",
// "imFont", "imLineSpace", "imFocus").
struct ZamICValue {
  ZamICValue(ZamSymbol* attribute, std::uintptr_t value) : attribute(attribute), value(value) {}
  // The attribute interned from its name.
  ZamICValue(const char* name, std::uintptr_t value);
  ZamSymbol* attribute;
  std::uintptr_t value;
};
ZamSymbol* ZamICAttribute(const char* name);

class ZamIC {
 public:
  ZamIC(ZamICDisplayRecord* record, void* user, std::uintptr_t windowKey, ZamAbstractView* view, ZamPalette* palette,
        const ZamRect* area, bool onDemand);
  ~ZamIC();
  ZamIC(const ZamIC&) = delete;
  ZamIC& operator=(const ZamIC&) = delete;

  // "imFont" gives the composition window the font; "imPoint" places it one
  // ascent above the point. The other attributes are accepted.
  void setValues(int count, const ZamICValue* pairs);

  ZamAbstractView* getView() const { return view_; }
  void setView(ZamAbstractView* view) { view_ = view; }
  plat::InputContext handle() const;
  const std::vector<void*>& users() const { return users_; }
  void* focusedUser() const { return focused_; }
  void setFocusedUser(void* user) { focused_ = user; }
  void addUser(void* user);
  // True when no user is left.
  bool removeUser(void* user);
  std::uintptr_t windowKey() const { return windowKey_; }
  // The position the composition window was last given (for tests).
  const plat::Point& lastPoint() const { return lastPoint_; }
  // The value last given for an attribute, 0 when none was (for tests).
  std::uintptr_t lastValue(ZamSymbol* attribute) const;

 private:
  ZamICDisplayRecord* record_;
  std::uintptr_t windowKey_;
  ZamAbstractView* view_;
  std::vector<void*> users_;
  void* focused_ = nullptr;
  ZamRect area_;
  ZamFont* font_ = nullptr;
  plat::Point lastPoint_{};
  std::map<ZamSymbol*, std::uintptr_t> values_;
};

// The context of a window key (made on demand when create is set, the user
// added to its users).
ZamIC* ZamICFind(ZamDisplay* display, void* user, std::uintptr_t windowKey, ZamAbstractView* view, ZamPalette* palette,
                 const ZamRect* area, bool create);
void ZamICRegister(ZamDisplay* display, void* graphic, std::uintptr_t windowKey, ZamAbstractView* view,
                   ZamPalette* palette, const ZamRect* area);
void ZamICUnregister(ZamDisplay* display, void* graphic, std::uintptr_t windowKey, ZamAbstractView* view);
void ZamICSetFocus(ZamDisplay* display, void* graphic, std::uintptr_t windowKey, ZamAbstractView* view, int count,
                   const ZamICValue* pairs);
void ZamICUnsetFocus(ZamDisplay* display, void* graphic, std::uintptr_t windowKey, ZamAbstractView* view);
void ZamICSetValues(ZamDisplay* display, void* graphic, std::uintptr_t windowKey, ZamAbstractView* view, int count,
                    const ZamICValue* pairs);
void ZamICSetView(ZamDisplay* display, std::uintptr_t windowKey, ZamAbstractView* view);
// The text of a key event: one character for a character event (or for a
// key event made without a window message), the composed result for a
// composition event (status 1: it does not fit, nothing copied; status 2:
// the input method failed); else 0.
int ZamICLookupString(ZamDisplay* display, void* graphic, std::uintptr_t windowKey, ZamAbstractView* view,
                      const ZamEvent& event, char* buffer, int size, int* status);
// Takes a graphic that goes away out of every context: a context left
// without users goes with it.
void ZamICForgetUser(void* graphic);
// Forgets every context of a display that closes.
void ZamICForgetDisplay(ZamDisplay* display);
// The number of platform handles held for views (for tests).
int ZamICHandleCount(ZamDisplay* display);
