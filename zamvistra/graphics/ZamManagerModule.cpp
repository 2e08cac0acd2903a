/*
 * Sets up the graphic module, then ZamDrawSelection's class record, only once.
 */
#include "zamvistra/graphics/ZamDrawSelection.h"
#include "zamvistra/graphics/ZamManager.h"

void ZamManagerModuleInit() {
  static bool done = false;
  if (done) return;
  done = true;
  ZamGraphicModuleInit();
  ZamDrawSelection::classInfo();
}
