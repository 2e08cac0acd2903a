#pragma once
// Reading a whole file as the bytes it stores.

#include <string>

// The bytes of the file at path. False when the file cannot be opened or read (a
// directory in its place, a failing disk); errno tells why.
bool readWholeFile(const std::string& path, std::string& bytes);
