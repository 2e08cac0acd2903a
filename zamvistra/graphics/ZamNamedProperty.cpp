/*
 * Keeps a property's fields as plain text between reading and writing. The class record carries
 * readProperty as its factory, which takes the rest of the line after the name; write puts the
 * same text back behind the class name and the quoted name.
 */
#include "zamvistra/graphics/ZamNamedProperty.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <istream>
#include <ostream>
#include <utility>

namespace {

// Fields longer than a line of the format are refused.
constexpr std::size_t kLongestFields = 4096;

ZamNamedProperty* readProperty(ZamInputFile& input, ZamSymbol* name) {
  std::istream& in = input.stream();
  while (in.peek() == ' ' || in.peek() == '\t') in.get();
  std::string fields;
  for (int c = in.peek(); c != EOF && c != '\n'; c = in.peek()) {
    // A text of 4096 characters still passes; one more gives null.
    if (fields.size() >= kLongestFields) return nullptr;
    fields.push_back(char(in.get()));
  }
  // Drops the carriage return of a CRLF line end, which would otherwise become part of the fields.
  if (!fields.empty() && fields.back() == '\r') fields.pop_back();
  return new ZamNamedProperty(name, std::move(fields));
}

}  // namespace

ZamNamedProperty::ZamNamedProperty(ZamSymbol* name, std::string fields) : name_(name), fields_(std::move(fields)) {}

void ZamNamedProperty::write(ZamOutputFile& output) const {
  // Asked through the virtual method, so that a subclass is written under its own class name.
  ZamClassInfo* record = getClassInfo();
  output.stream() << (record != nullptr ? record->getName() : "ZamNamedProperty") << ' ';
  output.writeQuoted(name_ != nullptr ? name_->getName() : "");
  if (!fields_.empty()) output.stream() << ' ' << fields_;
}

ZamClassInfo* ZamNamedProperty::getClassInfo() const { return classInfo(); }

ZamClassInfo* ZamNamedProperty::classInfo() {
  static ZamGraphicClassInfo* record = [] {
    auto* info = new ZamGraphicClassInfo("ZamNamedProperty", nullptr, nullptr, nullptr);
    info->setNamedPropertyFactory(readProperty);
    return info;
  }();
  return record;
}
