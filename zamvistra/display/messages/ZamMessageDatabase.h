// The message database: texts of the toolkit's message keys ("&Zam...") in
// every language read from message database files.
#pragma once

#include "zamvistra/display/internal/ZamStringHashTable.h"
#include "zamvistra/display/support/ZamAList.h"
#include "zamvistra/display/support/ZamList.h"

#include <iosfwd>

class ZamDisplay;
class ZamSymbol;

// One key and its texts by language (language symbol -> owned text).
class ZamMessage {
 public:
  explicit ZamMessage(const char* key);
  ~ZamMessage();
  ZamMessage(const ZamMessage&) = delete;
  ZamMessage& operator=(const ZamMessage&) = delete;

  const char* getKey() const { return key_; }
  // The text in that language, or none.
  const char* getText(ZamSymbol* language) const;
  // Replaces (and frees) the text of that language, else puts the pair first.
  // With copy clear the text (made with new[]) is taken over.
  void setText(ZamSymbol* language, const char* text, bool copy = true);
  // True when a text of that language was removed.
  bool removeText(ZamSymbol* language);
  const ZamAList& texts() const { return texts_; }

 private:
  char* key_;
  ZamAList texts_;
};

class ZamMessageDatabase {
 public:
  ZamMessageDatabase();
  virtual ~ZamMessageDatabase();
  ZamMessageDatabase(const ZamMessageDatabase&) = delete;
  ZamMessageDatabase& operator=(const ZamMessageDatabase&) = delete;

  // Destroys every entry, the language list and the file records.
  virtual void clear();
  // Reads a header and its entries; false (with an error naming the caller,
  // or "ZamMessageDatabase::read") when the header is refused. Entries read
  // before a failure stay.
  virtual bool read(std::istream& in, ZamDisplay* display, const char* callerName);
  // Writes the header and every entry; with a language only the entries that
  // have a text in it, in the one-language form.
  virtual void write(std::ostream& out, ZamSymbol* language, const char* encoding);
  // An existing entry of the key is removed first.
  virtual ZamMessage* addEntry(const char* key);
  virtual bool removeEntry(const char* key);
  virtual void removeLanguage(ZamSymbol* language);

  ZamMessage* findEntry(const char* key);
  // The text of the key in that language, or none.
  const char* lookup(const char* key, ZamSymbol* language);

  // Reads the named file (its localised form first when a display is given)
  // and remembers the languages it provided.
  bool readFile(const char* fileName, ZamDisplay* display, const char* callerName);
  // True when the file record of that name holds the language.
  bool fileHasLanguage(const char* fileName, ZamSymbol* language) const;
  // Reads again every file that did not provide the language.
  void reloadFilesLacking(ZamSymbol* language, ZamDisplay* display, const char* callerName);

  const ZamList& languages() const { return languages_; }
  int entryCount() { return static_cast<int>(table_.entryCount()); }

 private:
  struct FileRecord;
  FileRecord* findFile(const char* fileName) const;
  bool readStream(std::istream& in, ZamDisplay* display, const char* callerName, FileRecord* record);
  bool readHeader(std::istream& in, ZamDisplay* display, const char* callerName, ZamSymbol** language);
  void noteLanguage(ZamSymbol* language, FileRecord* record);

  ZamStringHashTable table_;
  ZamList languages_;
  ZamList files_;
};
