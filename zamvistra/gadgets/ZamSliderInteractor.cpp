#include "zamvistra/gadgets/ZamSliderInteractor.h"

ZamViewInteractor* ZamSliderInteractor::instance() {
  static ZamSliderInteractor shared;
  return &shared;
}
