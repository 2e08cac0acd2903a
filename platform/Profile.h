// Profile strings: "key=value" lines under "[section]" headers in ini files.
// Sections and keys compare without regard to case, blanks around keys and
// values are trimmed, one pair of matching quotes around a value is removed,
// and an empty value counts as absent. Lines starting with ";" are comments. A UTF-8
// byte-order mark before the first line is skipped.
// A bare file name (no "/") is looked up in systemDirectory(); the file's own
// name matches without regard to case.
#pragma once

#include "platform/SystemPath.h"

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace plat {

// Lines longer than this are ignored; a file larger than kMaxProfileBytes is read no
// further (a settings file holds a few kilobytes).
constexpr std::size_t kMaxProfileLineLength = std::size_t{64} << 10;
constexpr std::size_t kMaxProfileBytes = std::size_t{64} << 20;

struct ProfileEntry {
  std::string key;
  std::string value;  // empty when the line gives none
};

// Every entry of one section in file order (duplicates kept), read in one pass.
std::vector<ProfileEntry> readProfileSection(const SystemPath& fileName, const std::string& section);
// The same from a file's bytes: a read that fails part way (the buffer throws
// std::ios_base::failure, as a file's does) gives no entry at all.
std::vector<ProfileEntry> readProfileSection(std::streambuf& in, const std::string& section);

// Where a profile file name leads, before the case-insensitive look-up.
SystemPath profilePath(const SystemPath& fileName);

// The value of a key, or nothing when the file, the section or a non-empty
// value is missing.
std::optional<std::string> readProfileString(const SystemPath& fileName, const std::string& section,
                                             const std::string& key);

// The keys of one section in file order (duplicates kept), empty when absent.
std::vector<std::string> readProfileKeys(const SystemPath& fileName, const std::string& section);

// The buffer form. With a key: the value (or the default, trailing blanks
// removed) copied and NUL-terminated; the result is its length, size - 1 when
// it was cut. Without a key (nullptr): every key of the section, each ended by
// a NUL, the list ended by a second NUL; the result is the length without the
// last NUL, size - 2 when the list was cut. A size of 0 gives 0.
std::size_t getProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                             std::size_t size, const SystemPath& fileName);

}  // namespace plat
