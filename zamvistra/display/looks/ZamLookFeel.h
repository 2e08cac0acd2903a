// Looks: "motif" (0), "windows" (1) and "win95" (2). A look object carries
// its look's scroll-bar metrics, fonts and shared palettes, and caches the
// look-and-feel handlers made for gadget classes.
#pragma once

#include "zamvistra/display/support/ZamAList.h"

#include <cstdint>

class ZamClassInfo;
class ZamColor;
class ZamDisplay;
class ZamFont;
class ZamLFHandler;
class ZamPalette;
class ZamPort;
class ZamRegion;
struct ZamRect;

class ZamLookFeel {
 public:
  enum Look : std::int32_t { kMotif = 0, kWindows = 1, kWin95 = 2 };
  enum FontKind : int { kButtonFont = 0, kMenuFont = 1 };

  // Chooses the display's looks (setting "ZAMLOOK", else "look"; else the
  // platform's look) and makes them; answers the current look object.
  static ZamLookFeel* getLook(ZamDisplay* display);
  // The look object of a number (0 to 2), initialised; none for others.
  static ZamLookFeel* create(ZamDisplay* display, int look, int* made);
  // The look of the platform the toolkit runs on (win95 here).
  static int platformLook(ZamDisplay* display);

  virtual ~ZamLookFeel();
  ZamLookFeel(const ZamLookFeel&) = delete;
  ZamLookFeel& operator=(const ZamLookFeel&) = delete;

  virtual const char* getName() const = 0;
  virtual void initialize();
  virtual void setScrollBarMetrics();
  virtual void makePalettes() {}
  // The colour of a system colour index (none in the motif look).
  virtual ZamColor* getSystemColor(int index, const char* defaultName);
  virtual ZamFont* makeFont(int kind);

  // The handler of this look for a class (cached), or none.
  ZamLFHandler* getLFHandler(ZamClassInfo* record);
  // Drops a handler from the cache (its destructor calls this).
  void forgetHandler(ZamLFHandler* handler);
  ZamFont* getButtonFont();
  ZamFont* getMenuFont();
  bool hasNarrowScrollBars() const { return vScrollWidth_ < 19; }

  ZamDisplay* getDisplay() const { return display_; }
  int getLookNumber() const { return look_; }
  std::uint16_t hScrollArrowWidth() const { return hScrollArrowWidth_; }
  std::uint16_t hScrollHeight() const { return hScrollHeight_; }
  std::uint16_t vScrollWidth() const { return vScrollWidth_; }
  std::uint16_t vScrollArrowHeight() const { return vScrollArrowHeight_; }
  std::uint16_t hThumbWidth() const { return hThumbWidth_; }
  std::uint16_t vThumbHeight() const { return vThumbHeight_; }

 protected:
  ZamLookFeel(ZamDisplay* display, int look);

  ZamDisplay* display_;
  std::int32_t look_;
  ZamAList handlers_;
  std::uint16_t hScrollArrowWidth_ = 16;
  std::uint16_t hScrollHeight_ = 16;
  std::uint16_t vScrollWidth_ = 16;
  std::uint16_t vScrollArrowHeight_ = 16;
  std::uint16_t hThumbWidth_ = 16;
  std::uint16_t vThumbHeight_ = 16;
  ZamFont* buttonFont_ = nullptr;
  ZamFont* menuFont_ = nullptr;
};

// The filled arrow triangle of the gadgets, pointing left (1), right (2), up
// (4) or down (8), centred in the rectangle.
void ZamDrawArrow(ZamPort* port, ZamPalette* palette, const ZamRect& rect, int direction, const ZamRegion* clip);
