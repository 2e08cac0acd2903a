// A property a graphic keeps under a name, written in the object entry's
// "P" list as its class name, its name and its own fields. The base class
// keeps its fields as the text that followed the name, so that a panel is
// written back as it was read.
#pragma once

#include <string>

class ZamClassInfo;
class ZamInputFile;
class ZamOutputFile;
class ZamSymbol;

class ZamNamedProperty {
 public:
  ZamNamedProperty(ZamSymbol* name, std::string fields);
  ZamNamedProperty(const ZamNamedProperty&) = default;
  ZamNamedProperty& operator=(const ZamNamedProperty&) = delete;
  virtual ~ZamNamedProperty() = default;

  virtual ZamNamedProperty* clone() const { return new ZamNamedProperty(*this); }
  // Whether the property goes into panel files.
  virtual bool isPersistent() const { return true; }
  // The class name, the quoted name and the fields, on one line without
  // its line feed.
  virtual void write(ZamOutputFile& output) const;
  virtual ZamClassInfo* getClassInfo() const;
  static ZamClassInfo* classInfo();

  ZamSymbol* getName() const { return name_; }
  const std::string& getFields() const { return fields_; }

 private:
  ZamSymbol* name_;
  std::string fields_;
};

// Reads a property's own fields after its name, leaving the line feed that
// ends its line; none on a fault.
using ZamNamedPropertyReadFactory = ZamNamedProperty* (*)(ZamInputFile& input, ZamSymbol* name);
