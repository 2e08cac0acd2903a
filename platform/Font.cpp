/*
 * Turns a font request into a cairo scaled font and measures text with it. The requested face is
 * mapped to a Liberation family, fontconfig matches that against the installed fonts, and cairo
 * scales the match. Font::create then fills tables of glyphs and advances, one entry per byte
 * value, and derives the metrics from them and from the font's extents. Measuring sums whole-pixel
 * advances from these tables and asks cairo only about characters that byteOf gives no byte for.
 * Stock fonts are fixed requests that go through the same path.
 */
#include "platform/Font.h"

#include "platform/AddressSanitizer.h"
#include "platform/FontImpl.h"
#include "platform/Text.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#if HLV_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace plat {

namespace {

// Fontconfig keeps part of its configuration, parsed once per process, where the leak
// checker of sanitized builds cannot see it. Parsed with the checker looking away, it
// leaves nothing for the suppression below to match: matching costs the checker a
// symbolized stack, half a second at the end of every test process that drew text.
void parseFontConfiguration() {
#if HLV_ADDRESS_SANITIZER
  // The static initializer makes FcInit run on the first call only; in other builds the function
  // is empty and fontconfig loads its configuration at first use.
  static const bool parsed = [] {
    __lsan::ScopedDisabler notLeaks;
    return FcInit() == FcTrue;
  }();
  (void)parsed;
#endif
}

std::string lower(std::string text) {
  // tolower is undefined for negative values, which a plain char above 127 can be, hence the cast.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Expects a lowercase name. "sans serif" matches here too, so the caller has to rule out "sans"
// first.
bool isSerif(const std::string& face) {
  return face.find("times") != std::string::npos || face.find("serif") != std::string::npos ||
         face.find("roman") != std::string::npos || face.find("georgia") != std::string::npos;
}

bool isFixed(const std::string& face) {
  return face.find("courier") != std::string::npos || face.find("fixed") != std::string::npos ||
         face.find("mono") != std::string::npos || face.find("console") != std::string::npos ||
         face.find("terminal") != std::string::npos;
}

}  // namespace

// The order of the tests decides: "DejaVu Sans Mono" fails the first because of "mono" and becomes
// Liberation Mono, "Times New Roman" reaches the serif test, and "MS Sans Serif" passes through
// all of them to the final Liberation Sans.
std::string mapFontFace(const std::string& face) {
  std::string name = lower(face);
  if (name.find("sans") != std::string::npos && name.find("mono") == std::string::npos &&
      name.find("ms sans") == std::string::npos)
    return "Liberation Sans";
  if (isFixed(name)) return "Liberation Mono";
  if (name.find("sans") == std::string::npos && isSerif(name)) return "Liberation Serif";
  return "Liberation Sans";
}

Font::Impl::~Impl() {
  if (scaled) cairo_scaled_font_destroy(scaled);
  if (face) cairo_font_face_destroy(face);
}

// Answers from the byte table once the entry is marked known; until then, as while create fills
// the table through this same method, it asks cairo. The result stays 0 when cairo fails or yields
// no glyph.
unsigned long Font::Impl::glyphOf(std::uint32_t codepoint) const {
  const std::optional<unsigned char> byte = byteOf(codepoint);
  if (byte && glyphKnown[*byte]) return byteGlyphs[*byte];
  std::string utf8;
  appendUtf8(utf8, codepoint);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  unsigned long index = 0;
  if (cairo_scaled_font_text_to_glyphs(scaled, 0, 0, utf8.c_str(), int(utf8.size()), &glyphs, &count, nullptr, nullptr,
                                       nullptr) == CAIRO_STATUS_SUCCESS &&
      count > 0)
    index = glyphs[0].index;
  cairo_glyph_free(glyphs);
  return index;
}

// A turned font advances in both x and y, so the length of the vector is taken: 6 across and 8
// down make 10 pixels.
int Font::Impl::advanceOf(unsigned long glyph) const {
  cairo_glyph_t g{glyph, 0, 0};
  cairo_text_extents_t extents;
  cairo_scaled_font_glyph_extents(scaled, &g, 1, &extents);
  // Along the baseline, whatever the text's angle.
  return int(std::lround(std::hypot(extents.x_advance, extents.y_advance)));
}

Font::~Font() = default;

std::shared_ptr<Font> Font::create(const FontRequest& request) {
  FontRequest wanted = request;
  // Negative heights take the default as well.
  if (wanted.pixelHeight <= 0) wanted.pixelHeight = 13;
  std::string family = mapFontFace(wanted.face);
  // Has to precede the first fontconfig call below, or the configuration would be parsed with the
  // leak checker watching.
  parseFontConfiguration();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, wanted.pixelHeight);
  // Only two weights are asked for: 500 gives regular, 600 gives bold.
  FcPatternAddInteger(pattern, FC_WEIGHT, wanted.weight > 550 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, wanted.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // FcFontMatch needs both substitutions done on the pattern beforehand.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return nullptr;
  // The constructor is private, so make_shared cannot be used.
  std::shared_ptr<Font> font(new Font());
  font->request_ = wanted;
  // The string belongs to the match, so it is copied into family_ before the match is destroyed.
  FcChar8* chosen = nullptr;
  if (FcPatternGetString(match, FC_FAMILY, 0, &chosen) == FcResultMatch && chosen)
    font->family_ = reinterpret_cast<const char*>(chosen);
  font->impl_ = std::make_unique<Impl>();
  Impl& impl = *font->impl_;
  impl.face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  cairo_matrix_t size;
  cairo_matrix_init_scale(&size, wanted.pixelHeight, wanted.pixelHeight);
  if (wanted.escapementTenthsDeg != 0) {
    cairo_matrix_t turn;
    // 1800 tenths of a degree are pi radians. The sign is turned because cairo's y axis points
    // down, where positive angles run clockwise: 900 becomes -pi/2, a quarter turn
    // counter-clockwise.
    cairo_matrix_init_rotate(&turn, -wanted.escapementTenthsDeg * M_PI / 1800.0);
    cairo_matrix_multiply(&size, &size, &turn);
  }
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  impl.scaled = cairo_scaled_font_create(impl.face, &size, &identity, options);
  // cairo reports failure through an error object, not null. Returning here drops the font, and
  // its Impl releases the face and the scaled font.
  if (cairo_scaled_font_status(impl.scaled) != CAIRO_STATUS_SUCCESS) {
    cairo_font_options_destroy(options);
    return nullptr;
  }
  for (int byte = 0; byte < 256; ++byte) {
    // The entry is marked known only after glyphOf has filled it; marked earlier, glyphOf would
    // return the table's initial 0.
    impl.byteGlyphs[byte] = impl.glyphOf(characterOf(static_cast<unsigned char>(byte)));
    impl.glyphKnown[byte] = true;
    impl.byteAdvances[byte] = impl.advanceOf(impl.byteGlyphs[byte]);
  }
  cairo_font_extents_t extents;
  cairo_matrix_t upright;
  // Ascent and descent are taken from an unturned copy of the font, so text at an angle reports
  // the same line height as upright text.
  cairo_matrix_init_scale(&upright, wanted.pixelHeight, wanted.pixelHeight);
  cairo_scaled_font_t* plain = cairo_scaled_font_create(impl.face, &upright, &identity, options);
  cairo_scaled_font_extents(plain, &extents);
  cairo_scaled_font_destroy(plain);
  cairo_font_options_destroy(options);
  FontMetrics& m = font->metrics_;
  // The 0.01 keeps tiny excesses from costing a pixel: 12.004 stays 12, while 12.3 becomes 13.
  m.ascent = int(std::ceil(extents.ascent - 0.01));
  m.descent = int(std::ceil(extents.descent - 0.01));
  m.height = m.ascent + m.descent;
  // With ascent 12 and descent 3 at a pixel height of 13, the leading is 2; a font lower than its
  // pixel height gets 0.
  m.internalLeading = std::max(0, m.height - wanted.pixelHeight);
  m.externalLeading = 0;
  m.averageCharWidth = impl.byteAdvances[static_cast<unsigned char>('x')];
  // Control characters below 32 are left out of the maximum.
  m.maxCharWidth = *std::max_element(impl.byteAdvances + 32, impl.byteAdvances + 256);
  m.weight = wanted.weight;
  m.italic = wanted.italic;
  m.underline = wanted.underline;
  m.charset = wanted.charset;
  return font;
}

// Each call builds a new font; a number outside StockFont gives null, as does a failure in create.
std::shared_ptr<Font> Font::stock(int which) {
  FontRequest request;
  switch (which) {
    case kOemFixedFont:
    case kAnsiFixedFont:
      request.face = "Courier New";
      request.pixelHeight = 13;
      break;
    case kSystemFixedFont:
      request.face = "Courier New";
      request.pixelHeight = 16;
      break;
    case kAnsiVarFont:
      request.face = "MS Sans Serif";
      request.pixelHeight = 13;
      break;
    case kDefaultGuiFont:
      request.face = "MS Sans Serif";
      request.pixelHeight = 11;
      break;
    case kSystemFont:
    case kDeviceDefaultFont:
      request.face = "System";
      request.pixelHeight = 16;
      request.weight = 700;
      break;
    default:
      return nullptr;
  }
  return create(request);
}

int Font::advance(std::uint32_t codepoint) const {
  const std::optional<unsigned char> byte = byteOf(codepoint);
  if (byte) return impl_->byteAdvances[*byte];
  return impl_->advanceOf(impl_->glyphOf(codepoint));
}

// Any negative length means zero-terminated, and null text has width 0. The cast keeps bytes above
// 127 from becoming negative indexes.
int Font::textWidth(const char* text, int length) const {
  if (text == nullptr) return 0;
  if (length < 0) length = int(std::strlen(text));
  int width = 0;
  for (int i = 0; i < length; ++i) width += impl_->byteAdvances[static_cast<unsigned char>(text[i])];
  return width;
}

// Goes through advance, so a character that has a byte is as wide here as in textWidth.
int Font::wideTextWidth(const std::uint16_t* text, int length) const {
  if (text == nullptr) return 0;
  if (length < 0) {
    length = 0;
    while (text[length] != 0) ++length;
  }
  int width = 0;
  for (int i = 0; i < length; ++i) width += advance(text[i]);
  return width;
}

}  // namespace plat

// Fontconfig keeps part of its configuration, parsed once per process, where
// the leak checker of sanitized builds cannot see it; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
