/*
 * Keeps messages by key, each with one text per language, and reads and writes them as text files.
 * readFile finds a stream and hands it to readStream, which checks the header and then merges the
 * entries into the table. A header that names a language announces a body of key and text pairs;
 * without one, each key carries a count and its own language and text pairs. The database also
 * records which languages were met in which file, so that files can be read again when a language
 * is missing.
 */
#include "zamvistra/display/messages/ZamMessageDatabase.h"

#include "platform/FileSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/resources/ZamPathName.h"
#include "zamvistra/display/resources/ZamResourceStream.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamSymbol.h"

#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kDatabaseBuckets = 11;
// No key or message comes near this; a longer text (a damaged file, a device
// that never ends) stops the reading there.
constexpr std::size_t kLongestText = 64 * 1024;

// Consumes two characters whatever they are; at the end of the stream the reads fail and the
// answer is false.
bool readTwoSlashes(std::istream& in) {
  char first = 0;
  char second = 0;
  in.get(first);
  in.get(second);
  return in && first == '/' && second == '/';
}

void skipBlanks(std::istream& in) {
  while (in.peek() == ' ' || in.peek() == '\t') in.get();
}

// The length goes in as the buffer size and comes back as the length of the word read.
std::string readWord(std::istream& in) {
  char buffer[256];
  int length = sizeof buffer;
  ZamReadWord(in, buffer, length);
  return std::string(buffer, length);
}

// Tries the numbers upwards until the table has no record left, ignoring case.
const ZamCharsetEntry* charsetNamed(const std::string& name) {
  for (int number = 0;; ++number) {
    const ZamCharsetEntry* entry = ZamGetCharsetEntry(number);
    if (entry == nullptr) return nullptr;
    if (ZamEqualIgnoringCase(entry->name, name.c_str())) return entry;
  }
}

// The stream of a data block or of the file found along the path; none when
// neither can be opened.
std::istream* openNamed(const std::string& name, ZamDisplay* display) {
  // Resource data takes precedence over a file of the same name. In both cases the caller owns the
  // stream.
  ZamResourceStream* block = nullptr;
  if (ZamGetWindowsResourceData(name.c_str(), &block, "ZamMessageDatabase::read", display) && block) return block;
  // Without a display there is no search path, so the name is used as it stands.
  const char* found = display ? display->findInPathName(name.c_str()) : name.c_str();
  if (found == nullptr) return nullptr;
  const plat::SystemPath path = plat::SystemPath::fromText(found);
  auto status = plat::fileStatus(path);
  if (!status || status->isDirectory) return nullptr;
  return plat::openFileForReading(path).release();
}

}  // namespace

// Keeps its own copy of the key, which also serves as the key in the database's table; a null key
// becomes an empty one.
ZamMessage::ZamMessage(const char* key) : key_(ZamStrDup(key ? key : "")) {}

ZamMessage::~ZamMessage() {
  for (ZamALink* cell = texts_.first(); cell != nullptr; cell = cell->next) delete[] ZamFromWord<char>(cell->value);
  delete[] key_;
}

const char* ZamMessage::getText(ZamSymbol* language) const {
  return ZamFromWord<const char>(texts_.get(ZamToWord(language)));
}

// Stores or replaces the text of one language. With copy false the entry takes over the pointer,
// which must then come from new[], as it is later freed with delete[]. The copy is made before the
// old text is freed, so copying the entry's current text onto itself works.
void ZamMessage::setText(ZamSymbol* language, const char* text, bool copy) {
  char* own = copy ? ZamStrDup(text ? text : "") : const_cast<char*>(text);
  ZamWord old = 0;
  if (texts_.find(ZamToWord(language), &old)) {
    delete[] ZamFromWord<char>(old);
    texts_.replace(ZamToWord(language), ZamToWord(own));
  } else {
    texts_.insert(ZamToWord(language), ZamToWord(own), 0);
  }
}

// Frees the text before dropping its cell, since the list holds bare pointers and frees nothing
// itself here.
bool ZamMessage::removeText(ZamSymbol* language) {
  ZamWord old = 0;
  if (!texts_.find(ZamToWord(language), &old)) return false;
  delete[] ZamFromWord<char>(old);
  texts_.remove(ZamToWord(language));
  return true;
}

// One file asked for through readFile: the name as the caller gave it, not the localised one, and
// the languages found in it so far.
struct ZamMessageDatabase::FileRecord {
  std::string name;
  ZamList languages;
};

ZamMessageDatabase::ZamMessageDatabase() : table_(kDatabaseBuckets) {}

ZamMessageDatabase::~ZamMessageDatabase() { clear(); }

// Empties the table, the language list and the file records.
void ZamMessageDatabase::clear() {
  // The entries are gathered first so that the table is not changed while it is being walked.
  std::vector<ZamMessage*> entries;
  table_.mapHash(
      [](ZamWord, ZamWord value, void* list) {
        static_cast<std::vector<ZamMessage*>*>(list)->push_back(ZamFromWord<ZamMessage>(value));
      },
      &entries);
  for (ZamMessage* entry : entries) {
    // Removal comes before the delete because the table's key is the string owned by the entry.
    table_.remove(ZamToWord(entry->getKey()));
    delete entry;
  }
  languages_.clear();
  for (ZamLink* link = files_.first(); link != nullptr; link = link->next) delete ZamFromWord<FileRecord>(link->value);
  files_.clear();
}

ZamMessage* ZamMessageDatabase::findEntry(const char* key) {
  if (key == nullptr) return nullptr;
  return ZamFromWord<ZamMessage>(table_.find(ZamToWord(key)));
}

// Makes a fresh entry and drops an old one of the same key with its texts. Code that wants to add
// to an existing entry has to call findEntry first, as readStream does.
ZamMessage* ZamMessageDatabase::addEntry(const char* key) {
  if (key == nullptr) return nullptr;
  removeEntry(key);
  auto* entry = new ZamMessage(key);
  // Inserts the entry's own copy of the key, so the caller's string need not outlive the call.
  table_.insert(ZamToWord(entry->getKey()), ZamToWord(entry));
  return entry;
}

bool ZamMessageDatabase::removeEntry(const char* key) {
  ZamMessage* entry = findEntry(key);
  if (entry == nullptr) return false;
  table_.remove(ZamToWord(entry->getKey()));
  delete entry;
  return true;
}

// Takes the language's text out of each entry; entries left without a text stay in the table.
void ZamMessageDatabase::removeLanguage(ZamSymbol* language) {
  table_.mapHash([](ZamWord, ZamWord value,
                    void* symbol) { ZamFromWord<ZamMessage>(value)->removeText(static_cast<ZamSymbol*>(symbol)); },
                 language);
}

const char* ZamMessageDatabase::lookup(const char* key, ZamSymbol* language) {
  ZamMessage* entry = findEntry(key);
  return entry ? entry->getText(language) : nullptr;
}

// Checks the first line and, for newer files, the language and encoding lines, and leaves the
// stream at the first entry. The language is set after the encoding has been accepted, so it stays
// null on refusal and for files holding several languages.
bool ZamMessageDatabase::readHeader(std::istream& in, ZamDisplay* display, const char* callerName,
                                    ZamSymbol** language) {
  *language = nullptr;
  const char* caller = callerName ? callerName : "ZamMessageDatabase::read";
  // The version must be read with a point as the decimal sign whatever the user's locale. The
  // switch back comes before the tests so that no return can leave "C" in force.
  ZamSetCLocale(true);
  bool slashes = readTwoSlashes(in);
  skipBlanks(in);
  std::string word = readWord(in);
  double version = 0;
  in >> version;
  ZamSetCLocale(false);
  // The range is checked before the version becomes an integer: a damaged header may hold
  // any number.
  const bool knownVersion = version >= 0 && version * 100 < ZamGetVersion() + 1.0;
  const int version100 = knownVersion ? static_cast<int>(version * 100) : 0;
  if (!in || !slashes || word != "ZamMessageDatabase" || !knownVersion) {
    ZamError("%s%s", caller,
             ZamDisplay::translate(display, "&ZamMDreadHeader", ": Not a valid ORZO Vistra message database file"));
    return false;
  }
  ZamSkipTo(in, '\n');
  if (in.peek() == 'T') ZamSkipTo(in, '\n');
  // The header names the language of this file only; the language of
  // look-ups stays what the display set.
  if (version100 < 300 || in.peek() != '/') return true;
  auto refuse = [&]() {
    ZamError("%s%s", caller,
             ZamDisplay::translate(display, "&ZamMDreadHeader", ": Not a valid ORZO Vistra message database file"));
    return false;
  };
  slashes = readTwoSlashes(in);
  skipBlanks(in);
  word = readWord(in);
  std::string languageName = readWord(in);
  if (!in || !slashes || word != "Language:" || languageName.empty()) return refuse();
  ZamSkipTo(in, '\n');
  slashes = readTwoSlashes(in);
  skipBlanks(in);
  word = readWord(in);
  std::string encoding = readWord(in);
  if (!slashes || word != "Encoding:") return refuse();
  const ZamCharsetEntry* charset = charsetNamed(encoding);
  // Answers 1 and 2 both let the file through: the set may be equal, compatible or contained in
  // the locale's.
  if (charset == nullptr || ZamLocale::get().isCompatible(charset->number) == 0) {
    ZamError("%s%s", caller,
             ZamDisplay::translate(display, "&ZamMDreadHeaderEncoding",
                                   ": Encoding in ORZO Vistra message database file not "
                                   "compatible with current locale"));
    return false;
  }
  *language = ZamGetSymbol(languageName.c_str(), 1);
  ZamSkipTo(in, '\n');
  return true;
}

bool ZamMessageDatabase::read(std::istream& in, ZamDisplay* display, const char* callerName) {
  return readStream(in, display, callerName, nullptr);
}

// Lists each language once for the whole database and once for the file. The record is null when a
// plain stream is read.
void ZamMessageDatabase::noteLanguage(ZamSymbol* language, FileRecord* record) {
  if (!languages_.contains(ZamToWord(language))) languages_.append(ZamToWord(language));
  if (record && !record->languages.contains(ZamToWord(language))) record->languages.append(ZamToWord(language));
}

// Reads entries until the stream ends or a read fails; either way the answer is true and what was
// read stays. False means that the header was refused.
bool ZamMessageDatabase::readStream(std::istream& in, ZamDisplay* display, const char* callerName, FileRecord* record) {
  ZamSymbol* fileLanguage = nullptr;
  if (!readHeader(in, display, callerName, &fileLanguage)) return false;
  if (fileLanguage) noteLanguage(fileLanguage, record);
  for (;;) {
    std::string key = ZamReadString(in, kLongestText);
    if (!in) break;
    // Existing entries are reused, so several files can add languages to one key; for the same
    // language the later text wins.
    ZamMessage* entry = findEntry(key.c_str());
    if (entry == nullptr) entry = addEntry(key.c_str());
    if (fileLanguage) {
      std::string text = ZamReadString(in, kLongestText);
      if (!in) break;
      entry->setText(fileLanguage, text.c_str());
      continue;
    }
    // In the layout with several languages a count follows the key, then that many pairs of
    // language and text.
    long count = 0;
    ZamSkipSpaces(in);
    if (!(in >> count)) break;
    // The stream is tested along with the count, so a count larger than the file ends the loop at
    // the first failed read.
    for (long i = 0; i < count && in; ++i) {
      std::string languageName = ZamReadString(in, kLongestText);
      std::string text = ZamReadString(in, kLongestText);
      if (!in) break;
      ZamSymbol* language = ZamGetSymbol(languageName.c_str(), 1);
      noteLanguage(language, record);
      entry->setText(language, text.c_str());
    }
  }
  return true;
}

// Writes the layout that readStream expects: with a language, the two extra header lines and one
// key and text per line; without one, each key with its count and pairs.
void ZamMessageDatabase::write(std::ostream& out, ZamSymbol* language, const char* encoding) {
  out << "// ZamMessageDatabase " << ZamGetVersion() / 100 << ZamSpace() << ZamGetDateString() << '\n';
  if (language) {
    out << "// Language: " << language->getName() << '\n';
    out << "// Encoding: " << (encoding ? encoding : "") << '\n';
  }
  // mapHash passes its callback a single pointer, so the stream and the language travel together
  // in this struct.
  struct Context {
    std::ostream* out;
    ZamSymbol* language;
  } context{&out, language};
  table_.mapHash(
      [](ZamWord, ZamWord value, void* argument) {
        auto* c = static_cast<Context*>(argument);
        auto* entry = ZamFromWord<ZamMessage>(value);
        std::ostream& o = *c->out;
        if (c->language) {
          const char* text = entry->getText(c->language);
          // Entries without a text in the chosen language are left out of the file.
          if (text == nullptr) return;
          ZamWriteQuoted(o, entry->getKey()) << ZamSpace();
          ZamWriteQuoted(o, text) << '\n';
          return;
        }
        ZamWriteQuoted(o, entry->getKey()) << ZamSpace() << entry->texts().length() << '\n';
        for (ZamALink* cell = entry->texts().first(); cell; cell = cell->next) {
          ZamWriteQuoted(o, ZamFromWord<ZamSymbol>(cell->key)->getName()) << ZamSpace();
          ZamWriteQuoted(o, ZamFromWord<const char>(cell->value)) << '\n';
        }
      },
      &context);
}

// Names are compared exactly, so two spellings of one path count as two files.
ZamMessageDatabase::FileRecord* ZamMessageDatabase::findFile(const char* fileName) const {
  for (ZamLink* link = files_.first(); link != nullptr; link = link->next) {
    auto* record = ZamFromWord<FileRecord>(link->value);
    if (record->name == fileName) return record;
  }
  return nullptr;
}

// False also when the file was never asked for or the name is null.
bool ZamMessageDatabase::fileHasLanguage(const char* fileName, ZamSymbol* language) const {
  FileRecord* record = fileName ? findFile(fileName) : nullptr;
  return record && record->languages.contains(ZamToWord(language));
}

// Tries the path localised by the display first and the plain name second.
bool ZamMessageDatabase::readFile(const char* fileName, ZamDisplay* display, const char* callerName) {
  if (fileName == nullptr || *fileName == '\0') return false;
  // The record is made before the file is opened and stays when opening fails, so
  // reloadFilesLacking will try that file again.
  FileRecord* record = findFile(fileName);
  if (record == nullptr) {
    record = new FileRecord{fileName, {}};
    files_.insert(ZamToWord(record), 0);
  }
  std::unique_ptr<std::istream> in;
  if (display) {
    ZamPathName localized(fileName);
    display->localizePath(localized);
    in.reset(openNamed(localized.getString(), display));
  }
  if (!in) in.reset(openNamed(fileName, display));
  if (!in) return false;
  return readStream(*in, display, callerName, record);
}

// Reads again the known files in which the language has not been met, for instance after the
// display changes its language and localised paths lead elsewhere.
void ZamMessageDatabase::reloadFilesLacking(ZamSymbol* language, ZamDisplay* display, const char* callerName) {
  // The names are copied out first so that the walk over the list is finished before readFile
  // works on the records.
  std::vector<std::string> names;
  for (ZamLink* link = files_.first(); link != nullptr; link = link->next) {
    auto* record = ZamFromWord<FileRecord>(link->value);
    if (!record->languages.contains(ZamToWord(language))) names.push_back(record->name);
  }
  for (const std::string& name : names) readFile(name.c_str(), display, callerName);
}
