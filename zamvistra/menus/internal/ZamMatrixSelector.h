// The view interactor "MatrixSelector": the left button selects cells of a
// matrix (a press toggles the cell, a drag carries the press from cell to
// cell, the release activates the cell), and Ctrl+V pastes an object from
// the clipboard into a graphic cell. One shared instance serves every
// matrix; the press in progress is shared too.
#pragma once

#include "zamvistra/gadgets/ZamGadgetInteractor.h"

#include <cstdint>

class ZamAbstractMatrixItem;
class ZamAbstractView;
class ZamMatrix;

class ZamMatrixSelector : public ZamGadgetInteractor {
 public:
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "MatrixSelector"; }
  // The cell's callback, else the matrix's Generic callbacks.
  virtual void activate(ZamAbstractView* view, ZamMatrix* matrix, std::uint16_t column, std::uint16_t row);

  static ZamViewInteractor* instance();

 private:
  bool press(ZamMatrix* matrix, ZamAbstractMatrixItem* item, std::uint16_t column, std::uint16_t row,
             const ZamTransformer* transformer);
  void follow(ZamMatrix* matrix, ZamAbstractMatrixItem* item, std::uint16_t column, std::uint16_t row,
              const ZamTransformer* transformer);
  void release(ZamAbstractView* view, ZamMatrix* matrix, const ZamTransformer* transformer);
  void paste(ZamMatrix* matrix, const ZamEvent& event, const ZamTransformer* transformer);
};
