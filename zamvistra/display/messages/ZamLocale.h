// The program's one locale object: the locale name, its language and
// territory, and the character set of its code page.
#pragma once

#include "platform/Locale.h"

#include <string>

// One record of the character-set table. The two lists end with -1.
struct ZamCharsetEntry {
  int number;
  const char* name;
  int compatible[4];  // sets compatible with this one
  int contains[4];    // sets this one contains
};

// The record of a character-set number, or none.
const ZamCharsetEntry* ZamGetCharsetEntry(int number);

class ZamLocale {
 public:
  // The locale object, made at the first call with the name "C".
  static ZamLocale& get();

  // Stores the name, sets the run-time library's locale of the category when
  // asked, and recomputes the character set and the normalised name; 1 only
  // when both succeed. None changes nothing and answers 1.
  int setLocale(const char* name, bool setRuntime = false, plat::LocaleCategory category = plat::LocaleCategory::All);
  // The normalised name (language_territory.charset) of a locale name, kept
  // by the locale; none when the language part is not in the alias table.
  const char* normalize(const char* name);
  // The character-set number of a code-page text.
  static int getCharset(const char* codePage);
  // 1 when the number is the locale's set or compatible with it; 2 when the
  // locale's set contains it; else 0.
  int isCompatible(int number) const;

  void setDatabaseLanguage(const void* language) { databaseLanguage_ = language; }
  void setDatabaseEncoding(const void* encoding) { databaseEncoding_ = encoding; }
  const void* getDatabaseLanguage() const { return databaseLanguage_; }
  const void* getDatabaseEncoding() const { return databaseEncoding_; }

  bool isSet() const { return set_; }
  const char* getName() const { return name_.c_str(); }
  const char* getNormalizedName() const { return normalized_.empty() ? nullptr : normalized_.c_str(); }
  const char* getCodePage() const { return codePage_.c_str(); }
  // Language and territory letters, for example "deDE".
  const char* getLanguageLetters() const { return letters_; }
  int getCharsetNumber() const { return charset_; }

 private:
  ZamLocale();
  void computeCharset();

  bool set_ = false;
  std::string name_ = "C";
  const void* databaseLanguage_ = nullptr;
  const void* databaseEncoding_ = nullptr;
  std::string codePage_;
  std::string normalized_;
  char letters_[5] = {};
  int charset_ = 0;
};

// Brackets the reading and writing of numbers in text files: with true the
// run-time library's locale is remembered and switched to "C"; with false it
// is switched back. A second switch on while on is ignored.
void ZamSetCLocale(bool on);
