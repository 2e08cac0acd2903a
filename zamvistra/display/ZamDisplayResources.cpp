/*
 * Builds the display's shared drawing resources once, keeps the colour and font tables, and tears
 * everything down at the end. open() runs in order of need: the colour map and its named colours,
 * the default colours, then fonts, patterns and line styles, from which the default palette is
 * made, and last the finders and the look's fonts. Steps call back into the display, so each may
 * rely only on what the earlier ones left. Resources live by lock counts, and the default colours
 * and palette hold a lock of their own.
 */
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/resources/ZamColorPattern.h"

#include "platform/ScreenFormat.h"
#include "platform/DrawingContext.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamCursor.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/internal/ZamHashTablePalette.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/values/ZamValueTypeClass.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamPattern.h"
#include "zamvistra/display/internal/ZamWindowsPort.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Setting bit 0x20 folds the case. Both strings must end together, so "FALSE" matches while "fals"
// and "falsey" do not.
bool isFalse(const char* text) {
  const char* word = "false";
  for (; *text && *word; ++text, ++word)
    if ((*text | 0x20) != *word) return false;
  return *text == 0 && *word == 0;
}

}  // namespace

ZamDisplayResources::ZamDisplayResources(ZamDisplay* display) : display_(display) {}

ZamDisplayResources::~ZamDisplayResources() {
  // Everything still held goes, whatever its lock count: holders must be
  // gone. Each resource is pinned first so that no unlock deletes it twice.
  // The looks let go of their palettes and fonts first.
  currentLook_ = defaultLook_ = nullptr;
  for (auto& look : looks_) look.reset();
  closing_ = true;
  display_->closeDrawing();
  // The deletion works on copies of the lists, so an entry that leaves a member table meanwhile
  // cannot upset a loop. palettes_ is null when open() never ran.
  std::vector<ZamPalette*> palettes = palettes_ ? palettes_->all() : std::vector<ZamPalette*>{};
  palettes.insert(palettes.end(), standAlone_.begin(), standAlone_.end());
  std::vector<ZamBitmap*> bitmaps(bitmaps_);
  std::vector<ZamFont*> fonts;
  for (auto& entry : fontTable_) fonts.push_back(entry.second);
  for (auto& entry : aliasTable_) fonts.push_back(entry.second);
  std::vector<ZamLineStyle*> lineStyles(lineStyles_);
  std::vector<ZamPattern*> patterns(patterns_);
  patterns.insert(patterns.end(), colorPatterns_.begin(), colorPatterns_.end());
  std::vector<ZamCursor*> cursors(cursors_);
  std::vector<ZamColor*> colors(mutableColors_);
  forEachColor([&](ZamColor* c) { colors.push_back(c); });
  for (ZamPalette* p : palettes) p->lock();
  for (ZamBitmap* b : bitmaps) b->lock();
  for (ZamFont* f : fonts) f->lock();
  for (ZamLineStyle* l : lineStyles) l->lock();
  for (ZamPattern* p : patterns) p->lock();
  for (ZamCursor* c : cursors) c->lock();
  for (ZamColor* c : colors) c->lock();
  // Palettes are made from the other resources, so they go first; the colours go last, after the
  // windows port as well.
  for (ZamPalette* p : palettes) delete p;
  for (ZamBitmap* b : bitmaps) delete b;
  for (ZamFont* f : fonts) delete f;
  for (ZamLineStyle* l : lineStyles) delete l;
  for (ZamPattern* p : patterns) delete p;
  for (ZamCursor* c : cursors) delete c;
  windowsPort_.reset();
  for (ZamColor* c : colors) delete c;
}

void ZamDisplayResources::open() {
  if (opened_) return;
  // Set before the work starts, so that a call to open() from within a step returns at once
  // instead of starting over.
  opened_ = true;
  windowsPort_ = std::make_unique<ZamWindowsPort>(display_);
  palettes_ = std::make_unique<ZamHashTablePalette>();
  openColors();
  makeDefaultColors();
  initFonts();
  makeNamedPatterns();
  makeNamedLineStyles();
  makeNamedCursors();
  defaultPalette_ =
      display_->getPalette(background_, foreground_, solidPattern_, nullptr, fonts_[0], solidLineStyle_, 0, 0, 0, 0);
  defaultPalette_->setMask(16777215);
  defaultPalette_->lock();
  defaultPalette_->setName("default");
  ZamBitmap* bitmap = new ZamBitmap(display_, 8, 8, 1);
  bitmap->setName("default");
  bitmap->lock();
  installFinders();
  ZamLookFeel* look = ZamLookFeel::getLook(display_);
  if (ZamFont* font = display_->dupFont(look->getButtonFont(), "button")) font->lock();
  if (ZamFont* font = display_->dupFont(look->getMenuFont(), "menu")) font->lock();
}

void ZamDisplayResources::installFinders() {
  ZamSetResourceFinder(ZamTypeCode::Color,
                       [](ZamDisplay* d, const char* name) -> ZamResource* { return d->getColor(name); });
  ZamSetResourceFinder(ZamTypeCode::Font,
                       [](ZamDisplay* d, const char* name) -> ZamResource* { return d->getFont(name); });
  ZamSetResourceFinder(ZamTypeCode::Pattern,
                       [](ZamDisplay* d, const char* name) -> ZamResource* { return d->getPattern(name); });
  ZamSetResourceFinder(ZamTypeCode::ColorPattern,
                       [](ZamDisplay* d, const char* name) -> ZamResource* { return d->getColorPattern(name); });
  ZamSetResourceFinder(ZamTypeCode::LineStyle,
                       [](ZamDisplay* d, const char* name) -> ZamResource* { return d->getLineStyle(name); });
  // The finders above replace those set before; a bitmap finder already installed stays.
  if (ZamGetBitmapFinder() == nullptr)
    ZamSetBitmapFinder([](ZamDisplay* d, const char* name) -> ZamValueInterface* { return d->getBitmap(name); });
}

// Takes ownership and deletes the look held under that number. currentLook_ and defaultLook_ are
// not touched, so they must be set anew if they pointed to it. With a number outside 0 to 2 the
// look stays with the caller.
void ZamDisplayResources::setLook(int number, ZamLookFeel* look) {
  if (number >= 0 && number < 3) looks_[number].reset(look);
}

// A font can stand under several keys, so both tables are searched to the end, by pointer.
void ZamDisplayResources::removeFont(ZamFont* font) {
  for (auto* table : {&fontTable_, &aliasTable_}) {
    for (auto it = table->begin(); it != table->end();) {
      if (it->second == font)
        it = table->erase(it);
      else
        ++it;
    }
  }
}

void ZamDisplayResources::openColors() {
  depth_ = std::uint16_t(plat::screenDepth());
  int colors = plat::screenColorCount();
  if (colors > 255) colors = 0;
  // Solid colours: "false" clears the flag; without a setting, a screen of
  // more than 16 colours does without them.
  const char* solid = display_->getEnvOrResource("ZamSolidColors", "SolidColors", nullptr);
  if (solid != nullptr) {
    if (isFalse(solid)) solidColors_ = false;
  } else if (colors > 16) {
    solidColors_ = false;
  }
  if (depth_ > 8) return;
  // The map gets all its 256 entries before any colour is made, because each colour is given the
  // address of the first one. With 20 system colours, entries 0 to 19 become taken (flags 0) and
  // 20 to 255 stay free (flags 255).
  colorMap_.assign(256, ZamColorMapEntry{});
  std::vector<plat::ColorRef> system = plat::systemPalette();
  colors = std::min<int>(colors, int(system.size()));
  for (int i = 0; i < colors; ++i) {
    colorMap_[i] = ZamColorMapEntry{std::uint8_t(plat::redOf(system[i])), std::uint8_t(plat::greenOf(system[i])),
                                    std::uint8_t(plat::blueOf(system[i])), 0};
  }
  entriesInUse_ = std::uint16_t(colors);
  for (int i = 0; i < colors; ++i) {
    ZamColor* color = new ZamColor(display_, std::uint32_t(i), &colorMap_[0].red);
    const char* known = ZamFindColorName(color->red(), color->green(), color->blue());
    char name[16];
    std::snprintf(name, sizeof name, "#%04X%04X%04X", color->red(), color->green(), color->blue());
    // The name must be set before enterColor(), which picks the bucket from it. Equal system
    // colours share a name, and a search then finds the one with the lowest index.
    color->ZamResource::setName(known ? known : name);
    color->lock();
    enterColor(color);
  }
}

ZamColor* ZamDisplayResources::settingColor(const char* key, const char* fallback) {
  const char* value = display_->getResource(key, nullptr);
  // Copied at once, since getResource() hands out one shared buffer that a later look-up
  // overwrites. An empty setting counts as none.
  std::string name = value && *value ? value : fallback;
  return display_->getColor(name.c_str(), false);
}

void ZamDisplayResources::makeDefaultColors() {
  ZamColor* background = settingColor("background", "gray");
  ZamColor* foreground = settingColor("foreground", "black");
  if (!background) background = display_->getColor("white", false);
  if (!background) background = display_->getColorByRGB(65535, 65535, 65535, false);
  if (!background) background = new ZamColor(display_, 0u, nullptr);
  if (!foreground) foreground = display_->getColor("black", false);
  if (!foreground) foreground = display_->getColorByRGB(0, 0, 0, false);
  if (!foreground) foreground = new ZamColor(display_, 1u, nullptr);
  background->lock();
  foreground->lock();
  // Equal pixels would hide the foreground, so both give way to black on white. The new pair is
  // locked before the old one is unlocked: white or black may be the very colour being released.
  // If either is not found, the pair stays.
  if (background->pixel() == foreground->pixel()) {
    ZamColor* white = display_->getColor("white", false);
    ZamColor* black = display_->getColor("black", false);
    if (white && black) {
      white->lock();
      black->lock();
      background->unLock();
      foreground->unLock();
      background = white;
      foreground = black;
    }
  }
  background_ = background;
  foreground_ = foreground;
}

// Each step shifts by four bits and adds a character; the top four bits are folded into bits 4 to
// 7 and cleared. "red" gives 0x72, 0x785, then 0x78B4. Characters above 0x7F count as negative
// whether plain char is signed or not.
std::uint32_t ZamDisplayResources::nameHash(const char* name) {
  std::uint32_t h = 0;
  for (const char* p = name; *p; ++p) {
    h = (h << 4) + std::uint32_t(std::int32_t(static_cast<signed char>(*p)));
    std::uint32_t g = h & 0xF0000000u;
    if (g != 0) {
      h ^= g >> 24;
      h ^= g;
    }
  }
  return h;
}

namespace {

// The link is mixed in, so it must be the same when a colour is entered and when it is sought.
// Without a colour map it is null, and "red" falls in bucket 0x78B4 % 19 = 6.
std::uint32_t bucketOf(const char* name, const void* link) {
  auto linkBits = std::uint32_t(reinterpret_cast<std::uintptr_t>(link));
  return (ZamDisplayResources::nameHash(name) ^ linkBits) % ZamDisplayResources::kColorBuckets;
}

}  // namespace

ZamColor* ZamDisplayResources::findColorByName(const char* name) const {
  if (name == nullptr) return nullptr;
  for (ZamColor* color : colorTable_[bucketOf(name, colorMapLink())])
    if (std::strcmp(color->getName(), name) == 0) return color;
  return nullptr;
}

void ZamDisplayResources::enterColor(ZamColor* color) {
  colorTable_[bucketOf(color->getName(), colorMapLink())].push_back(color);
}

// Searched by pointer, not by hash, so a colour renamed since its entry is still found.
void ZamDisplayResources::removeColor(ZamColor* color) {
  for (auto& bucket : colorTable_) {
    auto it = std::find(bucket.begin(), bucket.end(), color);
    if (it != bucket.end()) {
      bucket.erase(it);
      return;
    }
  }
}

void ZamDisplayResources::removeMutableColor(ZamColor* color) {
  mutableColors_.erase(std::remove(mutableColors_.begin(), mutableColors_.end(), color), mutableColors_.end());
}
