// The scripts of one holder in one language. A language's own contexts
// run them; this base keeps them so that a panel file is written back as
// it was read.
#pragma once

#include <memory>
#include <vector>

class ZamGraphic;
class ZamInputFile;
class ZamOutputFile;
class ZamScript;
class ZamScriptLanguage;
class ZamSymbol;
class ZamValue;
class ZamValueInterface;

class ZamScriptContext {
 public:
  // Joins the parent's children when a parent is given.
  ZamScriptContext(ZamSymbol* languageName, ZamScriptContext* parent);
  ZamScriptContext(const ZamScriptContext&) = delete;
  ZamScriptContext& operator=(const ZamScriptContext&) = delete;
  // Leaves its parent and deletes its scripts; its children lose their parent.
  virtual ~ZamScriptContext();

  // Locks or unlocks the object; 0.
  virtual int bindObject(ZamValueInterface* object, const char* name);
  virtual int unbindObject(ZamValueInterface* object);
  virtual int callFunction(ZamSymbol*, ZamGraphic*, const ZamValue*) { return 0; }
  virtual int evaluate(const char*) { return 0; }
  // One script after the "Script" keyword and language: "File" with a file
  // name and a name, or "Inline" with a name, lines and "ScriptEnd". The
  // script made (owned here), or none.
  virtual ZamScript* read(ZamInputFile& input, const char* sourceName, bool load);
  // "Script", the language and the script, for each saved script.
  virtual void write(ZamOutputFile& output);
  virtual int loadScript(ZamScript*) { return 1; }
  // 0 at the first script that does not load.
  virtual int loadAll();
  virtual void setParent(ZamScriptContext* parent) { parent_ = parent; }

  // Takes the script; 0 for none.
  int addScript(ZamScript* script, bool load);
  int removeScript(std::size_t index);
  std::size_t getScriptCount() const { return scripts_.size(); }
  ZamScript* getScript(std::size_t index) const;
  ZamScriptContext* getParent() const { return parent_; }
  ZamScriptLanguage* getLanguage() const { return language_; }
  ZamSymbol* getLanguageName() const { return languageName_; }

 private:
  ZamScript* readInline(ZamInputFile& input, const char* sourceName);

  std::vector<std::unique_ptr<ZamScript>> scripts_;
  ZamScriptContext* parent_ = nullptr;
  std::vector<ZamScriptContext*> children_;
  ZamScriptLanguage* language_;
  ZamSymbol* languageName_;
};
