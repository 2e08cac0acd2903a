#include "GUI/results/CurveViewHook.h"

#include "GUI/results/CurveArea.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/manager/ZamManager.h"

void CurveViewHook::viewResized() { fit(); }

// From the view's own size: told of a resize, the manager still measures the view by the
// picture it keeps of it, which it makes anew only after its hooks.
void CurveViewHook::fit() {
  ZamManager* manager = getManager();
  ZamView* view = getView();
  if (manager == nullptr || view == nullptr || view->width() == 0 || view->height() == 0) return;
  const ZamTransformer filling(float(view->width()) / float(kCurveWorld.width), 0.0f, 0.0f,
                               float(view->height()) / float(kCurveWorld.height), 0.0f, 0.0f);
  manager->setTransformer(view, &filling);
  manager->reDraw(view, true, nullptr);
}
