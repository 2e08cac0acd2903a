#include "GUI/results/ProgressStep.h"

#include <cctype>
#include <cstdlib>

namespace {

// The path lines carry their number at this byte ("Etude du chemin 00 : ..."), the
// reliability lines their hour at the other ("Etude de la fiabilit\xE9 \xE0  8h00").
constexpr std::size_t kPathNumberOffset = 15;
constexpr std::size_t kHourOffset = 23;
constexpr int kLargestNumber = 40;

// A decimal integer at the byte offset, blanks before it skipped; 0 when the line is
// too short, holds no number there, or the number lies outside 0 to 40.
int numberAt(const std::string& line, std::size_t offset) {
  if (line.size() <= offset) return 0;
  std::size_t at = offset;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  std::size_t end = at;
  if (end < line.size() && (line[end] == '-' || line[end] == '+')) ++end;
  const std::size_t digits = end;
  while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])) && end - digits < 9) ++end;
  if (end == digits) return 0;
  const int number = std::atoi(line.substr(at, end - at).c_str());
  return number >= 0 && number <= kLargestNumber ? number : 0;
}

}  // namespace

int nextProgressStep(const std::string& line, int step) {
  if (line == "Etude du mod\xE8le g\xE9om\xE9trique") {
    step = 1;
  } else if (step >= 2 && step <= 28) {
    step = numberAt(line, kPathNumberOffset) + 3;
  } else if (step >= 29 && step <= 52) {
    step = numberAt(line, kHourOffset) + 30;
  } else if (line == "Etude des diff\xE9rents chemins") {
    step = 2;
  }
  if (line == "Etude de la fiabilite") step = 29;
  return step;
}
