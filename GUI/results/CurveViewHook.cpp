#include "GUI/results/CurveViewHook.h"

#include "zamvistra/graphics/manager/ZamManager.h"

void CurveViewHook::viewResized() { fit(); }

void CurveViewHook::fit() {
  if (getManager() != nullptr && getView() != nullptr) getManager()->fitTransformerToContents(getView(), false, true);
}
