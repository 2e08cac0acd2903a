// The root of every toolkit class whose attributes are read and written by
// name through typed ZamValue records.
#pragma once

#include "zamvistra/display/values/ZamValue.h"

#include <cstdint>
#include <vector>

class ZamClassInfo;
class ZamSymbol;
template <class Object>
class ZamPropertyTable;

// The accessors of a class: symbol and value type, in order.
struct ZamAccessorList {
  std::vector<ZamSymbol*> names;
  std::vector<ZamValueTypeClass*> types;

  void add(ZamSymbol* name, ZamValueTypeClass* type);
  void add(const char* name, ZamTypeCode type);
  int count() const { return static_cast<int>(names.size()); }
};

// Value error codes.
enum ZamValueError : int {
  kZamValueNoError = 0,
  kZamValueNoAccessor = 1,
  kZamValueNotWritable = 2,
  kZamValueNotReadable = 3,
  kZamValueMethodOrBadArgument = 4,
  kZamValueNull = 5,
  kZamValueWrongArgumentCount = 6,
  kZamValueNotAPlainValue = 7,
};

void ZamSetValueError(int code, int detail);
// The last value error's code, and its detail (an argument index) when asked.
int ZamGetValueError(int* detail = nullptr);

// The accessor symbols every object knows.
struct ZamValueSymbols {
  ZamSymbol* className;
  ZamSymbol* name;
  ZamSymbol* defaultMethod;
  ZamSymbol* constructor;
  ZamSymbol* enumMethod;
  static const ZamValueSymbols& get();
};

class ZamValueInterface {
 public:
  ZamValueInterface() = default;
  // Clears the toolkit-wide references to the object.
  virtual ~ZamValueInterface();
  ZamValueInterface(const ZamValueInterface&) = delete;
  ZamValueInterface& operator=(const ZamValueInterface&) = delete;

  virtual void queryValue(ZamValue& value);
  virtual void queryValues(ZamValue* values, std::uint16_t count);
  virtual int beforeChangeValues();
  virtual void afterChangeValues();
  virtual bool changeValue(ZamValue& value);
  // Applies a batch; true when every value was applied. Stops when the object
  // is destroyed by one of the changes.
  virtual bool changeValues(ZamValue* values, std::uint16_t count);
  virtual bool applyValue(ZamValue& value);
  virtual bool checkValue(ZamValue& value);
  virtual void getAccessors(ZamAccessorList& accessors);
  // The "None" type when there is no such accessor.
  virtual ZamValueTypeClass* getValueType(ZamSymbol* symbol);
  // Resets the value and gives it the accessor's type; false for "None".
  virtual bool getValueDescriptor(ZamValue& value);
  virtual ZamClassInfo* getClassInfo();
  virtual void lock();
  virtual void unLock();
  // Kept free for a later operation; answers 0.
  virtual int reservedValueOperation() { return 0; }
  virtual const char* getName();

  // The object whose changeValues is running, or none.
  static ZamValueInterface* objectBeingChanged();

 private:
  // The properties every object has, read only: "name" and "className".
  static const ZamPropertyTable<ZamValueInterface>& rootProperties();
};

// True when a value of type from converts to type to (resources and
// enumerations also from their names).
bool ZamValueConverts(const ZamValue& value, const ZamValue& descriptor);
