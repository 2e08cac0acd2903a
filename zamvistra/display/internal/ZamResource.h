// The base of the display's named, reference-counted resources (colours,
// fonts, patterns, colour patterns, line styles, cursors, palettes).
#pragma once

#include <cstdint>

class ZamDisplay;

class ZamResource {
 public:
  ZamResource(ZamDisplay* display, const char* name);
  virtual ~ZamResource();
  ZamResource(const ZamResource&) = delete;
  ZamResource& operator=(const ZamResource&) = delete;

  void lock() { ++lockCount_; }
  // One holder less; the resource deletes itself when none is left.
  virtual void unLock();
  virtual void setName(const char* name);

  const char* getName() const { return name_; }
  ZamDisplay* getDisplay() const { return display_; }
  std::int32_t getLockCount() const { return lockCount_; }

 protected:
  ZamDisplay* display_;
  std::int32_t lockCount_ = 0;
  char* name_ = nullptr;  // owned copy; may be empty
};
