// What a combo box and an option menu share about the labels of their
// drop-down list: the bounded list of a panel file, and the reading and
// setting of the list by scripts, which their property tables call.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ZamInputFile;
class ZamValue;
class ZamValueInterface;

class ZamDropDownLabels {
 public:
  using Setter = std::function<void(const char* const* labels, std::uint16_t count)>;

  // count quoted labels; a count larger than any panel holds is damage:
  // warned about in the owner's name and read as none. A list that breaks
  // off keeps what was read, the rest empty.
  static std::vector<std::string> read(ZamInputFile& input, std::uint32_t count, const char* owner);
  static std::vector<const char*> pointers(const std::vector<std::string>& labels);

  // The labels as one string array.
  static void queryLabels(ZamValue& value, const std::vector<const char*>& labels);
  // The value's labels go to the setter.
  static void applyLabels(ZamValue& value, const Setter& setLabels);
  // The drop-down list as an object; a missing one leaves the value.
  static void querySubMenu(ZamValue& value, ZamValueInterface* subMenu);

 private:
  // Panels hold far fewer labels.
  static constexpr std::uint32_t kMostLabels = 4096;
};
