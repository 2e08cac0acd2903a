// The behaviour of a managed view: it takes every event of the view before
// the objects see any, and may draw a ghost (in the manager's xor palette)
// over the contents while the user drags.
#pragma once

class ZamManager;
class ZamManagerView;
class ZamRegion;
class ZamView;
struct ZamEvent;
struct ZamPoint;

class ZamManagerViewInteractor {
 public:
  // An unmanaged view is reported and leaves the interactor unattached.
  ZamManagerViewInteractor(ZamManager* manager, ZamView* view);
  virtual ~ZamManagerViewInteractor();
  ZamManagerViewInteractor(const ZamManagerViewInteractor&) = delete;
  ZamManagerViewInteractor& operator=(const ZamManagerViewInteractor&) = delete;

  virtual void attach(ZamManager* manager, ZamView* view);
  // Scrolls the view so that the view point comes into sight, when the
  // manager scrolls automatically.
  virtual void ensureVisible(const ZamPoint& point);
  // True when the interactor used the event.
  virtual bool handleEvent(ZamEvent& event) = 0;
  // Draws the ghost again, clipped to the region when one is given.
  virtual void reDrawGhost(const ZamRegion* region);
  virtual void drawGhost() {}
  virtual void detached() {}
  virtual void attached() {}

  ZamManagerView* getRecord() const { return record_; }
  ZamManager* getManager() const;
  ZamView* getView() const;
  bool hasGhost() const { return ghost_; }
  void setGhost(bool flag) { ghost_ = flag; }
  // The view's record went away.
  void forget() { record_ = nullptr; }

 private:
  ZamManagerView* record_ = nullptr;
  bool ghost_ = true;
};
