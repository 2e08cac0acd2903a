// The display's message database and its language.
#include "zamvistra/display/ZamDisplay.h"

#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/messages/ZamMessageDatabase.h"
#include "zamvistra/display/values/ZamSymbol.h"

#include <algorithm>
#include <string>

namespace {

// A language named in words, as the program names its own ("french"), stands for the
// language and territory that the message files are written in.
struct NamedLanguage {
  const char* name;
  const char* languageTerritory;
};
const NamedLanguage kNamedLanguages[] = {{"english", "en_US"}, {"french", "fr_FR"}};

// Look-ups use the language without its encoding: "fr_FR" of "fr_FR.ISO-8859-1".
ZamSymbol* lookupLanguageOf(const char* language) {
  std::string text = language;
  // Without a dot, find gives npos and substr keeps the whole text, so "french" reaches the table
  // intact while "fr_FR.ISO-8859-1" is cut to "fr_FR".
  text = text.substr(0, text.find('.'));
  for (const NamedLanguage& named : kNamedLanguages)
    if (ZamEqualIgnoringCase(text.c_str(), named.name)) text = named.languageTerritory;
  return ZamGetSymbol(text.c_str(), 1);
}

}  // namespace

// Two forms of the language are kept: currentLanguage_ holds the full text, encoding included, and
// the locale's database language holds the short form used for look-ups. An empty setting counts
// as unset, and the locale's name takes its place.
void ZamDisplay::initDatabase() {
  const char* chosen = getEnvOrResource("ZAMLANG", "lang", nullptr);
  std::string language = chosen ? chosen : "";
  if (language.empty()) {
    const char* localeName = ZamLocale::get().getNormalizedName();
    language = localeName ? localeName : "en_US.US-ASCII";
  }
  ZamLocale::get().setDatabaseLanguage(lookupLanguageOf(language.c_str()));
  currentLanguage_ = ZamGetSymbol(language.c_str(), 1);
  delete database_;
  database_ = new ZamMessageDatabase;
  std::string file = getEnvOrPathResource("ZAMDB", "messageDB", "zamvistra/vistra.dbm");
  database_->readFile(file.c_str(), this, "ZamDisplay::initDatabase");
}

const char* ZamDisplay::getMessage(const char* key) {
  if (key == nullptr || *key == '\0') return key;
  static int verbose = -1;
  // Read on the first call that gets this far and kept for the rest of the run, so a later change
  // of the resource has no effect.
  if (verbose < 0) verbose = ZamEqualIgnoringCase(getResource("verboseGetMessage", "false"), "true");
  auto* language = static_cast<ZamSymbol*>(const_cast<void*>(ZamLocale::get().getDatabaseLanguage()));
  if (database_ != nullptr && language != nullptr) {
    if (const char* text = database_->lookup(key, language)) return text;
  }
  if (verbose)
    ZamPrint("ZamDisplay::getMessage. No translation in '%s' for '%s'", language ? language->getName() : "", key);
  // The fallback is the caller's own pointer, so the result lives no longer than the key that was
  // passed in.
  return key;
}

void ZamDisplay::setCurrentLanguage(ZamSymbol* language) {
  currentLanguage_ = language;
  ZamSymbol* lookup = language ? lookupLanguageOf(language->getName()) : nullptr;
  ZamLocale::get().setDatabaseLanguage(lookup);
  if (database_ != nullptr && lookup != nullptr)
    database_->reloadFilesLacking(lookup, this, "ZamDisplay::setCurrentLanguage");
  // The callbacks run from a copy, because one of them may add or remove callbacks and so
  // invalidate iterators into the member list. One removed during the round is still called in
  // that round.
  std::vector<LanguageCallback> callbacks = languageCallbacks_;
  for (const LanguageCallback& callback : callbacks) callback.function(this, callback.argument);
}

void ZamDisplay::addLanguageCallback(ZamLanguageCallback callback, void* argument) {
  if (callback != nullptr) languageCallbacks_.push_back({callback, argument});
}

void ZamDisplay::removeLanguageCallback(ZamLanguageCallback callback, void* argument) {
  // Function and argument must both match, and only the first match goes. A pair that was added
  // twice needs two removals.
  auto found = std::find_if(languageCallbacks_.begin(), languageCallbacks_.end(), [&](const LanguageCallback& c) {
    return c.function == callback && c.argument == argument;
  });
  if (found != languageCallbacks_.end()) languageCallbacks_.erase(found);
}
