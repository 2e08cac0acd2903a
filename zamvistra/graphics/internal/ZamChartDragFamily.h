// What each family of chart drag interactors (single-set, stacked) shares: one drag
// state for every chart the family serves, and one shared instance per constraint, as
// the names registered for the family stand for.
#pragma once

#include "zamvistra/graphics/internal/ZamChartInteractor.h"

#include <memory>

template <class Kind>
class ZamChartDragFamily : public ZamChartInteractor {
 public:
  static ZamViewInteractor* freeInstance() { return instance<kFree>(); }
  static ZamViewInteractor* keepXInstance() { return instance<kKeepX>(); }
  static ZamViewInteractor* keepYInstance() { return instance<kKeepY>(); }
  // One drag at a time for every chart of the family.
  static const DragState& state() { return state_; }

 protected:
  explicit ZamChartDragFamily(Constraint constraint) : ZamChartInteractor(constraint) {}
  DragState& dragState() const override { return state_; }

  inline static DragState state_;

 private:
  template <Constraint constraint>
  static ZamViewInteractor* instance() {
    static const std::unique_ptr<Kind> shared(new Kind(constraint));
    return shared.get();
  }
};
