// The program's locale (GUI/HlvLocale.h) as hlv sets it at start from the environment,
// here from a locale named for the length of a test; afterwards the test program's own
// again.
#pragma once

#include "GUI/HlvLocale.h"
#include "GUI/ScopedVariable.h"

#include <clocale>
#include <optional>
#include <string>

class ScopedProgramLocale {
 public:
  explicit ScopedProgramLocale(const char* name) {
    variable_.emplace("LC_ALL", name);
    setHlvLocale();
    const char* characters = std::setlocale(LC_CTYPE, nullptr);
    taken_ = characters != nullptr && name == std::string(characters);
  }
  ~ScopedProgramLocale() {
    variable_.reset();
    setHlvLocale();
  }
  ScopedProgramLocale(const ScopedProgramLocale&) = delete;
  ScopedProgramLocale& operator=(const ScopedProgramLocale&) = delete;
  // Whether the system knows the locale (the build generates fr_FR.UTF-8).
  bool taken() const { return taken_; }

 private:
  std::optional<ScopedVariable> variable_;
  bool taken_ = false;
};

// The French locale of the program's users.
constexpr const char* kFrenchLocale = "fr_FR.UTF-8";
