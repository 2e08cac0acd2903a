// The walk through the hooks of a managed view: a hook may take itself or
// another off the view, or remove the view, while it is told.
#pragma once

#include "zamvistra/display/support/ZamSerial.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"
#include "zamvistra/graphics/manager/ZamManagerViewHook.h"

// Calls call(hook) for each hook of the view listed when the walk began that
// no call before took off; stops when the view left the manager.
template <typename Call>
void ZamCallViewHooks(const ZamManager& manager, const ZamView* view, Call call) {
  ZamCallListed<ZamManagerViewHook>(
      [&manager, view] {
        ZamManagerView* record = manager.getView(view);
        return record == nullptr ? nullptr : &record->hooks;
      },
      call);
}
