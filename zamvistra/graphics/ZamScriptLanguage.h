// Script languages register here; the program registers none, so scripts
// are kept and written back unchanged and a call to one is reported.
#pragma once

#include <vector>

class ZamGraphic;
class ZamGraphicHolder;
class ZamScriptContext;
class ZamSymbol;
class ZamValue;

class ZamScriptLanguage {
 public:
  explicit ZamScriptLanguage(ZamSymbol* name) : name_(name) {}
  ZamScriptLanguage(const ZamScriptLanguage&) = delete;
  ZamScriptLanguage& operator=(const ZamScriptLanguage&) = delete;
  virtual ~ZamScriptLanguage() = default;

  // The context used where no holder has one.
  virtual ZamScriptContext* getGlobalContext() = 0;
  virtual ZamScriptContext* createContext(ZamScriptContext* parent) = 0;
  ZamSymbol* getName() const { return name_; }
  // The extension, without its dot, of the script files that go with a
  // panel file of the same name; none when the language keeps no such files.
  virtual const char* getFileExtension() const { return nullptr; }

 private:
  ZamSymbol* name_;
};

// The registry does not own the languages; a later one of a name replaces.
void ZamRegisterScriptLanguage(ZamScriptLanguage* language);
void ZamUnregisterScriptLanguage(ZamScriptLanguage* language);
ZamScriptLanguage* ZamFindScriptLanguage(ZamSymbol* name);
// The first registered, or none.
ZamScriptLanguage* ZamDefaultScriptLanguage();
const std::vector<ZamScriptLanguage*>& ZamScriptLanguages();

// Runs a script function for an object: nothing without both; "Language
// %s not loaded" when the language is not registered; "No script context"
// when neither the holder nor the language has a context.
void ZamCallScript(ZamGraphicHolder* holder, ZamGraphic* object, ZamSymbol* function, ZamSymbol* language,
                   const ZamValue* argument);
