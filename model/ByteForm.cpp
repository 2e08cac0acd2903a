/*
 * Converts data to and from the stored byte form around whole-file reading and safe saving.
 */
#include "model/ByteForm.h"

#include "model/WholeFile.h"
#include "platform/SafeSave.h"

std::string encodeByteForm(const std::string& data) {
  std::string bytes;
  bytes.reserve(data.size() + data.size() / 16);
  for (char c : data) {
    if (c == '\n') {
      bytes += '\r';
    }
    bytes += c;
  }
  return bytes;
}

std::string decodeByteForm(const std::string& bytes) {
  std::string data;
  data.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Only the 0x0D directly before 0x0A is dropped, so data 0x0D 0x0A, stored as 0x0D 0x0D 0x0A,
    // comes back intact. The bound keeps a 0x0D that ends the file.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      continue;
    }
    data += bytes[i];
  }
  return data;
}

bool readByteFormFile(const plat::SystemPath& path, std::string& data) {
  std::string bytes;
  if (!readWholeFile(path, bytes)) {
    return false;
  }
  data = decodeByteForm(bytes);
  return true;
}

plat::SaveResult saveByteFormFile(const plat::SystemPath& path, const std::string& data) {
  return plat::saveFileSafely(path, encodeByteForm(data));
}
