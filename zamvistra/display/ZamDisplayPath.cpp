// The display's search path and the data files found along it.
#include "zamvistra/display/ZamDisplay.h"

#include "platform/FileSystem.h"
#include "zamvistra/display/internal/ZamFillMessage.h"
#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/resources/ZamPathName.h"
#include "zamvistra/display/resources/ZamResourceStream.h"
#include "zamvistra/display/support/ZamList.h"
#include "zamvistra/display/values/ZamSymbol.h"

#include <istream>
#include <memory>
#include <vector>

namespace {

std::string foundPath;  // the last path found by findInPath

// Empty pieces are kept: "a;;b" gives "a", "" and "b", and null or empty text gives one empty
// piece. Callers drop the entries that turn out empty.
std::vector<std::string> splitPieces(const char* text) {
  std::vector<std::string> pieces;
  std::string all = text ? text : "";
  std::size_t start = 0;
  for (;;) {
    std::size_t separator = all.find(';', start);
    pieces.push_back(all.substr(start, separator == std::string::npos ? separator : separator - start));
    if (separator == std::string::npos) break;
    start = separator + 1;
  }
  return pieces;
}

ZamPathName joined(const ZamPathName& directory, const ZamPathName& name) {
  ZamPathName path(directory);
  path.merge(name);
  return path;
}

}  // namespace

// The caller owns the new entry and must either put it in a path list, where clearPath deletes it
// later, or delete it.
ZamPathName* ZamDisplay::directoryEntry(const std::string& piece) {
  auto* entry = new ZamPathName;
  entry->setDirectory(piece.c_str());
  return entry;
}

void ZamDisplay::clearPath(ZamList* list) {
  if (list == nullptr) return;
  // The list stores its entries as plain words and knows nothing of their type, so they are
  // deleted here before clear drops the links; clearing alone would leak them.
  for (ZamLink* link = list->first(); link != nullptr; link = link->next) delete ZamFromWord<ZamPathName>(link->value);
  list->clear();
}

void ZamDisplay::setPath(const char* text) {
  if (userPath_ == nullptr) userPath_ = new ZamList;
  clearPath(userPath_);
  if (text == nullptr || *text == '\0') return;
  std::string all = text;
  std::size_t separator = all.find(';');
  // The first piece goes in without the test for emptiness that appendToPath applies to the
  // others. With no separator, substr takes the whole text.
  userPath_->append(ZamToWord(directoryEntry(all.substr(0, separator))));
  if (separator != std::string::npos) appendToPath(all.c_str() + separator + 1);
}

void ZamDisplay::appendToPath(const char* text) {
  if (text == nullptr) return;
  if (userPath_ == nullptr) userPath_ = new ZamList;
  for (const std::string& piece : splitPieces(text)) {
    ZamPathName* entry = directoryEntry(piece);
    if (entry->isEmpty())
      delete entry;
    else
      userPath_->append(ZamToWord(entry));
  }
}

void ZamDisplay::prependToPath(const char* text) {
  if (text == nullptr) return;
  if (userPath_ == nullptr) userPath_ = new ZamList;
  std::vector<std::string> pieces = splitPieces(text);
  // Each piece is inserted at the front, so they are taken from last to first to keep their order.
  // With "c" in the list, "a;b" inserts b, then a, and gives "a;b;c".
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    ZamPathName* entry = directoryEntry(*piece);
    if (entry->isEmpty())
      delete entry;
    else
      userPath_->insert(ZamToWord(entry), 0);
  }
}

// The text is one directory and is not split at semicolons, unlike the text for the user path. The
// system path is searched after the user path.
void ZamDisplay::addSystemDirectory(const char* text) {
  if (systemPath_ == nullptr) systemPath_ = new ZamList;
  ZamPathName* entry = directoryEntry(text ? text : "");
  if (entry->isEmpty())
    delete entry;
  else
    systemPath_->append(ZamToWord(entry));
}

const char* ZamDisplay::getPath() {
  if (userPath_ == nullptr || userPath_->first() == nullptr) return nullptr;
  // The result points into a member that the next call rebuilds, so a caller that needs it longer
  // must copy it. An empty path gives null, not an empty text.
  pathText_.clear();
  for (ZamLink* link = userPath_->first(); link != nullptr; link = link->next) {
    if (link != userPath_->first()) pathText_ += ';';
    pathText_ += ZamFromWord<ZamPathName>(link->value)->getString();
  }
  return pathText_.c_str();
}

void ZamDisplay::localizePath(ZamPathName& path) const {
  if (currentLanguage_ == nullptr) return;
  std::string language = currentLanguage_->getName();
  // A bare language and territory such as "fr_FR" gets the locale's character set added, giving
  // for example "locale/fr_FR.ISO-8859-1". A name that already carries an encoding is longer than
  // 5 characters and is used as it stands.
  if (language.size() == 5 && language[2] == '_') {
    const ZamCharsetEntry* charset = ZamGetCharsetEntry(ZamLocale::get().getCharsetNumber());
    language += std::string(".") + (charset ? charset->name : "US-ASCII");
  }
  ZamPathName inserted;
  inserted.setDirectory(("locale/" + language).c_str(), -1, ZamPathName::kPortableSyntax);
  inserted.setBaseName(path.baseName().c_str());
  inserted.setExtension(path.extension().c_str());
  path.merge(inserted);
}

const char* ZamDisplay::findInPath(const ZamPathName& name) {
  static int verbose = -1;
  if (verbose < 0) verbose = ZamEqualIgnoringCase(getResource("verboseFindInPath", "false"), "true");
  if (name.isEmpty()) return nullptr;
  // The localized form is tried in every place before the plain one, so a translated file in the
  // last system directory wins over a plain file in the first user directory. Within a form the
  // order is the name by itself, the user path, then the system path.
  std::vector<ZamPathName> forms;
  if (currentLanguage_ != nullptr) {
    forms.push_back(name);
    localizePath(forms.back());
  }
  forms.push_back(name);
  for (const ZamPathName& form : forms) {
    std::vector<ZamPathName> candidates{form};
    for (ZamList* list : {userPath_, systemPath_}) {
      for (ZamLink* link = list ? list->first() : nullptr; link != nullptr; link = link->next)
        candidates.push_back(joined(*ZamFromWord<ZamPathName>(link->value), form));
    }
    for (const ZamPathName& candidate : candidates) {
      std::string path = candidate.getString();
      if (!ZamFileExists(path.c_str())) continue;
      if (verbose) ZamPrint("ZamDisplay::findInPath found '%s'", path.c_str());
      // Callers get a pointer into one buffer shared by the displays, and the next successful
      // search overwrites it. A failed search returns null and leaves the buffer alone.
      foundPath = path;
      return foundPath.c_str();
    }
  }
  if (verbose) ZamPrint("ZamDisplay::findInPath Couldn't find '%s'", name.getString());
  return nullptr;
}

const char* ZamDisplay::findInPathName(const char* text) {
  if (text == nullptr) return nullptr;
  ZamPathName name(text);
  return findInPath(name);
}

std::istream* ZamDisplay::createStreamInPath(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  ZamResourceStream* block = nullptr;
  // Data built into the program comes first, so a file of the same name on the path is not reached
  // when such data exists. In either case the caller owns the stream.
  if (ZamGetWindowsResourceData(name, &block, "ZamDisplay::createStreamInPath", this) && block) return block;
  const char* found = findInPathName(name);
  if (found == nullptr) return nullptr;
  // Copied because another search, perhaps while the message below is translated, would overwrite
  // the shared buffer.
  std::string path = found;
  const plat::SystemPath named = plat::SystemPath::fromText(path);
  auto status = plat::fileStatus(named);
  std::unique_ptr<std::istream> file = plat::openFileForReading(named);
  // A directory passes the search as an existing path, so it is turned away here. An error is
  // reported only for a path that was found but cannot be read; a name found nowhere just gives
  // null.
  if (!file || !status || status->isDirectory) {
    ZamError(
        "%s",
        ZamFillMessage(translate(this, "&ZamDRBCannotOpenFileError", "Couldn't open file %s"), {path.c_str()}).c_str());
    return nullptr;
  }
  return file.release();
}
