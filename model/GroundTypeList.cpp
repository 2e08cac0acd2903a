#include "model/GroundTypeList.h"

#include "model/ByteForm.h"
#include "model/TextLine.h"

#include <memory>
#include <sstream>

int GroundTypeList::load(const plat::SystemPath& path) {
  // The file was written through a text stream: its CR LF pairs read as line ends.
  std::string text;
  badLine_ = 0;
  if (!readByteFormFile(path, text)) {
    return -1;
  }
  types_.clear();
  int dropped = 0;
  std::istringstream in(text);
  TextLines lines(in);
  std::string line;
  while (lines.next(line)) {
    if (!lines.tooLong() && isBlankLine(line)) {
      continue;
    }
    auto type = std::make_unique<GroundType>();
    if (lines.tooLong() || !type->readLine(line)) {
      if (dropped++ == 0) {
        badLine_ = lines.number();
      }
      continue;
    }
    const AppString name = type->name();
    types_.insert(name, std::move(type));
  }
  return dropped;
}
