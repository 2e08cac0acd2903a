#pragma once
// A source file of the build read whole, within the bound the system's readers keep to
// (kMaxWholeFileBytes): a runaway or sparse file of gigabytes is refused at once, never
// read into memory.

#include <string>

// The bytes of the file at path (as the system spells it). False with the reason when it
// cannot be opened (missing, or no regular file), cannot be read, or holds more than
// kMaxWholeFileBytes bytes.
bool readSourceFile(const std::string& path, std::string& bytes, std::string& reason);
