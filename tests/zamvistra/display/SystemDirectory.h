// Points the system settings directory ($XDG_CONFIG_HOME) at a scratch
// directory for the length of one test.
#pragma once

#include "platform/ScratchDirectory.h"

#include <cstdlib>
#include <string>

class SystemDirectory {
 public:
  SystemDirectory() {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    hadOld_ = old != nullptr;
    if (hadOld_) old_ = old;
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  }
  ~SystemDirectory() {
    if (hadOld_)
      setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  ScratchDirectory dir;

 private:
  bool hadOld_ = false;
  std::string old_;
};
