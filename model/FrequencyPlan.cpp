#include "model/FrequencyPlan.h"

#include "model/NumberText.h"
#include "model/TextLine.h"
#include "model/WholeFile.h"
#include "platform/SafeSave.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <istream>
#include <utility>

namespace {

// Only this many characters of a line hold its frequency.
constexpr std::size_t kValueWidth = 4;
const char kLineText[] = " MHz       fr\xE9quence no ";

// Blanks, then digits with at most one point and at least one digit, then blanks.
bool isPlainDecimal(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int digits = 0;
  bool point = false;
  for (; i < text.size() && text[i] != ' '; ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i])))
      ++digits;
    else if (text[i] == '.' && !point)
      point = true;
    else
      return false;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  return digits > 0 && i == text.size();
}

// The frequency of a line, or a negative value when the line holds none in range. It is
// kept to the one decimal a plan and the kernel's input are written with: "4.03" beside
// "4.0" would otherwise be two frequencies in the list and one twice in the kernel's input.
double lineFrequency(const std::string& line) {
  const std::string field = line.substr(0, kValueWidth);
  if (!isPlainDecimal(field)) return -1.0;
  const double value = parseDecimal(field.c_str());
  if (value < FrequencyPlan::kLowest_mhz || value > FrequencyPlan::kHighest_mhz) return -1.0;
  return FrequencyPlan::rounded(value);
}

}  // namespace

float FrequencyPlan::rounded(double frequency_mhz) { return float(std::round(frequency_mhz * 10.0) / 10.0); }

FrequencyPlan::FrequencyPlan(std::vector<float> frequencies_mhz) : frequencies_mhz_(std::move(frequencies_mhz)) {
  if (frequencies_mhz_.size() > std::size_t(kMaxFrequencies)) frequencies_mhz_.resize(kMaxFrequencies);
}

std::string FrequencyPlan::text() const {
  std::string text;
  for (std::size_t i = 0; i < frequencies_mhz_.size(); ++i)
    text += formatDouble(frequencies_mhz_[i], 1, int(kValueWidth)) + kLineText + std::to_string(i + 1) + "\n";
  return text;
}

int FrequencyPlan::read(std::istream& in) {
  std::vector<std::string> lines;
  TextLines textLines(in);
  std::string line;
  // A line too long to be one of a plan is kept as one that holds no frequency.
  while (lines.size() < std::size_t(kMaxFrequencies) && textLines.next(line))
    lines.push_back(textLines.tooLong() ? std::string(1, '\0') : line);
  while (!lines.empty() && isBlankLine(lines.back())) lines.pop_back();
  std::vector<float> read;
  for (const std::string& text : lines) {
    const double value = lineFrequency(text);
    if (value < 0.0) {
      badLine_ = int(read.size()) + 1;
      return kBadLine;
    }
    read.push_back(float(value));
  }
  badLine_ = 0;
  frequencies_mhz_ = std::move(read);
  return kOk;
}

int FrequencyPlan::load(const plat::SystemPath& path) {
  std::string bytes;
  if (!readWholeFile(path, bytes)) return kCannotOpen;
  std::istringstream in(bytes);
  return read(in);
}

int FrequencyPlan::save(const plat::SystemPath& path) const {
  return plat::saveFileSafely(path, text()) == plat::SaveResult::ok ? kOk : kSaveFailed;
}
