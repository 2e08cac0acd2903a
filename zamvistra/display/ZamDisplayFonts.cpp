// The display's fonts: the default fonts, fonts by name and by description,
// stock fonts and aliases.
#include "platform/Font.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamFont.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const struct {
  const char* name;
  int stock;
} kStockFonts[] = {
    {"StockedSystem", plat::kSystemFont},           {"StockedDeviceDefault", plat::kDeviceDefaultFont},
    {"StockedDefaultGui", plat::kDefaultGuiFont},   {"StockedAnsiFixed", plat::kAnsiFixedFont},
    {"StockedAnsiVar", plat::kAnsiVarFont},         {"StockedOEMFixed", plat::kOemFixedFont},
    {"StockedSystemFixed", plat::kSystemFixedFont},
};

int stockIndexOf(const std::string& name) {
  for (const auto& entry : kStockFonts)
    if (name == entry.name) return entry.stock;
  // makeFont reads 0 as "not a stock font", so an entry whose stock number is 0 could not be
  // chosen. Names must match exactly, case included.
  return 0;
}

// Maps the toolkit's short family names to platform faces. Only the exact lower-case spellings are
// mapped; "Times" passes through unchanged.
std::string windowsFamily(const std::string& family) {
  if (family == "fixed") return "Courier";
  if (family == "times") return "Times New Roman";
  if (family == "courier") return "Courier New";
  return family;
}

ZamFont* findIn(std::multimap<std::string, ZamFont*>& table, const std::string& name) {
  // The table may hold several fonts under one name; the answer is one of them, which is why
  // dupFont takes the old font out while it makes a second.
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}

struct FontName {
  std::string family;
  int size = 0;
  int style = 0;
  std::string further;
};

// "%family-size-styles[-further]" with a size of 1 to 200.
bool parseFontName(const std::string& text, FontName* out) {
  // "%times-12-BI-x" gives family "times", size 12, bold and italic, and further "x"; "%times-12"
  // stops after the size with no style.
  if (text.empty() || text[0] != '%') return false;
  std::size_t dash = text.find('-', 1);
  if (dash == std::string::npos) return false;
  out->family = text.substr(1, dash - 1);
  std::size_t sizeEnd = text.find('-', dash + 1);
  std::string sizeText = text.substr(dash + 1, sizeEnd == std::string::npos ? std::string::npos : sizeEnd - dash - 1);
  char* end = nullptr;
  long size = std::strtol(sizeText.c_str(), &end, 10);
  // At least one leading digit is required, but text after the digits is ignored: "12pt" reads as
  // 12.
  if (sizeText.empty() || end == sizeText.c_str()) return false;
  size = std::labs(size);
  if (size < 1 || size > 200) return false;
  out->size = int(size);
  out->style = 0;
  out->further.clear();
  if (sizeEnd == std::string::npos) return true;
  std::size_t styleEnd = text.find('-', sizeEnd + 1);
  std::string letters =
      text.substr(sizeEnd + 1, styleEnd == std::string::npos ? std::string::npos : styleEnd - sizeEnd - 1);
  // Letters may come in any order and case; others are skipped.
  for (char c : letters) {
    if (c == 'B' || c == 'b') out->style |= ZamFont::kBold;
    if (c == 'I' || c == 'i') out->style |= ZamFont::kItalic;
    if (c == 'U' || c == 'u') out->style |= ZamFont::kUnderline;
  }
  if (styleEnd != std::string::npos) out->further = text.substr(styleEnd + 1);
  return true;
}

}  // namespace

// Chooses the platform font from the first source that applies: a pending logical font record,
// then a stock font named by the face, then a request built from the font's size and style. The
// font is entered in the font table under its name in each case.
int ZamDisplay::makeFont(ZamFont* font, const char* faceName) {
  std::shared_ptr<plat::Font> handle;
  std::string face = faceName ? faceName : "";
  if (const ZamLogicalFont* record = font->pendingRecord()) {
    // The record's height may be negative; its size without the sign is the pixel height asked
    // for.
    plat::FontRequest request{
        record->face, std::abs(record->height), record->weight, record->italic, record->underline, record->charset, 0};
    handle = plat::Font::create(request);
    font->dropPendingRecord();
  } else if (int stock = stockIndexOf(face)) {
    handle = plat::Font::stock(stock);
  } else {
    plat::FontRequest request;
    request.face = face;
    request.pixelHeight = font->size();
    request.weight = (font->style() & ZamFont::kBold) ? 700 : 400;
    request.italic = (font->style() & ZamFont::kItalic) != 0;
    request.underline = (font->style() & ZamFont::kUnderline) != 0;
    request.charset = ZamGetFontCharset();
    handle = plat::Font::create(request);
  }
  ZamDisplayResources* table = resources();
  if (!handle) {
    ZamWarning("[ZamDisplay::makeFont: Invalid Font %s [%d] {%s}]\n", font->getName(), font->size(), face.c_str());
    // The getFont overloads that call makeFont directly ignore the 0 and still return the font, so
    // a caller that needs a platform font must ask hasHandle(), as initFonts does.
    table->fontTable().emplace(font->getName(), font);
    return 0;
  }
  const plat::FontMetrics& m = handle->metrics();
  font->setHandle(handle, m.ascent, m.descent);
  table->fontTable().emplace(font->getName(), font);
  return 1;
}

ZamFont* ZamDisplay::getFont(const char* family, std::uint16_t size, std::uint16_t style) {
  std::string name = ZamFont::canonicalName(family ? family : "", size, style, "");
  if (ZamFont* hit = findIn(resources()->fontTable(), name)) return hit;
  ZamFont* font = new ZamFont(this, name.c_str(), family, size, style);
  // The font object keeps the family as the caller gave it; only the platform request uses the
  // mapped face.
  makeFont(font, windowsFamily(family ? family : "").c_str());
  return font;
}

ZamFont* ZamDisplay::getFont(const char* family, std::uint16_t size, std::uint16_t style, const char*) {
  return getFont(family, size, style);
}

ZamFont* ZamDisplay::getFont(const ZamLogicalFont& record) {
  std::string family = windowsFamily(record.face);
  int size = std::abs(record.height);
  // Weights above 550 count as bold: 400 is plain, 600 and 700 are bold. The name below carries
  // only this flag, so 600 and 700 of one family and size share an entry, and the one made first
  // is returned.
  int style = (record.weight > 550 ? ZamFont::kBold : 0) | (record.italic ? ZamFont::kItalic : 0) |
              (record.underline ? ZamFont::kUnderline : 0);
  std::string name = ZamFont::canonicalName(family, size, style, "");
  if (ZamFont* hit = findIn(resources()->fontTable(), name)) return hit;
  ZamFont* font = new ZamFont(this, name.c_str(), family.c_str(), std::uint16_t(size), std::uint16_t(style));
  ZamLogicalFont pending = record;
  pending.face = family;
  // Must come before makeFont, which then takes the exact weight and character set from the record
  // instead of the rounded style.
  font->setPendingRecord(pending);
  makeFont(font, family.c_str());
  return font;
}

ZamFont* ZamDisplay::createSystemFont(const char* name) {
  // The kSystem style tells dupFont to make a copy the same way, from the unmapped face and with
  // the nominal size 12.
  ZamFont* font = new ZamFont(this, name, name, 12, ZamFont::kSystem);
  if (!makeFont(font, name)) {
    ZamWarning("ZamDisplay::createSystemFont: Bad font: %s", name ? name : "");
    delete font;
    return nullptr;
  }
  return font;
}

ZamFont* ZamDisplay::getFont(const char* name) {
  if (name == nullptr) return nullptr;
  std::string copy = name;
  for (char& c : copy)
    if (c == '*' || c == '?') c = ' ';
  ZamDisplayResources* table = resources();
  if (ZamFont* hit = findIn(table->fontTable(), copy)) return hit;
  if (ZamFont* hit = findIn(table->aliasTable(), copy)) return hit;
  FontName parsed;
  if (parseFontName(copy, &parsed)) {
    // Spellings that differ only in style letters, such as "-BI" and "-ib", parse alike and so
    // meet under one canonical name.
    std::string canonical = ZamFont::canonicalName(parsed.family, parsed.size, parsed.style, parsed.further);
    if (ZamFont* hit = findIn(table->fontTable(), canonical)) return hit;
    if (ZamFont* hit = findIn(table->aliasTable(), canonical)) return hit;
    ZamFont* font = new ZamFont(this, canonical.c_str(), parsed.family.c_str(), std::uint16_t(parsed.size),
                                std::uint16_t(parsed.style), parsed.further.c_str());
    makeFont(font, windowsFamily(parsed.family).c_str());
    return font;
  }
  // Reached by each name that does not parse, including one starting with "%" whose size is out of
  // range, such as "%times-500".
  return createSystemFont(copy.c_str());
}

ZamFont* ZamDisplay::dupFont(ZamFont* font, const char* alias) {
  if (font == nullptr || alias == nullptr) return nullptr;
  ZamDisplayResources* table = resources();
  if (findIn(table->aliasTable(), alias)) {
    ZamWarning("ZamDisplay::dupFont: font alias %s already used", alias);
    return nullptr;
  }
  // A font with no alias and no locks can simply take the new one; otherwise a second font is
  // built, so that the existing alias and its users are left alone.
  if (!font->hasAlias() && font->getLockCount() == 0) {
    font->setAlias(alias);
    return font;
  }
  bool hadAlias = font->hasAlias();
  // The first font leaves the table while makeFont enters the second under the same name. It goes
  // back afterwards, by alias if it had one, else by name.
  table->removeFont(font);
  ZamFont* second;
  if (font->style() & ZamFont::kSystem) {
    second = new ZamFont(this, font->getName(), font->family().c_str(), 12, ZamFont::kSystem);
    makeFont(second, font->family().c_str());
  } else {
    second = new ZamFont(this, font->getName(), font->family().c_str(), font->size(), font->style(),
                         font->further().c_str());
    makeFont(second, windowsFamily(font->family()).c_str());
  }
  second->setAlias(alias);
  if (hadAlias)
    table->aliasTable().emplace(font->alias(), font);
  else
    table->fontTable().emplace(font->getName(), font);
  return second;
}

// Tries in turn the existing alias, the font named in the settings, the default name and the
// display's default font. A failed setting therefore falls through to the default name.
ZamFont* ZamDisplay::defineFont(const char* alias, const char* key, const char* defaultName) {
  if (alias == nullptr || *alias == 0) return nullptr;
  ZamDisplayResources* table = resources();
  if (ZamFont* hit = findIn(table->aliasTable(), alias)) return hit;
  ZamFont* font = nullptr;
  if (key) {
    const char* value = getResource(key, nullptr);
    if (value && *value) {
      // getResource answers in a shared buffer, so the value is copied before getFont runs and
      // might cause it to be filled again.
      std::string name = value;
      font = getFont(name.c_str());
    }
  }
  if (font == nullptr && defaultName) font = getFont(defaultName);
  if (font == nullptr) font = table->defaultFont();
  if (font == nullptr) return nullptr;
  return dupFont(font, alias);
}

ZamFont* ZamDisplay::getDefaultFont() { return resources()->defaultFont(); }

void ZamDisplayResources::initFonts() {
  static const struct {
    const char* alias;
    const char* key;
    const char* fallback;
  } kFonts[6] = {
      {"default", "font", "StockedDefaultGui"},      {"normal", "normalfont", "%MS*Sans*Serif-8-"},
      {"bold", "boldfont", "%MS*Sans*Serif-8-B"},    {"italic", "italicfont", "%MS*Sans*Serif-8-I"},
      {"large", "largefont", "%MS*Sans*Serif-18-B"}, {"monospace", "monospacefont", "StockedSystemFixed"},
  };
  // The default font must come first: its character set becomes the toolkit's, unless one was set
  // already, and makeFont uses that for the fonts requested after it. It is also the only one the
  // program cannot run without; the others just cause a warning.
  for (int i = 0; i < 6; ++i) {
    ZamFont* font = display_->defineFont(kFonts[i].alias, kFonts[i].key, kFonts[i].fallback);
    if (i == 0) {
      if (font == nullptr || !font->hasHandle()) {
        ZamError("ZamDisplay: cannot find default font %s", kFonts[i].fallback);
        std::exit(-1);
      }
      if (!ZamFontCharsetWasSet()) ZamSetFontCharset(font->handle()->metrics().charset);
    } else if (font == nullptr || !font->hasHandle()) {
      ZamWarning("ZamDisplay::initFonts: cannot create %s font", kFonts[i].alias);
    }
    // The lock also keeps dupFont from handing this very font out under another alias.
    if (font) font->lock();
    fonts_[i] = font;
  }
}
