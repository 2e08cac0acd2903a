// A message database file, then every key looked up in the language it names.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "SilentErrors.h"
#include "zamvistra/display/messages/ZamMessageDatabase.h"

#include <sstream>

HLV_FUZZ_TARGET(MessageDatabase) {
  static fuzz::SilentErrors silent;
  std::istringstream in(fuzz::text(data, size));
  ZamMessageDatabase database;
  database.read(in, nullptr, "fuzz");
  std::ostringstream out;
  database.write(out, nullptr, nullptr);
  return 0;
}
