#pragma once
// A frequency plan: the list of frequencies a link is computed for, kept in a text file
// (".frq") so that one list serves several links.
//
// The file holds one frequency a line: the value in MHz with one decimal, right-aligned
// in its first four characters, then " MHz       fr\xE9quence no " and the line's number
// (Latin-1). Only the first four characters of a line are read; they must hold a number
// from 2 to 40 (digits with at most one point, blanks around), kept to one decimal as it
// is written ("4.03" reads as 4.0, "2.25" as 2.3). Blank lines at the end are
// ignored; at most 39 lines are read.

#include "platform/SystemPath.h"

#include <iosfwd>
#include <string>
#include <vector>

class FrequencyPlan {
 public:
  static constexpr int kMaxFrequencies = 39;
  static constexpr double kLowest_mhz = 2.0;
  static constexpr double kHighest_mhz = 40.0;
  // Results of read, load and save.
  static constexpr int kOk = 0;
  static constexpr int kCannotOpen = 1;  // load: errno tells why
  static constexpr int kBadLine = 2;     // badLine() names the first one
  static constexpr int kSaveFailed = 3;  // the previous file is left whole; errno tells why

  // A frequency as it is written in a plan and in the kernel's input: to one decimal.
  static float rounded(double frequency_mhz);

  FrequencyPlan() = default;
  // The first kMaxFrequencies values are kept.
  explicit FrequencyPlan(std::vector<float> frequencies_mhz);

  const std::vector<float>& frequencies() const { return frequencies_mhz_; }
  // The line (from 1) that the last read refused, 0 when none was.
  int badLine() const { return badLine_; }

  // The file's text.
  std::string text() const;
  // Reads a whole plan: kOk, or kBadLine and the plan unchanged.
  int read(std::istream& in);
  int load(const plat::SystemPath& path);
  // Replaces the file only once the new one is complete.
  int save(const plat::SystemPath& path) const;

 private:
  std::vector<float> frequencies_mhz_;
  int badLine_ = 0;
};
