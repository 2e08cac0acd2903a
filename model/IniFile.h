#pragma once
// A settings file of "[section]" lines and "key=value" lines. The whole file is read
// when the object is made; lookups search that copy. Sections and keys are compared
// whole and exactly ("noyauPath=" is not the key "noyau"); lines may end with CR LF, LF
// or a lone CR. A UTF-8 byte-order mark before the first line is skipped.

#include "platform/SystemPath.h"

#include <optional>
#include <string>
#include <vector>

class IniFile {
 public:
  explicit IniFile(const plat::SystemPath& fileName);

  // 1 when the file could be read when the object was made.
  int loaded() const { return loaded_ ? 1 : 0; }

  // The text after the first "=" of the key's first line in the section, blanks kept;
  // none when the file is not loaded or the section or key is absent. Lines longer than
  // kMaxLineLength are ignored.
  std::optional<std::string> getValue(const char* section, const char* key) const;

  // Rewrites the file with the key set to value: every other line is kept as it stands,
  // the key's first line in the section is replaced, a missing key is added at the end of
  // its section, a missing section is appended. Nothing happens when the file is not
  // loaded or when the value would not read back as written (a line end in any part, an
  // empty key, a key holding "=" or starting with "[", a line longer than
  // kMaxLineLength). The file is replaced only once fully written, its byte-order mark
  // kept.
  // Returns true when the file was rewritten.
  bool setValue(const char* value, const char* section, const char* key);

  static constexpr size_t kMaxLineLength = 1024;

 private:
  plat::SystemPath path_;
  std::vector<std::string> lines_;  // without their line ends
  bool loaded_ = false;
};
