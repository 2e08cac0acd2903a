// The diagram text import of MeasuredAntenna: a name line, three range lines of fixed
// fields separated by one blank, then one line per frequency and azimuth holding a gain
// in each 5-character field, elevations in ascending order.

#include "model/MeasuredAntenna.h"

#include "model/NumberText.h"
#include "model/TextLine.h"
#include "platform/FileSystem.h"

#include <cctype>
#include <istream>
#include <string>

namespace {

constexpr size_t kMaxNameLength = 255;
constexpr size_t kGainWidth = 5;

// Lines of the file, each without its line end (LF or CR LF).
class LineReader {
 public:
  LineReader(std::istream& in, int& count) : in_(in), count_(count) {}
  // A line that cannot be read counts too: it is the one to blame.
  bool next(std::string& line) {
    ++count_;
    return readTextLine(in_, line);
  }
  bool bad() const { return in_.bad(); }

 private:
  std::istream& in_;
  int& count_;
};

// True when text is a decimal number: blanks, an optional sign, digits with at most one
// point, blanks; at least one digit.
bool isDecimal(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') {
    ++i;
  }
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    ++i;
  }
  bool digit = false;
  bool point = false;
  for (; i < text.size() && text[i] != ' '; ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  while (i < text.size() && text[i] == ' ') {
    ++i;
  }
  return digit && i == text.size();
}

// Fields of one range line: each at most `width` characters ending at a blank (the last
// at the end of the line), then one separating character.
bool readRangeLine(const std::string& line, const size_t (&widths)[3], float (&values)[3]) {
  size_t at = 0;
  for (int f = 0; f < 3; ++f) {
    const bool last = f == 2;
    if (at > line.size()) {
      return false;  // the line ended before this field
    }
    size_t end = at;
    while (end < line.size() && end - at < widths[f] && (last || line[end] != ' ')) {
      ++end;
    }
    const std::string field = line.substr(at, end - at);
    if (!isDecimal(field)) {
      return false;
    }
    values[f] = static_cast<float>(parseDecimal(field.c_str()));
    at = end + 1;
  }
  return true;
}

}  // namespace

int MeasuredAntenna::importText(const char* fileName, int* badLine) {
  if (badLine != nullptr) {
    *badLine = 0;
  }
  std::unique_ptr<std::istream> file =
      plat::openFileForReading(plat::SystemPath::fromText(fileName != nullptr ? fileName : ""));
  if (!file) {
    return kAntennaCannotOpen;
  }
  return importText(*file, badLine);
}

// Read into a copy, taken only whole.
int MeasuredAntenna::importText(std::istream& in, int* badLine) {
  MeasuredAntenna scratch(*this);
  int line = 0;
  const int code = scratch.parseText(in, line);
  if (code == kAntennaOk) {
    *this = scratch;
  }
  if (badLine != nullptr) {
    *badLine = code == kAntennaOk ? 0 : line;
  }
  return code;
}

int MeasuredAntenna::parseText(std::istream& in, int& lineNumber) {
  LineReader reader(in, lineNumber);
  const auto failure = [&reader] { return reader.bad() ? kAntennaBadStream : kAntennaBadFormat; };
  std::string line;
  if (!reader.next(line)) {
    return failure();
  }
  setName(AppString(line.substr(0, kMaxNameLength)));

  static const size_t kFrequencyWidths[3] = {4, 4, 4};
  static const size_t kAzimuthWidths[3] = {6, 6, 5};
  static const size_t kElevationWidths[3] = {4, 4, 4};
  const auto rangeLine = [&](const size_t(&widths)[3], float(&values)[3]) {
    if (!reader.next(line)) {
      return failure();
    }
    return readRangeLine(line, widths, values) ? kAntennaOk : kAntennaBadFormat;
  };
  float f[3], a[3], e[3];
  int code = rangeLine(kFrequencyWidths, f);
  if (code == kAntennaOk) {
    code = rangeLine(kAzimuthWidths, a);
  }
  if (code == kAntennaOk) {
    code = rangeLine(kElevationWidths, e);
  }
  if (code != kAntennaOk) {
    return code;
  }
  fMin_ = f[0], fMax_ = f[1], fStep_ = f[2];
  azimMin_ = a[0], azimMax_ = a[1], azimStep_ = a[2];
  elevMin_ = e[0], elevMax_ = e[1], elevStep_ = e[2];
  // The range line to blame: frequency (2), azimuth (3), elevation (4).
  if (fMin_ > fMax_ || azimMin_ > azimMax_ || elevMin_ > elevMax_) {
    lineNumber = fMin_ > fMax_ ? 2 : azimMin_ > azimMax_ ? 3 : 4;
    return kAntennaBadRange;
  }
  const bool omni = azimMin_ == 0.0f && azimMax_ == 0.0f && azimStep_ == 0.0f;
  gain_.clear();
  // Directional without a step takes the default azimuths, as the switch does.
  setOmni(omni ? 1 : 0);
  recountAndClear();
  if (!hasGrid()) {
    lineNumber = pointCount(fMin_, fMax_, fStep_) == 0 ? 2 : pointCount(azimMin_, azimMax_, azimStep_) == 0 ? 3 : 4;
    return kAntennaBadFormat;
  }
  if (nFreq_ > kKernelMaxFrequencies || nAzim_ > kKernelMaxAzimuths || nElev_ > kKernelMaxElevations) {
    lineNumber = nFreq_ > kKernelMaxFrequencies ? 2 : nAzim_ > kKernelMaxAzimuths ? 3 : 4;
    return kAntennaTooLarge;
  }

  for (int i = 0; i < nFreq_; ++i) {
    for (int j = 0; j < nAzim_; ++j) {
      if (!reader.next(line)) {
        return failure();
      }
      for (int k = 0; k < nElev_; ++k) {
        const size_t start = static_cast<size_t>(k) * kGainWidth;
        const std::string field = start < line.size() ? line.substr(start, kGainWidth) : "";
        if (!isDecimal(field)) {
          return kAntennaBadFormat;
        }
        setGain(i, j, k, static_cast<float>(parseDecimal(field.c_str())));
      }
    }
  }
  return kAntennaOk;
}
