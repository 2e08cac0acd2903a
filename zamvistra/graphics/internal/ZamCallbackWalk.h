// A walk through the callbacks of a graphic that is under way. A callback
// may delete the graphic it was called for (a "Close" button deleting its
// panel, say): the graphic's destructor tells the walks, which then stop
// instead of reading the records the graphic took with it.
#pragma once

class ZamGraphic;

class ZamCallbackWalk {
 public:
  explicit ZamCallbackWalk(const ZamGraphic* graphic);
  ~ZamCallbackWalk();
  ZamCallbackWalk(const ZamCallbackWalk&) = delete;
  ZamCallbackWalk& operator=(const ZamCallbackWalk&) = delete;

  bool graphicGone() const { return gone_; }
  // Every walk of the graphic stops.
  static void graphicDeleted(const ZamGraphic* graphic);

 private:
  const ZamGraphic* graphic_;
  bool gone_ = false;
  ZamCallbackWalk* outer_;
};
