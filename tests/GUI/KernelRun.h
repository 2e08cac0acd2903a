// The answer to the progress dialog's modal wait in tests: the dialog's timer is served
// from the manual clock until the kernel's run is over.
#pragma once

#include "GUI/results/Progress.h"
#include "GuiDisplay.h"
#include "zamvistra/display/views/ZamModalScript.h"

#include <chrono>
#include <thread>

inline void pushKernelRun(GuiDisplay& d) {
  ZamModalScript::pushApply([&d](ZamView* view) {
    auto* progress = dynamic_cast<Progress*>(view);
    ASSERT_NE(progress, nullptr);
    for (int i = 0; i < 600000 && !progress->finished(); ++i) {
      d.clock.advance(Progress::kTickMs);
      ZamDispatchPending();
      if (!progress->finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(progress->finished());
  });
}
