// A callback record of a graphic: a function pointer, or a name resolved
// through the holders (or a script language) when it is called.
#pragma once

#include "zamvistra/display/support/ZamSerial.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <cstdint>
#include <iosfwd>

class ZamSymbol;

class ZamCallback {
 public:
  ZamCallback() = default;
  virtual ~ZamCallback();
  ZamCallback(const ZamCallback&) = delete;
  ZamCallback& operator=(const ZamCallback&) = delete;

  // Whether the record is saved in panel files.
  virtual bool isPersistent() const = 0;
  virtual void write(std::ostream& out) const;
  // Calls the target with (graphic, data); data is the given word.
  virtual void call(ZamGraphic* graphic, ZamGraphicHolder* holder, ZamWord data) = 0;
  virtual ZamSymbol* getName() const { return nullptr; }
  virtual ZamCallbackFunction getFunction() const { return nullptr; }
  const ZamValue& getValue() const { return value_; }
  void setValue(const ZamValue& value) { value_ = value; }
  virtual ZamSymbol* getLanguage() const { return nullptr; }
  virtual void setLanguage(ZamSymbol*) {}

  // Unlike the record's address, never the number of a later record.
  std::uint64_t getSerial() const { return serial_; }

  bool hasData() const { return hasData_ != 0; }
  ZamWord getData() const { return data_; }
  void setData(ZamWord data) {
    hasData_ = 1;
    data_ = data;
  }

 private:
  std::uint64_t serial_ = ZamNextSerial();
  std::int32_t hasData_ = 0;
  ZamWord data_ = 0;
  ZamValue value_;
};
