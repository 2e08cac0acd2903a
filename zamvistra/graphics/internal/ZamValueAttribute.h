// An object that follows one value of a graphic: a scroll bar's position,
// a field's text, a toggle's state. The graphic keeps a list of them and
// gives each new value to those of the class name it is asked for.
#pragma once

#include "zamvistra/display/support/ZamSerial.h"

class ZamGraphic;

class ZamValueAttribute {
 public:
  ZamValueAttribute() = default;
  ZamValueAttribute(const ZamValueAttribute&) = delete;
  ZamValueAttribute& operator=(const ZamValueAttribute&) = delete;
  virtual ~ZamValueAttribute() = default;

  // The class name the graphic's callers ask for
  // ("ZamToggleValueAttribute", "ZamTextFieldValueAttribute" ...).
  virtual const char* getClassName() const = 0;
  // Whether the attribute follows this graphic.
  virtual bool accepts(const ZamGraphic*) const { return true; }
  // True when the attribute took the value.
  virtual bool setValue(ZamGraphic*, int, void*) { return false; }
  virtual bool setValue(ZamGraphic*, const char*, void*) { return false; }
  // A value with a fraction (a gauge's value, a position). A name of its
  // own keeps integer callers of setValue free of ambiguity.
  virtual bool setDoubleValue(ZamGraphic*, double, void*) { return false; }

  // Tells the attribute from a later one made at its address.
  std::uint64_t getSerial() const { return serial_; }

 private:
  std::uint64_t serial_ = ZamNextSerial();
};

// Deletes the graphic's attributes and their list (the graphic's clean-up).
void ZamDeleteValueAttributes(ZamGraphic* graphic);
