/*
 * Finds a named resource block in the program, cuts out its payload and hands that out as a
 * stream. findBlock picks the entry and notes which of the two layouts it has, and payloadOf then
 * reads it by that layout. The test function and the reading function both go through these two
 * steps, so a name the first accepts is one the second can read.
 */
#include "zamvistra/display/resources/ZamResourceStream.h"

#include "platform/Resources.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/internal/ZamFillMessage.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <cstring>

namespace {

const char* const kDataBlockType = "ORZOVistraDataBlock";
const char* const kResourceType = "ORZOVistraResource";

// hasLength is true for a block that starts with length words and false for one ended by a NUL.
struct FoundBlock {
  const plat::ResourceEntry* entry = nullptr;
  bool hasLength = false;
};

// The four look-ups, in order: plain and mangled names under both types.
FoundBlock findBlock(const std::string& name) {
  // The first hit wins: if its payload later proves unreadable, the remaining look-ups are not
  // tried. The full mangling goes with the data block type, the simple one with the text type.
  if (auto* entry = plat::findResource(name, kDataBlockType)) return {entry, true};
  if (auto* entry = plat::findResource(name, kResourceType)) return {entry, false};
  if (auto* entry = plat::findResource(ZamMangleResourceName(name), kDataBlockType)) return {entry, true};
  if (auto* entry = plat::findResource(ZamSimplyMangleResourceName(name), kResourceType)) return {entry, false};
  return {};
}

// The payload of a block, or false when its length words do not fit it.
bool payloadOf(const FoundBlock& block, std::string& bytes) {
  const unsigned char* data = block.entry->data;
  std::size_t size = block.entry->size;
  if (!block.hasLength) {
    // A text without a NUL is taken whole, and an empty block gives an empty payload without a
    // search.
    const void* end = size ? std::memchr(data, 0, size) : nullptr;
    std::size_t length = end ? static_cast<std::size_t>(static_cast<const unsigned char*>(end) - data) : size;
    bytes.assign(reinterpret_cast<const char*>(data), length);
    return true;
  }
  if (size < 4) return false;
  // Each half has its low byte first, but the high half comes first: bytes 01 00 02 00 give 1 *
  // 65536 + 2 = 65538.
  std::size_t high = data[0] | (data[1] << 8);
  std::size_t low = data[2] | (data[3] << 8);
  std::size_t length = high * 65536 + low;
  // Bytes after the payload are allowed. The check for 4 bytes above keeps this subtraction from
  // wrapping round.
  if (length > size - 4) return false;
  bytes.assign(reinterpret_cast<const char*>(data + 4), length);
  return true;
}

}  // namespace

// "a.b-c" becomes "a_1_b_4_c". Underscores pass unchanged, so the original name cannot be
// recovered for certain.
std::string ZamMangleResourceName(const std::string& name) {
  std::string mangled;
  for (char c : name) {
    switch (c) {
      case '.':
        mangled += "_1_";
        break;
      case '/':
        mangled += "_2_";
        break;
      case '\\':
        mangled += "_3_";
        break;
      case '-':
        mangled += "_4_";
        break;
      case '~':
        mangled += "_5_";
        break;
      case '%':
        mangled += "_6_";
        break;
      case ',':
        mangled += "_7_";
        break;
      case '$':
        mangled += "_8_";
        break;
      case '&':
        mangled += "_9_";
        break;
      case '^':
        mangled += "_10_";
        break;
      default:
        mangled += c;
    }
  }
  return mangled;
}

// The length stays the same, but different names can meet: "a.b" and "a/b" both give "a_b".
std::string ZamSimplyMangleResourceName(const std::string& name) {
  std::string mangled = name;
  for (char& c : mangled)
    if (c == '.' || c == '/' || c == '\\') c = '_';
  return mangled;
}

bool ZamHasWindowsResource(const char* name) {
  if (name == nullptr) return false;
  FoundBlock block = findBlock(name);
  std::string bytes;
  return block.entry != nullptr && payloadOf(block, bytes);
}

const void* ZamGetWindowsResourceData(const char* name, ZamResourceStream** stream, const char* callerName,
                                      ZamDisplay* display) {
  // Cleared first, so that every failing return leaves the caller with no stream.
  if (stream != nullptr) *stream = nullptr;
  if (name == nullptr) return nullptr;
  FoundBlock block = findBlock(name);
  if (block.entry == nullptr) return nullptr;
  std::string bytes;
  if (!payloadOf(block, bytes)) {
    const char* format = ZamDisplay::translate(display, "&ZamCannotGetDataBlock", "%s: couldn't read data block %s.");
    ZamError("%s", ZamFillMessage(format, {callerName ? callerName : "", name}).c_str());
    return nullptr;
  }
  // The stream holds its own copy of the payload, and the caller must delete it.
  if (stream != nullptr) *stream = new ZamResourceStream(bytes);
  // This is the raw start of the block, so for a data block it points at the four length bytes,
  // not at the payload the stream gives.
  return block.entry->data;
}
