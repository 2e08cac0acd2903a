// Writes the main window's panel file from its layout in code.
// Usage: hlv_make_main_panel OUTPUT.zam
// Run it on a headless screen (HLV_DISPLAY unset) from the source tree's data/
// directory, so that the toolbar bitmaps are found by their names.
#include "tools/panels/MainPanelLayout.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/images/ZamBitmapReaders.h"
#include "zamvistra/display/images/ZamImageReaders.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"

#include <cstdio>
#include <fstream>
#include <memory>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.zam\n", argv[0]);
    return 2;
  }
  ZamMenuModuleInit();
  ZamMatrixModuleInit();
  ZamRegisterBitmapReader("bmp", ZamReadBMPBitmap);
  auto display = std::make_unique<ZamDisplay>("hlv", nullptr, 0, nullptr, nullptr, nullptr);
  auto* panel = new ZamGadgetContainer(display.get(), "GMainPanel", "Halvane", ZamRect{0, 0, 787, 531}, 0, false, 0);
  layOutMainPanel(panel);
  std::ofstream out(argv[1], std::ios::out | std::ios::binary | std::ios::trunc);
  panel->write(out, "Sun Dec 13 07:00:00 2026");
  out.close();
  delete panel;
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
