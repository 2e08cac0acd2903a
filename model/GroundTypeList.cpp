#include "model/GroundTypeList.h"

#include "model/ByteForm.h"
#include "model/TextLine.h"

#include <memory>
#include <sstream>

int GroundTypeList::load(const plat::SystemPath& path) {
  // The file was written through a text stream: its CR LF pairs read as line ends.
  std::string text;
  if (!readByteFormFile(path, text)) {
    return -1;
  }
  types_.clear();
  int dropped = 0;
  std::istringstream in(text);
  std::string line;
  while (readTextLine(in, line)) {
    if (isBlankLine(line)) {
      continue;
    }
    auto type = std::make_unique<GroundType>();
    if (!type->readLine(line)) {
      ++dropped;
      continue;
    }
    const AppString name = type->name();
    types_.insert(name, std::move(type));
  }
  return dropped;
}
