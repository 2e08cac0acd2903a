#pragma once
// Reading a whole file as the bytes it stores.

#include "platform/SystemPath.h"

#include <cstddef>
#include <istream>
#include <string>

// Far beyond any catalogue, settings or data file of the system: a larger file (or a device
// that never ends) is refused rather than read into memory.
constexpr std::size_t kMaxWholeFileBytes = std::size_t{64} << 20;

// The bytes of the file at path. False when the file cannot be opened or read (a
// directory in its place, a failing disk) or holds more than maxBytes bytes (errno EFBIG);
// errno tells why.
bool readWholeFile(const plat::SystemPath& path, std::string& bytes, std::size_t maxBytes = kMaxWholeFileBytes);

// The bytes of a stream already open, to its end, with the same bound and failures.
bool readWholeStream(std::istream& in, std::string& bytes, std::size_t maxBytes = kMaxWholeFileBytes);
