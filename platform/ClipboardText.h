// What a paste finds on the clipboard.
#pragma once

#include <optional>
#include <string>

namespace plat {

struct ClipboardText {
  // The text, in the program's form; none when the clipboard gives none.
  std::optional<std::string> text;
  // With no text: there was one, longer than a clipboard text may be. A paste says it took
  // nothing, as it does for a text longer than its field takes, where for no text at all it
  // keeps quiet.
  bool tooLong = false;
};

}  // namespace plat
