/*
 * Reads, keeps and writes back the scripts of one holder, and links contexts into a tree of
 * parents and children. read() tells the two kinds of script apart, builds the ZamScript and
 * passes it to addScript, which takes ownership and then calls loadScript if loading is asked for.
 * write() goes through the same list in the order added. Parent and child pointers do not own; the
 * destructor unhooks both sides.
 */
#include "zamvistra/graphics/ZamScriptContext.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/graphics/ZamScriptLanguage.h"
#include "zamvistra/graphics/internal/ZamScript.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>

namespace {

// Lines longer than this are cut, as the line buffer of the format was.
constexpr std::size_t kLongestLine = 1024;
// An inline script ends at a line that begins with these 9 characters.
constexpr char kScriptEnd[] = "ScriptEnd";
// A script of more lines is refused: the file is broken.
constexpr std::size_t kMostLines = 100000;

}  // namespace

// The language is looked up once, so language_ stays null for a name not registered by now, even
// if it is registered later.
ZamScriptContext::ZamScriptContext(ZamSymbol* languageName, ZamScriptContext* parent)
    : language_(ZamFindScriptLanguage(languageName)), languageName_(languageName) {
  if (parent != nullptr) {
    parent->children_.push_back(this);
    // setParent only sets parent_, so the entry in children_ is made separately above; called from
    // a constructor, it runs this class's version and not an override.
    setParent(parent);
  }
}

ZamScriptContext::~ZamScriptContext() {
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  // Children may outlive this context; a parent pointer left in place would make their destructors
  // reach into freed memory.
  for (ZamScriptContext* child : children_) child->parent_ = nullptr;
}

int ZamScriptContext::bindObject(ZamValueInterface* object, const char*) {
  if (object != nullptr) object->lock();
  return 0;
}

int ZamScriptContext::unbindObject(ZamValueInterface* object) {
  if (object != nullptr) object->unLock();
  return 0;
}

ZamScript* ZamScriptContext::read(ZamInputFile& input, const char* sourceName, bool load) {
  std::string kind;
  input.readStringOrWord(kind);
  ZamScript* script = nullptr;
  if (kind == "File") {
    std::string fileName, name;
    if (!input.readQuoted(fileName) || !input.readQuoted(name)) return nullptr;
    ZamDisplay* display = input.getDisplay();
    // A script whose file is not on the path is dropped.
    if (display == nullptr || display->findInPathName(fileName.c_str()) == nullptr) return nullptr;
    script = new ZamScript(this, fileName.c_str(), name.c_str());
  } else if (kind == "Inline") {
    script = readInline(input, sourceName);
  } else {
    ZamWarning("ZamScriptContext::read: Unknown script type");
    return nullptr;
  }
  if (script == nullptr) return nullptr;
  // The result of loading is not looked at: a script that fails to load is still kept and
  // returned.
  addScript(script, load);
  return script;
}

ZamScript* ZamScriptContext::readInline(ZamInputFile& input, const char* sourceName) {
  std::string name;
  if (!input.readQuoted(name)) return nullptr;
  std::istream& in = input.stream();
  std::string line;
  std::getline(in, line);  // the rest of the "Inline" line
  std::vector<std::string> lines;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, sizeof kScriptEnd - 1, kScriptEnd) == 0)
      return new ZamScript(this, name.c_str(), std::move(lines), sourceName);
    // Tested after the end marker, so exactly 100000 lines followed by "ScriptEnd" are accepted
    // and one more line breaks off.
    if (lines.size() >= kMostLines) break;
    if (line.size() > kLongestLine) line.resize(kLongestLine);
    lines.push_back(line);
  }
  // No "ScriptEnd": the section breaks off, and so does the reading.
  in.setstate(std::ios::failbit);
  return nullptr;
}

void ZamScriptContext::write(ZamOutputFile& output) {
  for (const auto& script : scripts_) {
    if (!script->isSaved()) continue;
    output.stream() << "Script ";
    output.writeQuoted(languageName_ != nullptr ? languageName_->getName() : "");
    output.stream() << ' ';
    script->write(output);
    output.stream() << '\n';
  }
}

int ZamScriptContext::loadAll() {
  for (const auto& script : scripts_)
    if (!loadScript(script.get())) return 0;
  return 1;
}

int ZamScriptContext::addScript(ZamScript* script, bool load) {
  if (script == nullptr) return 0;
  scripts_.emplace_back(script);
  return load ? loadScript(script) : 1;
}

int ZamScriptContext::removeScript(std::size_t index) {
  if (index >= scripts_.size()) return 0;
  // Deletes the script, so pointers to it from getScript or read end here, and later scripts move
  // down one index.
  scripts_.erase(scripts_.begin() + std::ptrdiff_t(index));
  return 1;
}

ZamScript* ZamScriptContext::getScript(std::size_t index) const {
  return index < scripts_.size() ? scripts_[index].get() : nullptr;
}
