// What an application hangs on a managed view to be told of its drawing,
// exposure, interactor, transformer, size and contents changes. Every
// operation does nothing here.
#pragma once

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/support/ZamSerial.h"

class ZamAbstractPort;
class ZamManager;
class ZamManagerViewInteractor;
class ZamTransformer;
class ZamView;

class ZamManagerViewHook {
 public:
  ZamManagerViewHook(ZamManager* manager, ZamView* view) : manager_(manager), view_(view) {}
  // Leaves the view's hook list.
  virtual ~ZamManagerViewHook();
  ZamManagerViewHook(const ZamManagerViewHook&) = delete;
  ZamManagerViewHook& operator=(const ZamManagerViewHook&) = delete;

  virtual void beforeDraw(ZamAbstractPort*, const ZamTransformer*, const ZamRegion*, const ZamRegion*) {}
  virtual void afterDraw(ZamAbstractPort*, const ZamTransformer*, const ZamRegion*, const ZamRegion*) {}
  virtual void afterExpose(const ZamRect&) {}
  virtual void interactorChanged(ZamManagerViewInteractor*, ZamManagerViewInteractor*) {}
  virtual void transformerChanged(const ZamTransformer*, const ZamTransformer*) {}
  virtual void viewResized() {}
  virtual void viewRemoved() {}
  virtual void contentsChanged() {}

  ZamManager* getManager() const { return manager_; }
  // The view's record went away first: the hook forgets it.
  void detach() { manager_ = nullptr; }
  ZamView* getView() const { return view_; }
  // Tells the hook from a later one made at its address.
  std::uint64_t getSerial() const { return serial_; }
  // Rectangles the hook drew over in afterDraw; they are copied to the view
  // with the redrawn region.
  ZamRegion& region() { return region_; }

 private:
  std::uint64_t serial_ = ZamNextSerial();
  ZamManager* manager_;
  ZamView* view_;
  ZamRegion region_;
};
