/*
 * Sets up the graphics module, then ZamDrawSelection's class info, on the first call only.
 */
#include "zamvistra/graphics/internal/ZamDrawSelection.h"
#include "zamvistra/graphics/manager/ZamManager.h"

void ZamManagerModuleInit() {
  static bool done = false;
  if (done) return;
  done = true;
  ZamGraphicModuleInit();
  ZamDrawSelection::classInfo();
}
