/*
 * Keeps a font's description and its platform font, and measures text with it. A font is filed in
 * the display's font table under its name, or in the alias table once setAlias has run, so
 * renaming must keep the table key in step. The character set is a setting shared by the whole
 * process.
 */
#include "zamvistra/display/resources/ZamFont.h"

#include "platform/Font.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"

#include <cstring>

namespace {

int fontCharset = 0;
bool fontCharsetSet = false;

}  // namespace

int ZamSetFontCharset(int charset) {
  int previous = fontCharset;
  fontCharset = charset;
  fontCharsetSet = true;
  return previous;
}

// A default counts as set too, so only the first call can take effect; later ones just answer the
// current character set.
int ZamSetDefaultFontCharset(int charset) {
  if (fontCharsetSet) return fontCharset;
  return ZamSetFontCharset(charset);
}

int ZamGetFontCharset() { return fontCharset; }
bool ZamFontCharsetWasSet() { return fontCharsetSet; }

ZamFont::ZamFont(ZamDisplay* display, const char* name, const char* family, std::uint16_t size, std::uint16_t style,
                 const char* further)
    : ZamResource(display, name),
      family_(family ? family : ""),
      further_(further ? further : ""),
      size_(size),
      style_(style) {}

ZamFont::~ZamFont() {
  if (display_) display_->resources()->removeFont(this);
}

// Letters come in the order B, I, U whatever the bit values, and the dash before them stays when
// there are none: "Mono", 12 and style 5 give "%Mono-12-BI", style 0 gives "%Mono-12-".
std::string ZamFont::canonicalName(const std::string& family, int size, int style, const std::string& further) {
  std::string name = "%" + family + "-" + std::to_string(size) + "-";
  if (style & kBold) name += "B";
  if (style & kItalic) name += "I";
  if (style & kUnderline) name += "U";
  if (!further.empty()) name += "-" + further;
  return name;
}

void ZamFont::setName(const char* name) {
  if (display_ && !hasAlias()) {
    auto& table = display_->resources()->fontTable();
    for (auto it = table.begin(); it != table.end(); ++it) {
      // Found by pointer, not by name, and erased before the rename so that no entry stays under
      // the old key.
      if (it->second == this) {
        table.erase(it);
        break;
      }
    }
    ZamResource::setName(name);
    table.emplace(getName(), this);
    return;
  }
  ZamResource::setName(name);
}

void ZamFont::setAlias(const char* alias) {
  if (display_) {
    ZamDisplayResources* resources = display_->resources();
    resources->removeFont(this);
    resources->aliasTable().emplace(alias ? alias : "", this);
  }
  alias_ = alias ? alias : "";
}

void ZamFont::setHandle(std::shared_ptr<plat::Font> handle, std::int32_t ascent, std::int32_t descent) {
  handle_ = std::move(handle);
  ascent_ = ascent;
  // A platform descent of 0 is replaced by 3, the value a font has before it gets a handle.
  descent_ = descent == 0 ? 3 : descent;
}

// Without a platform font, width and height are 0, as for an empty text; the descent is still
// given.
void ZamFont::sizes(const char* text, int length, int* width, int* height, int* descent) const {
  int w = 0, h = 0;
  if (text && length != 0 && handle_) {
    if (length < 0) length = int(std::strlen(text));
    if (length > 0) {
      w = handle_->textWidth(text, length);
      h = handle_->metrics().height;
    }
  }
  if (width) *width = w;
  if (height) *height = h;
  if (descent) *descent = descent_;
}

void ZamFont::wideSizes(const std::uint16_t* text, int length, int* width, int* height, int* descent) const {
  int w = 0, h = 0;
  if (text && length != 0 && handle_) {
    w = handle_->wideTextWidth(text, length);
    if (w > 0 || (length > 0)) h = handle_->metrics().height;
    // A negative length means up to the zero, so an empty text is recognised by its first
    // character.
    if (length < 0 && text[0] == 0) h = 0;
  }
  if (width) *width = w;
  if (height) *height = h;
  if (descent) *descent = descent_;
}

int ZamFont::stringWidth(const char* text, int length) const {
  int w = 0;
  sizes(text, length, &w, nullptr, nullptr);
  return w;
}

int ZamFont::stringHeight(const char* text, int length) const {
  int h = 0;
  sizes(text, length, nullptr, &h, nullptr);
  return h;
}

int ZamFont::wideStringWidth(const std::uint16_t* text, int length) const {
  int w = 0;
  wideSizes(text, length, &w, nullptr, nullptr);
  return w;
}
