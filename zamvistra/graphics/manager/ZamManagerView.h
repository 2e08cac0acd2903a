// What a manager keeps of each view it shows itself in: the transformer,
// the interactor, the per-layer visibility, the hooks, the double-buffer
// bitmap and the region still to be redrawn.
#pragma once

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamTransformer.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZamBitmap;
class ZamManager;
class ZamManagerViewHook;
class ZamManagerViewInteractor;
class ZamPalette;
class ZamView;

class ZamManagerView {
 public:
  // Enters the view in the table of managed views.
  ZamManagerView(ZamManager* manager, ZamView* view);
  // Leaves the table, deletes the bitmap and lets the palette go.
  ~ZamManagerView();
  ZamManagerView(const ZamManagerView&) = delete;
  ZamManagerView& operator=(const ZamManagerView&) = delete;

  ZamManager* getManager() const { return manager_; }
  ZamView* getView() const { return view_; }
  const ZamTransformer* getTransformer() const { return transformer_.get(); }
  // None or the identity leaves the record without transformer.
  void setTransformer(const ZamTransformer* transformer);
  // Background colour on both sides: erases and copies the bitmap.
  ZamPalette* getPalette() const { return palette_; }
  // After the view's background changed.
  void remakePalette();
  // The manager of a view, and the holder its objects speak to; none when
  // the view is not managed.
  static ZamManager* managerOf(const ZamView* view);

  ZamManagerViewInteractor* interactor = nullptr;
  ZamBitmap* bitmap = nullptr;
  ZamRegion invalid;
  std::vector<int> layerVisible;
  std::vector<ZamManagerViewHook*> hooks;
  std::uint32_t width = 0;
  std::uint32_t height = 0;

 private:
  ZamManager* manager_;
  ZamView* view_;
  std::unique_ptr<ZamTransformer> transformer_;
  ZamPalette* palette_ = nullptr;
};
