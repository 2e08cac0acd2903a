// ZamManager: saving and reading, and the selection as text.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamPathName.h"
#include "zamvistra/display/resources/ZamResourceStream.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/internal/ZamManagerInputFile.h"
#include "zamvistra/graphics/internal/ZamManagerOutput.h"
#include "zamvistra/graphics/manager/ZamManager.h"

#include <sstream>

std::unique_ptr<ZamManagerInputFile> ZamManager::createInputFile(std::istream& in) {
  return std::make_unique<ZamManagerInputFile>(this, in);
}

std::unique_ptr<ZamManagerOutput> ZamManager::createOutputFile(std::ostream& out) {
  return std::make_unique<ZamManagerOutput>(out, this);
}

// Without objects nothing is written and modified_ keeps its value.
void ZamManager::save(std::ostream& out) {
  std::vector<ZamGraphic*> objects = getObjects();
  if (objects.empty()) return;
  createOutputFile(out)->saveObjects(objects);
  modified_ = false;
}

bool ZamManager::read(std::istream& in) {
  std::unique_ptr<ZamManagerInputFile> input = createInputFile(in);
  input->read();
  return !input->failed();
}

// Reads a file found through the display's path, with the file's own directory put in front of
// that path for the duration of the read.
bool ZamManager::readFile(const char* name) {
  std::unique_ptr<std::istream> in(name ? display_->createStreamInPath(name) : nullptr);
  if (in == nullptr) {
    ZamError("ZamManager::read: Couldn't %s %s.", "find", name ? name : "");
    return false;
  }
  std::string saved;
  bool prepended = false;
  if (!ZamHasWindowsResource(name)) {
    if (const char* located = display_->findInPathName(name)) {
      // Files named inside are looked for beside it first.
      ZamPathName path(located);
      const char* dir = path.getDirName();
      std::string directory = dir ? dir : "";
      const char* current = display_->getPath();
      // Kept as a string of its own, because prependToPath changes the path that getPath reports.
      saved = current ? current : "";
      display_->prependToPath(directory.c_str());
      prepended = true;
    }
  }
  bool answer = read(*in);
  // Restored whether or not the read succeeded, and only if the path was changed above.
  if (prepended) display_->setPath(saved.c_str());
  return answer;
}

std::string ZamManager::copyToText() {
  std::vector<ZamGraphic*> objects = getSelectedObjects();
  if (objects.empty()) return std::string();
  std::ostringstream out;
  std::unique_ptr<ZamManagerOutput> output = createOutputFile(out);
  // The text is to hold just the selected objects, without the sections about the manager.
  output->setWriteManagerSections(false);
  output->saveObjects(objects);
  return out.str();
}

// The text is made first, since the deletion takes away the objects it describes. An empty text
// means that nothing was selected, and nothing is deleted.
std::string ZamManager::cutToText() {
  std::string text = copyToText();
  if (text.empty()) return text;
  bool notify = getNotify();
  setNotify(false);
  // Up to 10 objects are redrawn by the deletion itself; from 11 on a single full redraw follows
  // instead. Listeners hear of the cut once, through contentsChanged at the end.
  bool few = getSelectedObjects().size() < 11;
  deleteSelections(few);
  if (!few) reDraw();
  setNotify(notify);
  contentsChanged();
  return text;
}

// Puts the top left corner of all pasted objects together at the point and leaves them selected.
// The old selection is dropped even if the text turns out to hold no objects.
void ZamManager::pasteText(const std::string& text, const ZamPoint& point, ZamView* view) {
  if (text.empty()) return;
  deSelectAll(false);
  std::istringstream in(text);
  std::vector<ZamGraphic*> pasted = createInputFile(in)->read();
  if (pasted.empty()) return;
  ZamRect box;
  for (ZamGraphic* object : pasted) {
    ZamRect own;
    object->boundingBox(own, nullptr);
    box.add(own);
  }
  ZamPoint at = point;
  // The point is in view coordinates while the boxes are in manager units, hence the inverse.
  if (const ZamTransformer* t = getTransformer(view)) t->inverse(at);
  for (ZamGraphic* object : pasted) {
    // The same offset for all keeps their layout. Objects at (10, 10) and (30, 20) pasted at (100,
    // 50) move by (90, 40), to (100, 50) and (120, 60).
    translateObject(object, at.x - box.x, at.y - box.y, false);
    select(object, false);
  }
  reDraw();
  contentsChanged();
}
