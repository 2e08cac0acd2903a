// The per-class lists of the look-and-feel registry, kept as properties of
// the class information records: "__Zam_CLFHL" (look -> factory) and
// "__Zam_LFHL" (look -> (display -> handler)).
#pragma once

#include "zamvistra/display/support/ZamAList.h"

class ZamClassInfo;

class ZamLookRegistry {
 public:
  // The class's factory list; made (with its clean-up) when asked for.
  static ZamAList* factoriesOf(ZamClassInfo* record, bool create);
  // The class's handlers of one look, by display; made when asked for.
  static ZamAList* handlersOf(ZamClassInfo* record, int look, bool create);
};
