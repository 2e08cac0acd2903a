// Screen fonts of a display, named "%family-size-styles[-further]" (size is
// the character height in pixels) or by a stock name ("StockedSystem" ...).
#pragma once

#include "zamvistra/display/internal/ZamResource.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class Font;
}
class ZamDisplay;

// A font description as the platform's logical font record gives it.
struct ZamLogicalFont {
  std::string face;
  std::int32_t height = 0;  // negative: character height; the size is its magnitude
  std::int32_t weight = 400;
  bool italic = false;
  bool underline = false;
  std::uint8_t charset = 0;
};

class ZamFont : public ZamResource {
 public:
  enum Style : std::uint16_t { kBold = 1, kUnderline = 2, kItalic = 4, kSystem = 4096 };
  static constexpr std::uint16_t kFromLogicalFont = 0xFFF;

  // Made by the display (ZamDisplay::makeFont gives it its platform font).
  ZamFont(ZamDisplay* display, const char* name, const char* family, std::uint16_t size, std::uint16_t style,
          const char* further = nullptr);
  ~ZamFont() override;

  // Renames; a font without alias also moves in the display's font table.
  void setName(const char* name) override;
  // Registers the font under an alias (moved from the font table to the
  // alias table).
  virtual void setAlias(const char* alias);

  const char* alias() const { return alias_.c_str(); }
  bool hasAlias() const { return !alias_.empty(); }
  const std::string& family() const { return family_; }
  const std::string& further() const { return further_; }
  std::uint16_t size() const { return size_; }
  std::uint16_t style() const { return style_; }
  std::int32_t ascent() const { return ascent_; }
  std::int32_t descent() const { return descent_; }
  bool hasHandle() const { return handle_ != nullptr; }
  const std::shared_ptr<plat::Font>& handle() const { return handle_; }

  // Width, height and descent of a text (length -1: up to its zero); an
  // empty or absent text gives 0, 0 and the font's descent.
  void sizes(const char* text, int length, int* width, int* height, int* descent) const;
  void wideSizes(const std::uint16_t* text, int length, int* width, int* height, int* descent) const;
  int stringWidth(const char* text, int length = -1) const;
  int stringHeight(const char* text, int length = -1) const;
  int wideStringWidth(const std::uint16_t* text, int length = -1) const;

  // Set by the display when it makes the platform font.
  void setHandle(std::shared_ptr<plat::Font> handle, std::int32_t ascent, std::int32_t descent);
  const ZamLogicalFont* pendingRecord() const { return pending_.get(); }
  void setPendingRecord(const ZamLogicalFont& record) { pending_ = std::make_unique<ZamLogicalFont>(record); }
  void dropPendingRecord() { pending_.reset(); }

  // The canonical name of a description ("%MS Sans Serif-8-B").
  static std::string canonicalName(const std::string& family, int size, int style, const std::string& further);

 private:
  std::string family_;
  std::string further_;
  std::uint16_t size_;
  std::uint16_t style_;
  std::string alias_;
  std::int32_t ascent_ = 0;
  std::int32_t descent_ = 3;
  std::shared_ptr<plat::Font> handle_;
  std::unique_ptr<ZamLogicalFont> pending_;
};

// The character set of fonts made from now on; answers the previous one.
int ZamSetFontCharset(int charset);
// The same, only while no character set was set.
int ZamSetDefaultFontCharset(int charset);
int ZamGetFontCharset();
bool ZamFontCharsetWasSet();
