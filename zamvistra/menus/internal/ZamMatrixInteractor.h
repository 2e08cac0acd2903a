// The gadget interactor a panel may keep for a matrix: it hands the matrix
// its events, and a subclass takes over the start and the validation of
// in-place edits, and a sheet's separator drags and cell events, without
// subclassing the matrix. Each hook here runs the matrix's own operation.
#pragma once

#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include <cstdint>

class ZamMatrix;
class ZamSheet;

class ZamMatrixInteractor : public ZamViewInteractor {
 public:
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "Matrix"; }

  virtual void startEdition(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row);
  virtual void validateEdition(ZamMatrix* matrix);
  virtual bool dragRowSeparator(ZamSheet* sheet, ZamEvent& event);
  virtual bool dragColumnSeparator(ZamSheet* sheet, ZamEvent& event);
  virtual bool handleSheetCells(ZamSheet* sheet, ZamEvent& event);

  // The interactor of this kind that the matrix's holder keeps for it, or none.
  static ZamMatrixInteractor* of(ZamMatrix* matrix);
};
