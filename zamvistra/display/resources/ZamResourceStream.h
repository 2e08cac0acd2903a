// Resource data blocks embedded in the program, read as input streams.
// A block of type "ORZOVistraDataBlock" starts with its length as two
// little-endian 16-bit halves (high, then low); a block of type
// "ORZOVistraResource" is a text ended by its first NUL.
#pragma once

#include <sstream>
#include <string>

class ZamDisplay;

// An input stream over the bytes of one resource data block.
class ZamResourceStream : public std::istringstream {
 public:
  explicit ZamResourceStream(const std::string& bytes) : std::istringstream(bytes, std::ios::in | std::ios::binary) {}
};

// The resource name of a file name: "." -> "_1_", "/" -> "_2_", "\" -> "_3_",
// "-" -> "_4_", "~" -> "_5_", "%" -> "_6_", "," -> "_7_", "$" -> "_8_",
// "&" -> "_9_", "^" -> "_10_". The simple form turns ".", "/" and "\" into "_".
std::string ZamMangleResourceName(const std::string& name);
std::string ZamSimplyMangleResourceName(const std::string& name);

// True when a resource data block of that name exists and can be read.
bool ZamHasWindowsResource(const char* name);

// Finds the block of that name and gives a stream over it (none when there is
// no such block); the result is the block, or none. A block that cannot be
// read is reported through ZamError with the caller's name.
const void* ZamGetWindowsResourceData(const char* name, ZamResourceStream** stream, const char* callerName,
                                      ZamDisplay* display);
