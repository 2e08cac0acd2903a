// The one object a program on the toolkit makes in its main: it opens the
// display, keeps the program's top-level panels (deleting them with
// itself), makes them once, runs the event loop and quits the process. The
// program derives its own application and overrides makePanels. Scripts
// reach it through "getPanel", "addPanel", "removePanel", "setState",
// "quit" and "rootState".
#pragma once

#include "zamvistra/display/values/ZamValueInterface.h"

#include <string>
#include <vector>

class ZamBitmap;
class ZamDisplay;
class ZamGadgetContainer;
class ZamView;
template <class Object>
class ZamPropertyTable;

class ZamApplication : public ZamValueInterface {
 public:
  // Opens a display of its own; without one (reported as "Couldn't create
  // display") getDisplay answers none and the program must not run.
  ZamApplication(const char* name, const char* displayName, int argc, char** argv);
  ZamApplication(ZamDisplay* display, const char* name, bool ownsDisplay);
  ~ZamApplication() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  const char* getName() override { return name_.c_str(); }

  virtual void run();
  virtual void mainLoop();
  virtual void makePanels() {}
  virtual void beforeMainLoop() {}
  virtual ZamValueInterface* getRootState() { return nullptr; }
  virtual bool setState(const char*) { return false; }
  virtual ZamGadgetContainer* makeExitPanel();
  virtual ZamBitmap* getBitmap(const char* name);
  // Deletes the application and ends the process with code 0.
  [[noreturn]] virtual void quit();

  ZamDisplay* getDisplay() const { return display_; }
  void addPanel(ZamView* panel);
  void removePanel(ZamView* panel, bool deleteIt);
  // The first panel of that name, in the order they were added.
  ZamView* getPanel(const char* name) const;
  const std::vector<ZamView*>& getPanels() const { return panels_; }
  void setShowExitPanel(bool flag) { showExitPanel_ = flag; }
  bool getShowExitPanel() const { return showExitPanel_; }
  bool isInitialised() const { return initialised_; }

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The application's own properties and methods, one row each.
  static const ZamPropertyTable<ZamApplication>& propertyTable();
  void bind(ZamDisplay* display, const char* name);
  static void attach(ZamApplication* application, ZamView* panel);
  static void panelDestroyed(ZamView* panel, void* argument);
  void forget(ZamView* panel);

  std::string name_;
  ZamDisplay* display_ = nullptr;
  std::vector<ZamView*> panels_;
  bool ownsDisplay_ = false;
  bool initialised_ = false;
  bool showExitPanel_ = true;
};

// The application a panel belongs to, or none.
ZamApplication* ZamGetApplication(ZamView* view);
