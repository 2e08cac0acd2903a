/*
 * Chooses and builds a display's look objects, supplies their fonts, finds or makes gadget
 * handlers, and draws the gadgets' arrow triangle. getLook goes through create and hands the
 * results to the display's resources. Fonts are made on first use and held by a lock until the
 * look is destroyed. A handler request is answered from the look's own cache, then from the
 * class's table in ZamLookRegistry, and only then by a registered factory.
 */
#include "zamvistra/display/looks/ZamLookFeel.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/looks/ZamLFHandler.h"
#include "zamvistra/display/looks/ZamLookRegistry.h"
#include "zamvistra/display/looks/ZamMotifLook.h"
#include "zamvistra/display/looks/ZamWin95Look.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamClassInfo.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

ZamLookFeel::ZamLookFeel(ZamDisplay* display, int look) : display_(display), look_(look) {}

ZamLookFeel::~ZamLookFeel() {
  // The handlers are gathered first because a handler's destructor calls forgetHandler, which
  // removes cells from the list walked here. Cells without a value stand for classes that have no
  // handler.
  std::vector<ZamLFHandler*> handlers;
  for (ZamALink* cell = handlers_.first(); cell; cell = cell->next)
    if (cell->value) handlers.push_back(ZamFromWord<ZamLFHandler>(cell->value));
  for (ZamLFHandler* handler : handlers) delete handler;
  handlers_.clear();
  if (buttonFont_) buttonFont_->unLock();
  if (menuFont_) menuFont_->unLock();
}

int ZamLookFeel::platformLook(ZamDisplay*) { return kWin95; }

ZamLookFeel* ZamLookFeel::create(ZamDisplay* display, int look, int* made) {
  ZamLookFeel* object = nullptr;
  switch (look) {
    case kMotif:
      object = new ZamMotifLook(display);
      break;
    case kWindows:
      object = new ZamWindowsLook(display);
      break;
    case kWin95:
      object = new ZamWin95Look(display);
      break;
    default:
      return nullptr;
  }
  // Called here and not in the base constructor, where virtual calls would not reach a derived
  // look's overrides.
  object->initialize();
  if (made) *made = look;
  return object;
}

ZamLookFeel* ZamLookFeel::getLook(ZamDisplay* display) {
  int platform = platformLook(display);
  int chosen = platform;
  if (const char* value = display->getEnvOrResource("ZAMLOOK", "look", nullptr)) {
    const char* names[3] = {"motif", "windows", "win95"};
    // The index is the look number, so "motif" gives 0. The match is case-sensitive, and any other
    // text keeps the platform's look.
    for (int i = 0; i < 3; ++i)
      if (std::strcmp(value, names[i]) == 0) chosen = i;
  }
  ZamDisplayResources* resources = display->resources();
  int made = platform;
  // The platform's look is made even when another is chosen, and stays the default. With "motif",
  // win95 is entered under 2 as the default and motif under 0 as the current look; with "win95"
  // one object serves as both.
  ZamLookFeel* fallback = create(display, platform, &made);
  resources->setLook(made, fallback);
  resources->setDefaultLook(fallback);
  ZamLookFeel* current = fallback;
  if (chosen != platform) {
    current = create(display, chosen, &made);
    resources->setLook(made, current);
  }
  resources->setCurrentLook(chosen, current);
  return current;
}

void ZamLookFeel::initialize() {
  setScrollBarMetrics();
  makePalettes();
}

void ZamLookFeel::setScrollBarMetrics() {
  hScrollArrowWidth_ = hScrollHeight_ = vScrollWidth_ = vScrollArrowHeight_ = hThumbWidth_ = vThumbHeight_ = 16;
}

ZamColor* ZamLookFeel::getSystemColor(int, const char*) { return nullptr; }

ZamFont* ZamLookFeel::makeFont(int kind) {
  static const struct {
    const char* resource;
    const char* fonts[3];
  } kRows[2] = {
      {"ButtonFont", {"%helvetica-12-B", "StockedSystem", "StockedDefaultGui"}},
      {"MenuFont", {"%helvetica-12-B", "StockedSystem", "StockedDefaultGui"}},
  };
  if (kind < 0 || kind > 1) return nullptr;
  // Tries the look's own setting, the setting without a look name, the table's font for this look,
  // then the display's default font. The capital is made by ASCII offset, so getName must start
  // with a lower-case letter: "motif" gives "MotifButtonFont".
  std::string key = getName();
  key[0] = char(key[0] - 'a' + 'A');
  key += kRows[kind].resource;
  ZamFont* font = nullptr;
  const char* value = display_->getEnvOrResource(key.c_str(), nullptr, nullptr);
  if (value == nullptr) value = display_->getEnvOrResource(kRows[kind].resource, nullptr, nullptr);
  if (value != nullptr) {
    std::string name = value;
    font = display_->getFont(name.c_str());
  }
  if (font == nullptr && look_ >= 0 && look_ <= 2) font = display_->getFont(kRows[kind].fonts[look_]);
  if (font == nullptr) font = display_->getDefaultFont();
  if (font) font->lock();
  return font;
}

ZamFont* ZamLookFeel::getButtonFont() {
  if (buttonFont_ == nullptr) buttonFont_ = makeFont(kButtonFont);
  return buttonFont_;
}

ZamFont* ZamLookFeel::getMenuFont() {
  if (menuFont_ == nullptr) menuFont_ = makeFont(kMenuFont);
  return menuFont_;
}

ZamLFHandler* ZamLookFeel::getLFHandler(ZamClassInfo* record) {
  ZamWord cached = 0;
  if (handlers_.find(ZamToWord(record), &cached)) return ZamFromWord<ZamLFHandler>(cached);
  ZamLFHandler* handler = nullptr;
  ZamAList* inner = ZamLookRegistry::handlersOf(record, look_, true);
  ZamWord known = 0;
  if (inner && inner->find(ZamToWord(display_), &known)) {
    handler = ZamFromWord<ZamLFHandler>(known);
  } else {
    ZamWord factory = 0;
    ZamAList* factories = ZamLookRegistry::factoriesOf(record, false);
    if (factories && factories->find(ZamWord(look_), &factory)) {
      handler = reinterpret_cast<ZamLFHandlerFactory>(factory)(display_, this);
      if (handler) handler->setHandledClass(record);
    }
    // A missing handler is recorded too, here and in the cache below, so a factory has to be
    // registered before its class is first asked for.
    if (inner) inner->append(ZamToWord(display_), ZamToWord(handler));
  }
  handlers_.append(ZamToWord(record), ZamToWord(handler));
  return handler;
}

void ZamLookFeel::forgetHandler(ZamLFHandler* handler) {
  ZamWord value = 0;
  ZamClassInfo* record = handler->getHandledClass();
  if (handlers_.find(ZamToWord(record), &value) && value == ZamToWord(handler)) handlers_.remove(ZamToWord(record));
}

void ZamDrawArrow(ZamPort* port, ZamPalette* palette, const ZamRect& rect, int direction, const ZamRegion* clip) {
  if (port == nullptr || palette == nullptr) return;
  int m = int(std::min(rect.width, rect.height));
  if (m < 3) return;
  // The base length n is odd so that the tip lies on the centre line: m from 4 to 7 gives 3, 8 to
  // 11 gives 5, 12 gives 7 and 15 gives 9.
  int n = m == 3 ? 1 : m <= 7 ? 3 : m <= 11 ? 5 : 2 * (m / 3) - 1;
  int cx = rect.x + int(rect.width / 2), cy = rect.y + int(rect.height / 2);
  ZamClipGuard clipGuard(palette, clip);
  if (n == 1) {
    port->drawPoint(palette, ZamPoint{cx, cy});
  } else {
    // For m = 12, n is 7, half 3, depth 4 and back 2: a left arrow has its base at cx + 2 from cy
    // - 3 to cy + 3 and its tip at cx - 1, four columns in all.
    int half = n / 2, depth = (n + 1) / 2, back = depth / 2;
    ZamPoint points[4];
    switch (direction) {
      case ZamLeft:
        points[0] = {cx + back, cy - half}, points[1] = {cx + back, cy + half}, points[2] = {cx + back - depth + 1, cy};
        break;
      case ZamTop:
        points[0] = {cx - half, cy + back}, points[1] = {cx + half, cy + back}, points[2] = {cx, cy + back - depth + 1};
        break;
      case ZamBottom:
        points[0] = {cx - half, cy - back}, points[1] = {cx + half, cy - back}, points[2] = {cx, cy - back + depth - 1};
        break;
      // Right, and any value not handled above.
      default:
        points[0] = {cx - back, cy - half}, points[1] = {cx - back, cy + half}, points[2] = {cx - back + depth - 1, cy};
        break;
    }
    // The fill takes three corners; the outline needs the first one again to close.
    points[3] = points[0];
    port->fillPolygon(palette, 3, points);
    port->drawPolyLine(palette, 4, points);
  }
}
