// Class information records, registered by name at start-up. Records are
// made with new; the registry destroys them at exit (a record destroyed
// earlier leaves the registry on its own).
#pragma once

#include <cstdint>

class ZamClassInfo {
 public:
  // Registers the record under its name; a name already registered gives a
  // warning and the first record stays in force. The name is not copied.
  ZamClassInfo(const char* name, ZamClassInfo* superclass);
  virtual ~ZamClassInfo();
  ZamClassInfo(const ZamClassInfo&) = delete;
  ZamClassInfo& operator=(const ZamClassInfo&) = delete;

  const char* getName() const { return name_; }
  ZamClassInfo* getSuperclass() const { return superclass_; }
  std::uint32_t getRegistrationNumber() const { return number_; }

  // The record registered under a name, or none.
  static ZamClassInfo* getClassInfo(const char* name);

  // True when the record is, or derives from, the class given. The static
  // forms accept a none record (an object whose class is not registered).
  bool isSubtypeOf(const char* name) const { return isSubtypeOf(this, name); }
  bool isSubtypeOf(const ZamClassInfo* other) const { return isSubtypeOf(this, other); }
  static bool isSubtypeOf(const ZamClassInfo* record, const char* name);
  static bool isSubtypeOf(const ZamClassInfo* record, const ZamClassInfo* other);

 private:
  static bool derivesFrom(const ZamClassInfo* record, const ZamClassInfo* ancestor);

  const char* name_;
  ZamClassInfo* superclass_;
  std::uint32_t number_;
};
