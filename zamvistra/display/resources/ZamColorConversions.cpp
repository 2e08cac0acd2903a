// Colour conversions between red-green-blue and hue-saturation-value (the
// hexcone model) and the shades of a relief.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamColor.h"

#include <algorithm>
#include <cmath>

// Scales the components to 0 to 1 and finds the hue from the largest one. Red 65535, green 32896
// and blue 0 give a hue of about 30, saturation 1 and value 1.
void ZamRGBToHSV(std::uint16_t red, std::uint16_t green, std::uint16_t blue, float* hue, float* saturation,
                 float* value) {
  float r = red / 65535.0f, g = green / 65535.0f, b = blue / 65535.0f;
  float largest = std::max({r, g, b}), smallest = std::min({r, g, b});
  *value = largest;
  *saturation = largest > 0 ? (largest - smallest) / largest : 0;
  // Black and greys have no hue; leaving here also avoids dividing by a delta of 0.
  if (*saturation == 0) {
    *hue = 0;
    return;
  }
  float delta = largest - smallest;
  float h;
  if (r == largest)
    h = (g - b) / delta;
  else if (g == largest)
    h = 2 + (b - r) / delta;
  else
    h = 4 + (r - g) / delta;
  h *= 60;
  // Red largest with more blue than green gives a negative hue: r 1, g 0, b 0.5 makes -30, which
  // becomes 330.
  if (h < 0) h += 360;
  *hue = h;
}

void ZamHSVToRGB(float hue, float saturation, float value, std::uint16_t* red, std::uint16_t* green,
                 std::uint16_t* blue) {
  float s = std::clamp(saturation, 0.0f, 1.0f), v = std::clamp(value, 0.0f, 1.0f);
  float h = hue;
  while (h < 0) h += 360;
  while (h >= 360) h -= 360;
  float r, g, b;
  if (s == 0) {
    r = g = b = v;
  } else {
    float sector = h / 60;
    int i = int(std::floor(sector));
    float f = sector - i;
    // p is the lowest component, q falls and t rises across the sector. Hue 30 at full saturation
    // and value has i 0 and f 0.5, so t is 0.5 and the result is 65535, 32767, 0, cut rather than
    // rounded.
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
      case 0:
        r = v, g = t, b = p;
        break;
      case 1:
        r = q, g = v, b = p;
        break;
      case 2:
        r = p, g = v, b = t;
        break;
      case 3:
        r = p, g = q, b = v;
        break;
      case 4:
        r = t, g = p, b = v;
        break;
      default:
        r = v, g = p, b = q;
        break;
    }
  }
  *red = std::uint16_t(r * 65535);
  *green = std::uint16_t(g * 65535);
  *blue = std::uint16_t(b * 65535);
}

// A null colour leaves the out-parameters untouched. Otherwise all three shades are looked up,
// wanted or not, and a shade that can't be had becomes the default foreground.
void ZamComputeReliefColors(ZamColor* color, ZamColor** highlight, ZamColor** shadow, ZamColor** middle) {
  if (color == nullptr) return;
  ZamDisplay* display = color->getDisplay();
  float h, s, v;
  color->getHSV(&h, &s, &v);
  auto shade = [&](float saturation, float value) {
    ZamColor* c = display->getColorByHSV(h, std::min(saturation, 1.0f), std::min(value, 1.0f), false);
    return c ? c : display->getDefaultForeground();
  };
  ZamColor* hi;
  ZamColor* sh;
  // A bright colour has little room to get lighter, so its highlight also loses saturation: value
  // 1 is capped at 1 with 0.7 of the saturation. Value 0.5 gives a highlight of 0.8 and a shadow
  // of 0.3125.
  if (v <= 0.5f) {
    hi = shade(s, 1.6f * v);
    sh = shade(1.42f * s, 0.625f * v);
  } else {
    hi = shade(0.7f * s, 1.4f * v);
    sh = shade(s, 0.71428573f * v);
  }
  ZamColor* mid = shade(s, 0.8695652f * v);
  if (highlight) *highlight = hi;
  if (shadow) *shadow = sh;
  if (middle) *middle = mid;
}
