// A path as the system spells it: the bytes that open, stat and exec are given.
//
// The program's own paths are texts of its 8-bit character set (a settings value, a
// name typed in a field, a catalogue's file name): such a text names the file whose
// system name is the text's UTF-8 form, which every text has exactly: fromText makes it.
// A path the system gives (the program's own file, HOME and the XDG directories, the
// current directory, a command's arguments, a directory's entries) is kept as its bytes
// (fromBytes), whether or not the character set can spell it, so that it leads back to
// the same file and never to a look-alike.
// Going back to a text is explicit: text() is exact or nothing, shown() is for
// messages and lists only. No string becomes a path without one of the named ways in
// below, so that the system's bytes are never read as a text again by accident.
#pragma once

#include <optional>
#include <string>

namespace plat {

class SystemPath {
 public:
  SystemPath() = default;
  // The system's name of a program text: its UTF-8 form.
  static SystemPath fromText(const std::string& text);
  // A path given by the system, kept byte for byte.
  static SystemPath fromBytes(std::string bytes);
  // A path as a file of the program stores it (a path value of a settings file): bytes
  // that are UTF-8 are the system's own name, as a Linux editor or the build writes it,
  // and are kept as they stand, whatever characters they spell; any other bytes are the
  // Windows-1252 text of an older file, which names its UTF-8 form. Pure ASCII is both.
  static SystemPath fromStored(std::string value);

  const std::string& bytes() const { return bytes_; }
  bool empty() const { return bytes_.empty(); }

  // The program text that names this path; nothing when a byte is no UTF-8 or a
  // character has no form in the program's character set.
  std::optional<std::string> text() const;
  // The path for the user's eyes: its text, with kStandIn for each character the
  // program cannot show (and for each byte that starts no UTF-8 character). It names
  // the path in messages and lists; it never leads to a file.
  std::string shown() const;
  // What the user sees in place of a character the program cannot show.
  static constexpr char kStandIn = '?';

  // The path with name after it, one "/" between (none added when this path is empty
  // or ends with "/").
  SystemPath joined(const SystemPath& name) const;
  // The part before the last "/" ("/" for an entry of the root), empty when none; and
  // the part after it.
  SystemPath directory() const;
  SystemPath fileName() const;

  friend bool operator==(const SystemPath& a, const SystemPath& b) { return a.bytes_ == b.bytes_; }
  friend bool operator!=(const SystemPath& a, const SystemPath& b) { return a.bytes_ != b.bytes_; }
  friend bool operator<(const SystemPath& a, const SystemPath& b) { return a.bytes_ < b.bytes_; }

 private:
  std::string bytes_;
};

}  // namespace plat
