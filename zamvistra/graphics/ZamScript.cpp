/*
 * Keeps one script of a panel file, either a reference to a script file or the lines of an inline
 * script, and writes it in the form that ZamScriptContext::read takes back after the language
 * name.
 */
#include "zamvistra/graphics/internal/ZamScript.h"

#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <ostream>
#include <utility>

ZamScript::ZamScript(ZamScriptContext* context, const char* fileName, const char* name)
    : context_(context), kind_(kFile), name_(name ? name : ""), source_(fileName ? fileName : ""), saved_(false) {}

ZamScript::ZamScript(ZamScriptContext* context, const char* name, std::vector<std::string> lines, const char* source)
    : context_(context),
      kind_(kInline),
      lines_(std::move(lines)),
      name_(name ? name : ""),
      source_(source ? source : ""),
      saved_(true) {}

void ZamScript::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  if (kind_ == kFile) {
    out << "File ";
    output.writeQuoted(source_.c_str());
    out << ' ';
    output.writeQuoted(name_.c_str());
    return;
  }
  out << "Inline ";
  output.writeQuoted(name_.c_str());
  out << '\n';
  for (const std::string& line : lines_) out << line << '\n';
  // No newline follows, since ZamScriptContext::write ends the record for both kinds.
  out << "ScriptEnd";
}
