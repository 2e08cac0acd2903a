#pragma once
// A propagation mode name of exactly 7 characters, blank padded ("1F     ", "sol    ").

#include <array>
#include <string>

namespace kernel {

struct ModeName {
  std::array<char, 8> text{{' ', ' ', ' ', ' ', ' ', ' ', ' ', '\0'}};  // 7 characters + NUL

  // Keeps the first 7 characters of name and pads with blanks.
  void set(const std::string& name) {
    for (int i = 0; i < 7; ++i) text[i] = i < static_cast<int>(name.size()) ? name[i] : ' ';
    text[7] = '\0';
  }
  void clear() {
    text.fill(' ');
    text[7] = '\0';
  }
  std::string str() const { return std::string(text.data(), 7); }
};

}  // namespace kernel
