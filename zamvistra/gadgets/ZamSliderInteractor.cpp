/*
 * Hands out one slider interactor, built on first use.
 */
#include "zamvistra/gadgets/internal/ZamSliderInteractor.h"

ZamViewInteractor* ZamSliderInteractor::instance() {
  static ZamSliderInteractor shared;
  return &shared;
}
