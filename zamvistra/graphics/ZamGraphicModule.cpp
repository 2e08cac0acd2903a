/*
 * Builds the class records of the graphic classes at one known moment instead of at their first
 * use. A single function asks each class for its record, then runs the chart and view interactor
 * initialisers, and a local static makes later calls return at once.
 */
#include "zamvistra/graphics/internal/ZamArrowLine.h"
#include "zamvistra/graphics/internal/ZamChartModule.h"
#include "zamvistra/graphics/internal/ZamFilledLabel.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicSet.h"
#include "zamvistra/graphics/ZamTransformedGraphic.h"
#include "zamvistra/graphics/ZamNamedProperty.h"
#include "zamvistra/graphics/shapes/ZamReliefLine.h"
#include "zamvistra/graphics/internal/ZamFilledRoundRectangle.h"
#include "zamvistra/graphics/internal/ZamRoundRectangle.h"
#include "zamvistra/graphics/shapes/ZamFilledSpline.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"
#include "zamvistra/graphics/internal/ZamTransparentIcon.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

void ZamGraphicModuleInit() {
  // The lambda runs on the first call only, and C++ makes a concurrent first caller wait until it
  // ends. Nothing called inside may call ZamGraphicModuleInit again, since re-entering the
  // initialiser of a local static is undefined.
  static const bool done = [] {
    ZamGraphicSymbols::get();
    ZamGraphic::classInfo();
    ZamSimpleGraphic::classInfo();
    ZamRectangle::classInfo();
    ZamFilledRectangle::classInfo();
    ZamLabel::classInfo();
    ZamFilledLabel::classInfo();
    ZamLine::classInfo();
    ZamArrowLine::classInfo();
    ZamReliefLine::classInfo();
    ZamIcon::classInfo();
    ZamTransparentIcon::classInfo();
    ZamGraphicSet::classInfo();
    ZamGraphicHandle::classInfo();
    ZamTransformedGraphic::classInfo();
    ZamNamedProperty::classInfo();
    ZamSmartSet::classInfo();
    ZamRoundRectangle::classInfo();
    ZamFilledRoundRectangle::classInfo();
    ZamPolyPoints::classInfo();
    ZamSpline::classInfo();
    ZamClosedSpline::classInfo();
    ZamFilledSpline::classInfo();
    ZamChartModuleInit();
    ZamViewInteractorModuleInit();
    return true;
  }();
  (void)done;
}
