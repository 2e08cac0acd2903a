#include "zamvistra/graphics/ZamArrowLine.h"
#include "zamvistra/graphics/ZamChartModule.h"
#include "zamvistra/graphics/ZamFilledLabel.h"
#include "zamvistra/graphics/ZamFilledRectangle.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicSet.h"
#include "zamvistra/graphics/ZamTransformedGraphic.h"
#include "zamvistra/graphics/ZamNamedProperty.h"
#include "zamvistra/graphics/ZamReliefLine.h"
#include "zamvistra/graphics/ZamFilledRoundRectangle.h"
#include "zamvistra/graphics/ZamRoundRectangle.h"
#include "zamvistra/graphics/ZamFilledSpline.h"
#include "zamvistra/graphics/ZamSmartSet.h"
#include "zamvistra/graphics/ZamTransparentIcon.h"
#include "zamvistra/graphics/ZamViewInteractor.h"

void ZamGraphicModuleInit() {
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
