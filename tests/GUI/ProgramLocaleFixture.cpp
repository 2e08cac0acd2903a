// Every test of the windowed program runs in the locale the program sets at start, taken
// from the environment as hlv takes it: CTest runs the whole program once more under a
// French locale.
#include "GUI/HlvLocale.h"

#include <gtest/gtest.h>

namespace {

class ProgramLocaleEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { setHlvLocale(); }
};

const ::testing::Environment* const programLocaleEnvironment =
    ::testing::AddGlobalTestEnvironment(new ProgramLocaleEnvironment);

}  // namespace
