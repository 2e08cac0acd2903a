// A script a holder keeps for one language: the name of a file holding it,
// or its lines kept inline in the panel file. Only saved scripts are
// written back.
#pragma once

#include <string>
#include <vector>

class ZamOutputFile;
class ZamScriptContext;

class ZamScript {
 public:
  enum Kind { kFile = 1, kInline = 2 };

  // A script kept in a file: it is not written back, the file being the
  // script's home.
  ZamScript(ZamScriptContext* context, const char* fileName, const char* name);
  // An inline script made of its lines; saved.
  ZamScript(ZamScriptContext* context, const char* name, std::vector<std::string> lines, const char* source);
  ZamScript(const ZamScript&) = delete;
  ZamScript& operator=(const ZamScript&) = delete;
  virtual ~ZamScript() = default;

  virtual int afterRead() { return 0; }
  // "File" with source and name, or "Inline", the name, the lines and
  // "ScriptEnd"; nothing for a file script.
  virtual void write(ZamOutputFile& output) const;

  ZamScriptContext* getContext() const { return context_; }
  Kind getKind() const { return kind_; }
  const std::vector<std::string>& getLines() const { return lines_; }
  const std::string& getName() const { return name_; }
  const std::string& getSource() const { return source_; }
  bool isSaved() const { return saved_; }

 private:
  ZamScriptContext* context_;
  Kind kind_;
  std::vector<std::string> lines_;
  std::string name_;
  std::string source_;
  bool saved_;
};
