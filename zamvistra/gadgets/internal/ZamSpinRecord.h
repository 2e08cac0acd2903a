// What a spin box keeps for one field it steps: a number field's step and
// last value, or a text field's labels and the one shown, whether stepping
// wraps at the ends, and which arrows can step from here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZamGraphic;

struct ZamSpinRecord {
  ZamGraphic* field = nullptr;
  bool numeric = false;
  std::vector<std::string> labels;
  std::uint16_t currentLabel = 0;
  bool wrap = false;
  double increment = 1;
  double value = 0;
  bool canIncrement = false;
  bool canDecrement = false;
};
