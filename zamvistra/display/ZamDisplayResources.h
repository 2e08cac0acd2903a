// What the display holds for drawing: the screen's colour format and colour
// map, the tables of named colours, fonts, patterns, line styles, cursors,
// bitmaps and shared palettes, and the default colours, font and palette.
#pragma once

#include <cstdint>
#include <vector>

class ZamColor;
class ZamDisplay;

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

 private:
  void openColors();
  void makeDefaultColors();
  ZamColor* settingColor(const char* key, const char* fallback);

  ZamDisplay* display_;
  bool opened_ = false;
  std::uint16_t depth_ = 24;
  bool solidColors_ = true;
  std::vector<ZamColorMapEntry> colorMap_;
  std::uint16_t entriesInUse_ = 0;
  std::vector<ZamColor*> colorTable_[kColorBuckets];
  std::vector<ZamColor*> mutableColors_;
  ZamColor* background_ = nullptr;
  ZamColor* foreground_ = nullptr;
};
