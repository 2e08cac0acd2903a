#include "kernel/run/setup.h"

#include "kernel/run/erreur.h"

#include <gtest/gtest.h>

namespace kernel {
namespace {

// A settings file that never ends (a device in its place) is read up to the settings size
// limit and ends as a file without the key.
TEST(SetupTest, AnEndlessSettingsFileIsAReadFailure) {
  int code = 0;
  try {
    setup("/dev/zero", nullptr);
  } catch (const KernelError& e) {
    code = e.code();
  }
  EXPECT_EQ(code, 1301);
}

}  // namespace
}  // namespace kernel
