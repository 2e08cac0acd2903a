#pragma once
// A propagation mode name of exactly 7 characters, blank padded ("1F     ", "sol    ").
//
// A blank name is held as zero bytes and the type has no initialiser of its own: the result
// tables hold one name per frequency, probability and hour (54 KB), and a link of one hour
// uses a few of them. Made in zeroed memory (the kernel's state, or value-initialised with
// `{}` or std::make_unique), every name is blank without a byte of the tables being written,
// so their pages are not touched before the link uses them.

#include <algorithm>
#include <array>
#include <string>

namespace kernel {

struct ModeName {
  std::array<char, 7> lettres;  // the name's characters; a zero byte reads as a blank

  // Keeps the first 7 characters of name and pads with blanks.
  void set(const std::string& name) {
    const std::size_t n = std::min(name.size(), lettres.size());
    std::copy_n(name.begin(), n, lettres.begin());
    std::fill(lettres.begin() + n, lettres.end(), '\0');
  }
  void clear() { lettres.fill('\0'); }
  // The 7 characters, blank padded.
  std::string str() const {
    std::string text(lettres.size(), ' ');
    for (std::size_t i = 0; i < lettres.size(); ++i)
      if (lettres[i] != '\0') text[i] = lettres[i];
    return text;
  }
  // Writes the 7 characters, blank padded, at out; returns the end.
  char* copie(char* out) const {
    return std::transform(lettres.begin(), lettres.end(), out, [](char c) { return c == '\0' ? ' ' : c; });
  }
};

}  // namespace kernel
