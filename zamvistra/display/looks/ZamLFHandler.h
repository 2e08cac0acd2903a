// The root of the gadgets' look-and-feel handlers: one handler per gadget
// class, look and display, made by the factory the gadget module registered.
#pragma once

class ZamClassInfo;
class ZamDisplay;
class ZamLookFeel;

class ZamLFHandler {
 public:
  ZamLFHandler(ZamDisplay* display, ZamLookFeel* look);
  // Leaves the look object's cache and its class's handler table.
  virtual ~ZamLFHandler();
  ZamLFHandler(const ZamLFHandler&) = delete;
  ZamLFHandler& operator=(const ZamLFHandler&) = delete;

  ZamDisplay* getDisplay() const { return display_; }
  ZamLookFeel* getLookFeel() const { return look_; }
  ZamClassInfo* getHandledClass() const { return handledClass_; }
  // Set by the registry when the handler is made for a class.
  void setHandledClass(ZamClassInfo* record) { handledClass_ = record; }

 private:
  ZamDisplay* display_;
  ZamLookFeel* look_;
  ZamClassInfo* handledClass_ = nullptr;
};

// A factory of a gadget class for one look: a new handler or none.
using ZamLFHandlerFactory = ZamLFHandler* (*)(ZamDisplay* display, ZamLookFeel* look);

// Appends (look, factory) to the class's factories; 1, or 0 for a class
// record that cannot hold properties.
int ZamRegisterLFHandlerFactory(ZamClassInfo* record, int look, ZamLFHandlerFactory factory);
