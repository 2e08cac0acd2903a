// What the display holds for drawing: the screen's colour format and colour
// map, the tables of named colours, fonts, patterns, line styles, cursors,
// bitmaps and shared palettes, the defaults, and the state of the drawing
// now under way.
#pragma once

#include "platform/SystemPath.h"
#include "zamvistra/display/drawing/ZamRegion.h"

#include <cstdint>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class DrawingContext;
}
class ZamBitmap;
class ZamColor;
class ZamColorPattern;
class ZamCursor;
class ZamDisplay;
class ZamFont;
class ZamHashTablePalette;
class ZamLineStyle;
class ZamLookFeel;
class ZamPalette;
class ZamPattern;
class ZamPort;
class ZamWindowsPort;

struct ZamColorMapEntry {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t flags = 255;  // 255: free; 0: taken; 1: taken by a mutable colour
};

class ZamDisplayResources {
 public:
  static constexpr int kColorBuckets = 19;

  explicit ZamDisplayResources(ZamDisplay* display);
  ~ZamDisplayResources();
  ZamDisplayResources(const ZamDisplayResources&) = delete;
  ZamDisplayResources& operator=(const ZamDisplayResources&) = delete;

  // Reads the screen's format and makes the defaults (run once, when the
  // display first hands out a drawing resource).
  void open();
  bool isClosing() const { return closing_; }

  ZamDisplay* display() const { return display_; }
  std::uint16_t depth() const { return depth_; }
  bool isPaletteScreen() const { return depth_ <= 8; }
  bool solidColors() const { return solidColors_; }
  void setSolidColors(bool flag) { solidColors_ = flag; }

  // Colour map of a palette screen (empty on a true-colour screen).
  std::vector<ZamColorMapEntry>& colorMap() { return colorMap_; }
  std::uint16_t entriesInUse() const { return entriesInUse_; }
  void setEntriesInUse(std::uint16_t count) { entriesInUse_ = count; }
  const void* colorMapLink() const { return colorMap_.empty() ? nullptr : &colorMap_; }

  // The colour table (colours that are not mutable, keyed by name) and the
  // list of mutable colours.
  ZamColor* findColorByName(const char* name) const;
  void enterColor(ZamColor* color);
  void removeColor(ZamColor* color);
  void addMutableColor(ZamColor* color) { mutableColors_.push_back(color); }
  void removeMutableColor(ZamColor* color);
  template <typename F>
  void forEachColor(F f) const {
    for (const auto& bucket : colorTable_)
      for (ZamColor* color : bucket) f(color);
  }
  static std::uint32_t nameHash(const char* name);

  ZamColor* defaultBackground() const { return background_; }
  ZamColor* defaultForeground() const { return foreground_; }
  ZamFont* defaultFont() const { return fonts_[0]; }
  // The default, normal, bold, italic and large fonts.
  ZamFont* namedFont(int index) const { return fonts_[index]; }
  ZamPalette* defaultPalette() const { return defaultPalette_; }
  ZamPattern* solidPattern() const { return solidPattern_; }
  ZamLineStyle* solidLineStyle() const { return solidLineStyle_; }
  ZamWindowsPort* windowsPort() const { return windowsPort_.get(); }
  ZamHashTablePalette* palettes() const { return palettes_.get(); }

  // Named lists, newest first for patterns.
  std::vector<ZamPattern*>& patterns() { return patterns_; }
  std::vector<ZamColorPattern*>& colorPatterns() { return colorPatterns_; }
  std::vector<ZamLineStyle*>& lineStyles() { return lineStyles_; }
  std::vector<ZamCursor*>& cursors() { return cursors_; }
  std::vector<ZamBitmap*>& bitmaps() { return bitmaps_; }
  std::vector<ZamPalette*>& standAlonePalettes() { return standAlone_; }
  // Fonts by canonical name and by alias.
  std::multimap<std::string, ZamFont*>& fontTable() { return fontTable_; }
  std::multimap<std::string, ZamFont*>& aliasTable() { return aliasTable_; }
  void removeFont(ZamFont* font);
  ZamBitmap*& bufferBitmap() { return bufferBitmap_; }

  // Looks: the object of each look made, the current and the platform's.
  void setLook(int number, ZamLookFeel* look);
  void setDefaultLook(ZamLookFeel* look) { defaultLook_ = look; }
  void setCurrentLook(int number, ZamLookFeel* look) {
    lookNumber_ = number;
    currentLook_ = look;
  }
  ZamLookFeel* look(int number) const { return number >= 0 && number < 3 ? looks_[number].get() : nullptr; }
  ZamLookFeel* currentLook() const { return currentLook_; }
  ZamLookFeel* defaultLook() const { return defaultLook_; }
  int lookNumber() const { return lookNumber_; }

  // The (key, value) pairs of the settings files, in search order: for each
  // file, its sections named after the display, the program and the
  // toolkit. Read once, when the display opens.
  const std::vector<std::pair<std::string, std::string>>& resourceTable();
  void readSettings();
  // The first non-empty value of the key, file by file, in the sections
  // given (each file's sections in that order); a section the table does
  // not hold is read from the files once, at its first use.
  const std::string* findSetting(const char* key, const std::vector<std::string>& sections);

  // Modal view windows, the most recent first.
  std::vector<void*>& modalViews() { return modalViews_; }

  // The drawing now under way.
  ZamPort* currentPort = nullptr;
  std::unique_ptr<plat::DrawingContext> currentContext;
  // The window system's layout generation the context was prepared at.
  std::uint64_t contextLayout = 0;
  ZamRegion selectedClip;
  bool clipSelected = false;
  bool dumping = false;
  ZamPort* dumpPort = nullptr;
  bool drawingError = false;

 private:
  void openColors();
  void makeDefaultColors();
  void initFonts();
  void makeNamedPatterns();
  void makeNamedLineStyles();
  void makeNamedCursors();
  void installFinders();
  ZamColor* settingColor(const char* key, const char* fallback);

  ZamDisplay* display_;
  bool opened_ = false;
  bool closing_ = false;
  std::uint16_t depth_ = 24;
  bool solidColors_ = true;
  std::vector<ZamColorMapEntry> colorMap_;
  std::uint16_t entriesInUse_ = 0;
  std::vector<ZamColor*> colorTable_[kColorBuckets];
  std::vector<ZamColor*> mutableColors_;
  ZamColor* background_ = nullptr;
  ZamColor* foreground_ = nullptr;
  ZamFont* fonts_[6] = {};
  ZamPalette* defaultPalette_ = nullptr;
  ZamPattern* solidPattern_ = nullptr;
  ZamLineStyle* solidLineStyle_ = nullptr;
  std::unique_ptr<ZamWindowsPort> windowsPort_;
  std::unique_ptr<ZamHashTablePalette> palettes_;
  std::vector<ZamPattern*> patterns_;
  std::vector<ZamColorPattern*> colorPatterns_;
  std::vector<ZamLineStyle*> lineStyles_;
  std::vector<ZamCursor*> cursors_;
  std::vector<ZamBitmap*> bitmaps_;
  std::vector<ZamPalette*> standAlone_;
  std::multimap<std::string, ZamFont*> fontTable_;
  std::multimap<std::string, ZamFont*> aliasTable_;
  ZamBitmap* bufferBitmap_ = nullptr;
  std::unique_ptr<ZamLookFeel> looks_[3];
  ZamLookFeel* currentLook_ = nullptr;
  ZamLookFeel* defaultLook_ = nullptr;
  int lookNumber_ = 2;
  struct Setting {
    std::size_t file;
    std::string section;
    std::string key;
    std::string value;
  };
  void readSection(const std::string& section);

  bool resourceTableRead_ = false;
  std::vector<std::pair<std::string, std::string>> resourceTable_;
  std::vector<plat::SystemPath> settingFiles_;
  std::vector<std::string> sectionsRead_;
  std::vector<Setting> settings_;
  std::vector<void*> modalViews_;
};
