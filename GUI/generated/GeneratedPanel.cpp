/*
 * Gives the generated panels their shared sizing, loading and default message. The sizing
 * functions look the class name up in the panel table and use its size as a default, a minimum or
 * a scaling base. Loading derives the file name from the same class name, so table, class and file
 * must agree on it.
 */
#include "GUI/generated/GeneratedPanel.h"

#include "GUI/PanelFileClasses.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <string>

ZamRect panelRectangle(const char* className, const ZamRect* rect) {
  if (rect != nullptr) return *rect;
  const PanelEntry* entry = findPanelEntry(className);
  ZamRect sized;
  // An unknown class leaves the rectangle as ZamRect's own default.
  if (entry != nullptr) {
    sized.width = entry->width;
    sized.height = entry->height;
  }
  return sized;
}

void keepPanelSize(ZamView* window, const char* className) {
  if (const PanelEntry* entry = findPanelEntry(className))
    window->setMinimumSize(std::uint32_t(entry->width), std::uint32_t(entry->height));
}

void fitPanelToSize(ZamGadgetContainer* panel, const char* className) {
  const PanelEntry* designed = findPanelEntry(className);
  // The table size is the divisor below, so it must be positive.
  if (designed == nullptr || designed->width <= 0 || designed->height <= 0) return;
  // A GChartPanel, 757 by 405 in the table, made 1514 by 405 gets factors 2.0 and 1.0; the casts
  // avoid integer division.
  panel->resizeObjects(float(panel->width()) / float(designed->width), float(panel->height()) / float(designed->height),
                       false);
}

void readPanelFile(ZamContainer* container, const char* className) {
  registerPanelFileClasses();
  const std::string file = std::string(className) + ".zam";
  container->readFile(file.c_str());
}

void showDefaultHandlerText(ZamGraphic* graphic, const char* callback) {
  ZamClassInfo* info = graphic != nullptr ? graphic->getClassInfo() : nullptr;
  ZamPrint(" %s : %s method ...", info != nullptr ? info->getName() : "", callback);
}
