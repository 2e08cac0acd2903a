#pragma once
// The toolkit's reports of bad input are expected while fuzzing: they are formatted as
// usual and then dropped, unless HLV_FUZZ_REPORTS is set (to see why a reproducer fails).

#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

class SilentErrors {
 public:
  SilentErrors() { ZamSetErrorHandler(new Handler); }

 private:
  class Handler : public ZamErrorHandler {
   public:
    void error(const char* text) override { show("error", text); }
    void warning(const char* text) override { show("warning", text); }

   private:
    void show(const char* kind, const char* text) {
      if (shown_) std::fprintf(stderr, "%s: %s\n", kind, text);
    }
    bool shown_ = std::getenv("HLV_FUZZ_REPORTS") != nullptr;
  };
};

}  // namespace fuzz
