/*
 * A text field with a folder button at its right end, through which the user picks a path in a
 * file browser. buttonZone places the button for both draw and handleEvent, while textBox keeps
 * the text clear of it. A press on the button sets pressed_, and the release that follows runs
 * openBrowser, which puts the chosen path into the field and tells the listeners. The browser is
 * made at the first use, kept for the next ones and deleted with the field.
 */
#include "zamvistra/menus/internal/ZamFileSelectorField.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/menus/choosers/ZamFileBrowser.h"
#include "zamvistra/menus/ZamMenuModule.h"

namespace {

ZamGraphic* readField(ZamInputFile& input, ZamPalette* palette) { return new ZamFileSelectorField(input, palette); }

// A folder, 12 by 10: '#' is ink.
const char* const kFolder[] = {
    "  ####      ", " #    #     ", "############", "#          #", "#          #",
    "#          #", "#          #", "#          #", "#          #", "############",
};

}  // namespace

ZamFileSelectorField::ZamFileSelectorField(ZamDisplay* display, const char* text, const ZamRect& rect,
                                           std::uint16_t thickness, ZamPalette* palette)
    : ZamTextField(display, text, rect, thickness, palette) {}

ZamFileSelectorField::ZamFileSelectorField(ZamInputFile& input, ZamPalette* palette) : ZamTextField(input, palette) {}

ZamFileSelectorField::ZamFileSelectorField(const ZamFileSelectorField& other) : ZamTextField(other) {}

ZamFileSelectorField::~ZamFileSelectorField() { delete browser_; }

ZamClassInfo* ZamFileSelectorField::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamFileSelectorField", ZamTextField::classInfo(), nullptr, readField);
  return record;
}

ZamClassInfo* ZamFileSelectorField::getClassInfo() { return classInfo(); }

ZamRect ZamFileSelectorField::buttonZone() const {
  ZamRect box = getRect();
  return ZamRect{box.x + std::int32_t(box.width) - kButtonWidth, box.y, std::uint32_t(kButtonWidth), box.height};
}

void ZamFileSelectorField::textBox(ZamRect& rect) const {
  rect = getRect();
  // The width is unsigned, so 18 is taken only from a field that has more: 100 leaves 82, 19
  // leaves 1, and 18 or less stays whole.
  if (rect.width >= 19) rect.width -= 18;
}

// Looks the bitmap up by name, then tries to read it, then builds it from kFolder. A new one is
// given the name either way, so that the next draw can find it at the first step.
ZamBitmap* ZamFileSelectorField::buttonBitmap(ZamDisplay* display) {
  if (ZamBitmap* bitmap = display->getBitmap(kBitmapName)) return bitmap;
  if (ZamBitmap* bitmap = display->readBitmap(kBitmapName)) {
    bitmap->setName(kBitmapName);
    return bitmap;
  }
  // One bit per pixel, two bytes per row, the leftmost pixel in the lowest bit; a set bit is a
  // blank, not ink. The top row, with ink at columns 2 to 5, becomes 0xC3 and 0x0F.
  std::uint8_t rows[10 * 2] = {};
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x)
      if (kFolder[y][x] != '#') rows[y * 2 + x / 8] |= std::uint8_t(1u << (x % 8));
  auto* bitmap = new ZamBitmap(display, 12, 10, 1, rows, 2);
  bitmap->setName(kBitmapName);
  return bitmap;
}

void ZamFileSelectorField::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamTextField::draw(port, transformer, clip);
  ZamRect zone = buttonZone();
  if (transformer != nullptr) transformer->apply(zone);
  ZamDisplay* display = getDisplay();
  if (auto* handler = dynamic_cast<ZamWindowsGadgetLFHandler*>(display->getLookFeelHandler(ZamGadget::classInfo())))
    handler->drawRelief(this, port, zone, 2, pressed_, clip);
  ZamRegion region = clip != nullptr ? ZamRegion(*clip) : ZamRegion(zone);
  ZamPalette* palette = getPalette();
  // The "windows" look parts the button from the text by a line.
  if (display->getLookNumber() == 1) {
    ZamClipGuard guard(palette, &region);
    port->drawLine(palette, ZamPoint{zone.x - 1, zone.y}, ZamPoint{zone.x - 1, zone.y + std::int32_t(zone.height) - 1});
  }
  ZamBitmap* bitmap = buttonBitmap(display);
  if (bitmap == nullptr) return;
  std::int32_t offset = pressed_ ? 1 : 0;
  // Centred in the zone, one pixel further right and down while pressed: a 12-wide bitmap in a
  // zone 20 wide starts 4 pixels in, or 5 when pressed.
  ZamPoint at{zone.x + (std::int32_t(zone.width) - std::int32_t(bitmap->width())) / 2 + offset,
              zone.y + (std::int32_t(zone.height) - std::int32_t(bitmap->height())) / 2 + offset};
  // The clip may reach beyond the button, so the picture is held to the zone, whatever size a
  // bitmap that was read has.
  region.intersection(zone);
  ZamClipGuard guard(palette, &region);
  port->drawBitmap(palette, bitmap, ZamRect{0, 0, bitmap->width(), bitmap->height()}, at);
}

bool ZamFileSelectorField::handleEvent(ZamEvent& event) {
  ZamRect zone = buttonZone();
  bool inside = event.x >= zone.x && event.x <= zone.x + std::int32_t(zone.width) && event.y >= zone.y &&
                event.y <= zone.y + std::int32_t(zone.height);
  if (event.type == ZamButtonDown && inside) {
    pressed_ = true;
    reDraw();
    return true;
  }
  if (event.type == ZamButtonUp && pressed_) {
    // Cleared before the browser runs, so that a release reaching the field meanwhile does not
    // open it again.
    pressed_ = false;
    reDraw();
    openBrowser();
    return true;
  }
  return ZamTextField::handleEvent(event);
}

void ZamFileSelectorField::openBrowser() {
  ZamMenuModuleInit();
  if (browser_ == nullptr) {
    ZamGraphicHolder* holder = getHolder();
    ZamView* view = holder ? holder->getView() : nullptr;
    browser_ = new ZamFileBrowser(getDisplay(), view ? view->getSystemView() : 0, nullptr, 0, nullptr, nullptr);
  }
  browser_->moveToMouse(0, 0, 0, true);
  browser_->get();
  const char* path = browser_->getPathName();
  // Without a path the field keeps its text, and no listener is called.
  if (path == nullptr || path[0] == '\0') return;
  setLabel(path, true);
  // The length is asked after setLabel, so the cursor goes to the end of the new path and that end
  // is scrolled into view.
  setCursorPosition(getLength());
  ensureVisible(getLength());
  // As if the user had typed the path and validated it.
  propagateAttribute("ZamTextFieldValueAttribute", getLabel(), nullptr);
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
}
