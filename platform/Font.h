// Screen fonts: a face found through fontconfig (common Windows faces map to
// Liberation, DejaVu serves as fallback) at a pixel height, with integer
// metrics. Texts are the program's 8-bit texts (Text.h) or 16-bit characters; widths are sums of
// integer advances so that measuring and drawing agree.
#pragma once

#include "platform/DrawingTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plat {

struct FontRequest {
  std::string face;     // as the toolkit names it ("Arial", "MS Sans Serif", ...)
  int pixelHeight = 0;  // character height; 0 takes 13 pixels
  int weight = 400;     // 700 and above (really: above 550) is bold
  bool italic = false;
  bool underline = false;
  int charset = 0;
  int escapementTenthsDeg = 0;  // text angle, counter-clockwise
};

struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int height = 0;           // ascent + descent
  int internalLeading = 0;  // height - character height
  int externalLeading = 0;
  int averageCharWidth = 0;
  int maxCharWidth = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  int charset = 0;
};

// Stock fonts, by the numbers the toolkit uses.
enum StockFont : int {
  kOemFixedFont = 10,
  kAnsiFixedFont = 11,
  kAnsiVarFont = 12,
  kSystemFont = 13,
  kDeviceDefaultFont = 14,
  kSystemFixedFont = 16,
  kDefaultGuiFont = 17,
};

class Font {
 public:
  // None when no face at all can be had.
  static std::shared_ptr<Font> create(const FontRequest& request);
  static std::shared_ptr<Font> stock(int which);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const FontMetrics& metrics() const { return metrics_; }
  const FontRequest& request() const { return request_; }
  // The face as the toolkit asked for it (what a face query answers).
  const std::string& faceName() const { return request_.face; }
  // The family that fontconfig chose.
  const std::string& resolvedFamily() const { return family_; }

  int advance(std::uint32_t codepoint) const;
  // Length -1: up to the terminating zero.
  int textWidth(const char* text, int length) const;
  int wideTextWidth(const std::uint16_t* text, int length) const;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  Font() = default;
  FontRequest request_;
  FontMetrics metrics_;
  std::string family_;
  std::unique_ptr<Impl> impl_;
};

// The family that a requested face is drawn with before fontconfig's own
// fallbacks ("Arial" -> "Liberation Sans" ...).
std::string mapFontFace(const std::string& face);

}  // namespace plat
