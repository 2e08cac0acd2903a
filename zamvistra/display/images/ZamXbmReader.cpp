/*
 * Reads an X bitmap as text, without a C parser, and unpacks its values into a mono image. scan()
 * goes through the lines for the size and the start of the array; ZamDecodeXbm then checks the
 * size, collects the numbers up to the closing brace, and allocates the image and sets its pixels
 * only when the count is exact. A failure therefore leaves the image untouched. Without a bits
 * array nothing is reported, so another reader can try the same data.
 */
#include "zamvistra/display/images/ZamXbmReader.h"

#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/internal/ZamByteReader.h"
#include "zamvistra/display/internal/ZamImageNumber.h"

#include <cstdint>
#include <vector>

namespace {

struct Declaration {
  const char* prefix;
  bool shortValues;
};

const Declaration kDeclarations[] = {
    {"static short ", true}, {"static unsigned char ", false}, {"static char ", false}};

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The part of a C name after its last "_".
std::string suffixOf(const std::string& name) {
  std::size_t underscore = name.rfind('_');
  // A name without an underscore is its own suffix, so "#define width 16" sets the width too.
  return underscore == std::string::npos ? name : name.substr(underscore + 1);
}

std::string wordAt(const std::string& text, std::size_t start) {
  std::size_t begin = text.find_first_not_of(" \t", start);
  if (begin == std::string::npos) return "";
  std::size_t end = text.find_first_of(" \t=", begin);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

long numberOf(const std::string& text) {
  ZamByteReader in(text);
  return ZamReadImageNumber(in);
}

struct Layout {
  long width = 0;
  long height = 0;
  bool shortValues = false;
  std::size_t valuesStart = std::string::npos;  // where the array's values begin
};

// Stops at the first bits array, so size lines after it are not seen; of several before it, the
// last one wins.
Layout scan(const std::string& bytes) {
  Layout layout;
  std::size_t lineStart = 0;
  while (lineStart < bytes.size() && layout.valuesStart == std::string::npos) {
    std::size_t lineEnd = bytes.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = bytes.size();
    std::string line = bytes.substr(lineStart, lineEnd - lineStart);
    if (startsWith(line, "#define ")) {
      std::string name = wordAt(line, 8);
      std::string value = wordAt(line, line.find(name, 8) + name.size());
      if (suffixOf(name) == "width") layout.width = numberOf(value);
      if (suffixOf(name) == "height") layout.height = numberOf(value);
    }
    for (const Declaration& declaration : kDeclarations) {
      std::string prefix = declaration.prefix;
      if (!startsWith(line, prefix) || suffixOf(wordAt(line, prefix.size())) != "bits[]") continue;
      layout.shortValues = declaration.shortValues;
      std::size_t brace = line.find('{');
      layout.valuesStart = brace == std::string::npos ? lineEnd : lineStart + brace + 1;
      break;
    }
    lineStart = lineEnd + 1;
  }
  return layout;
}

}  // namespace

ZamDecodeResult ZamDecodeXbm(const std::string& bytes, ZamImage& image, ZamImageReport& report) {
  Layout layout = scan(bytes);
  if (layout.valuesStart == std::string::npos) return ZamDecodeResult::NotThisFormat;
  if (!ZamImage::sizeAllowed(layout.width, layout.height)) {
    report.error("&ZamRMBBadFormatError");
    return ZamDecodeResult::Failed;
  }
  std::size_t rowBytes = static_cast<std::size_t>((layout.width + 7) / 8);
  // Rows are padded to whole values: a width of 20 needs 3 bytes, so 3 char values or 2 shorts per
  // row.
  std::size_t valuesPerRow = layout.shortValues ? (rowBytes + 1) / 2 : rowBytes;
  std::size_t expected = valuesPerRow * static_cast<std::size_t>(layout.height);

  std::size_t valuesEnd = bytes.find('}', layout.valuesStart);
  std::string body = bytes.substr(layout.valuesStart,
                                  valuesEnd == std::string::npos ? std::string::npos : valuesEnd - layout.valuesStart);
  ZamByteReader in(body);
  std::vector<std::uint16_t> values;
  // Reads at most one value more than expected: enough to notice a surplus without storing an
  // overlong array.
  for (long value; values.size() <= expected && (value = ZamReadImageNumber(in)) >= 0;)
    values.push_back(static_cast<std::uint16_t>(value & 0xFFFF));
  if (values.size() != expected) {
    report.error("&ZamRMBBadFormatError");
    return ZamDecodeResult::Failed;
  }

  image.allocate(ZamImage::Kind::Mono, layout.width, layout.height);
  // The spare byte takes the high half of a row's last short when rowBytes is odd: 3 bytes need 2
  // shorts, which write 4.
  std::vector<std::uint8_t> row(rowBytes + 1);
  for (int y = 0; y < image.height(); ++y) {
    const std::uint16_t* rowValues = values.data() + static_cast<std::size_t>(y) * valuesPerRow;
    for (std::size_t i = 0; i < valuesPerRow; ++i) {
      if (layout.shortValues) {
        // The low byte goes first, as it holds the leftmost eight of the short's sixteen pixels.
        row[2 * i] = static_cast<std::uint8_t>(rowValues[i]);
        row[2 * i + 1] = static_cast<std::uint8_t>(rowValues[i] >> 8);
      } else {
        row[i] = static_cast<std::uint8_t>(rowValues[i]);
      }
    }
    // The lowest bit is leftmost: x = 10 reads bit 2 of row[1].
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, (row[static_cast<std::size_t>(x / 8)] >> (x % 8)) & 1u);
  }
  return ZamDecodeResult::Decoded;
}
