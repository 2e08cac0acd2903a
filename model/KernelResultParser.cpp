#include "model/KernelResultParser.h"

#include "model/Link.h"
#include "model/NumberText.h"
#include "model/TextLine.h"

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <string>

namespace {

// Minute lines of an hour when all hours are computed: the input always asks for a
// step of 4 minutes.
constexpr int kMinuteLines = kMinuteSteps - 1;

// The lines of the result text, without their line end (CR LF or LF).
class ResultLines {
 public:
  explicit ResultLines(std::istream& in) : in_(in) {}

  // False, with the stream failed, at the end of the text.
  bool next() { return readTextLine(in_, line_); }
  bool skip(int count) {
    for (int i = 0; i < count; ++i) {
      if (!next()) return false;
    }
    return true;
  }

  // The text of columns first..first+width-1 (counted from 1), shorter at the line's end.
  std::string column(size_t first, size_t width) const {
    return first - 1 < line_.size() ? line_.substr(first - 1, width) : std::string();
  }
  float real(size_t first, size_t width) const {
    return static_cast<float>(parseDecimal(column(first, width).c_str()));
  }
  int16_t integer(size_t first, size_t width) const {
    const long value = std::strtol(column(first, width).c_str(), nullptr, 10);
    return static_cast<int16_t>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
  }
  void text(size_t first, char (&slot)[kPathTextSize]) const {
    const std::string value = column(first, kPathTextSize - 1);
    setPathText(slot, value.c_str(), static_cast<int>(value.size()));
  }
  const std::string& line() const { return line_; }

 private:
  std::istream& in_;
  std::string line_;
};

bool findMufLufSection(ResultLines& lines) {
  while (lines.next()) {
    if (lines.line().compare(0, 3, "#42") == 0) {
      return lines.skip(1);  // column header
    }
  }
  return false;
}

bool readMufLuf(ResultLines& lines, const Link& link, LinkResults& r) {
  const bool minuteLines = link.hour() == kAllHours;
  for (int p = 0; p < kProbabilityCount; ++p) {
    for (int h = link.getFirstHour(); h < link.getEndHour(); ++h) {
      if (!lines.next()) return false;
      r.luf[p][h][0] = lines.real(10, 5);
      lines.text(16, r.lufPath[p][h]);
      r.lufElevation[p][h] = lines.real(24, 4);
      r.muf[p][h][0] = lines.real(29, 5);
      lines.text(35, r.mufPath[p][h]);
      r.mufElevation[p][h] = lines.real(43, 4);
      for (int m = 1; minuteLines && m <= kMinuteLines; ++m) {
        if (!lines.next()) return false;
        r.luf[p][h][m] = lines.real(10, 5);
        r.muf[p][h][m] = lines.real(29, 5);
      }
    }
  }
  return true;
}

bool readFrequencyRows(ResultLines& lines, const Link& link, LinkResults& r) {
  if (!lines.skip(2)) return false;  // "#43" and its column header
  // Without the signal-to-noise column the loss and the path move 4 columns left.
  const size_t lossColumn = link.isSnrMethod() ? 31 : 27;
  for (int p = 0; p < kProbabilityCount; ++p) {
    for (int h = link.getFirstHour(); h < link.getEndHour(); ++h) {
      for (int f = 0; f < link.frequencyCount(); ++f) {
        if (!lines.next()) return false;
        r.elevation[p][h][f] = lines.real(15, 4);
        r.groupDelay[p][h][f] = lines.real(20, 6);
        if (link.isSnrMethod()) r.snr[p][h][f] = lines.integer(27, 3);
        r.loss[p][h][f] = lines.integer(lossColumn, 3);
        lines.text(lossColumn + 4, r.path[p][h][f]);
      }
    }
  }
  return true;
}

bool readReliability(ResultLines& lines, const Link& link, LinkResults& r) {
  if (!lines.skip(2)) return false;  // "#44" and its column header
  for (int h = link.getFirstHour(); h < link.getEndHour(); ++h) {
    for (int f = 0; f < link.frequencyCount(); ++f) {
      if (!lines.next()) return false;
      r.reliability[h][f] = lines.integer(11, 4);
    }
  }
  return true;
}

}  // namespace

bool readResults(std::istream& in, Link& link) {
  ResultLines lines(in);
  if (!findMufLufSection(lines)) {
    return false;  // no results at all: the link keeps what it had
  }
  LinkResults& r = link.results();
  r.clear();
  bool whole = readMufLuf(lines, link, r);
  if (whole && link.frequencyCount() == 0) {
    return in.good();
  }
  whole = whole && readFrequencyRows(lines, link, r);
  whole = whole && (!link.hasReliability() || readReliability(lines, link, r));
  // The tables were cleared for this text: a part of them is no result.
  link.setResultsValid(whole && in.good() ? 1 : 0);
  return whole && in.good();
}
