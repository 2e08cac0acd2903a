#pragma once
// The toolkit's reports of bad input are expected while fuzzing: they are formatted as
// usual and then dropped.

#include "zamvistra/display/ZamErrorHandler.h"

namespace fuzz {

class SilentErrors {
 public:
  SilentErrors() { ZamSetErrorHandler(new Handler); }

 private:
  class Handler : public ZamErrorHandler {
   public:
    void error(const char*) override {}
    void warning(const char*) override {}
  };
};

}  // namespace fuzz
