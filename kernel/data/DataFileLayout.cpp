/*
 * Encodes and decodes the model's data tables as little-endian 32-bit reals and writes their
 * files. Two shapes are handled: sequential records, framed by their byte length before and after,
 * and unframed data reached by byte offset. Each file writer starts with the tag, adds the encoded
 * tables and ends in finishFile, so that a late write error is reported too. Encoders and decoders
 * agree only through their loop order, which must change on both sides together.
 */
#include "kernel/data/DataFileLayout.h"

#include <cstring>
#include <fstream>

namespace kernel {
namespace layout {

namespace {

// Shifts put the lowest byte first whatever the machine's own byte order: 676 (0x2A4) gives A4 02
// 00 00.
void appendInt32(std::string& bytes, std::int32_t value) {
  std::uint32_t u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

std::int32_t int32At(std::string_view bytes, std::size_t offset) {
  std::uint32_t u = 0;
  // Without the step through unsigned char, a byte of 0x80 or more would be sign-extended where
  // char is signed and would set all the higher bits.
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return static_cast<std::int32_t>(u);
}

}  // namespace

std::string tagBytes(const std::string& tag) {
  std::string t = tag.substr(0, kTagBytes);
  t.resize(kTagBytes, ' ');
  return t;
}

bool finishFile(std::ofstream& out) {
  out.flush();
  bool good = static_cast<bool>(out);
  out.close();
  return good && !out.fail();
}

// The value is rounded to single precision, so it reads back unchanged only if a float can hold
// it.
void appendReal(std::string& bytes, double value) {
  float f = static_cast<float>(value);
  std::uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  appendInt32(bytes, static_cast<std::int32_t>(u));
}

// Both bounds are allowed values, and a count of 0 gives true. The caller must make sure that
// bytes reaches offset + 4 x count.
bool realsWithin(const std::string& bytes, std::size_t offset, std::size_t count, double lowest, double highest) {
  for (std::size_t i = 0; i < count; ++i) {
    const double v = realAt(bytes, offset + 4 * i);
    if (!(v >= lowest && v <= highest)) return false;  // a NaN fails both comparisons
  }
  return true;
}

// A 12-byte body takes 20 bytes in the file: length, data, length again.
bool writeSequentialRecord(std::ostream& out, const std::string& bytes) {
  std::string framed;
  appendInt32(framed, static_cast<std::int32_t>(bytes.size()));
  framed += bytes;
  appendInt32(framed, static_cast<std::int32_t>(bytes.size()));
  out.write(framed.data(), static_cast<std::streamsize>(framed.size()));
  return static_cast<bool>(out);
}

// On success bytes holds the data alone, the closing length word cut off. After a false return the
// stream may stand inside the record and bytes may have changed.
bool readSequentialRecord(std::istream& in, std::size_t expectedBytes, std::string& bytes) {
  const auto length = static_cast<std::int32_t>(expectedBytes);
  char word[4];
  if (!in.read(word, 4) || int32At(std::string_view(word, 4), 0) != length) return false;
  // The data and the length word after it in one read, into the caller's string: a loader
  // reading a grid row by row then makes no string per row.
  bytes.resize(expectedBytes + 4);
  if (!in.read(&bytes[0], static_cast<std::streamsize>(expectedBytes + 4))) return false;
  const bool framed = int32At(bytes, expectedBytes) == length;
  bytes.resize(expectedBytes);
  return framed;
}

bool readDirect(std::istream& in, std::uint64_t offset, std::size_t length, std::string& bytes) {
  // A former read past the end leaves the fail bit set, under which seekg would not move; clearing
  // it lets one stream serve many look-ups.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  if (!in) return false;
  bytes.assign(length, '\0');
  return length == 0 || static_cast<bool>(in.read(&bytes[0], static_cast<std::streamsize>(length)));
}

std::string encodeGeomCorRow(const grilleGeomCor& grid, int row) {
  std::string bytes;
  for (int c = 0; c < kGeomCorColumns; ++c) {
    appendReal(bytes, grid.point[row][c].latitude_deg);
    appendReal(bytes, grid.point[row][c].longitude_deg);
  }
  return bytes;
}

void decodeGeomCorRow(const std::string& bytes, grilleGeomCor& grid, int row) {
  for (int c = 0; c < kGeomCorColumns; ++c) {
    grid.point[row][c].latitude_deg = static_cast<float>(realAt(bytes, 8 * c));  // exact: a stored real
    grid.point[row][c].longitude_deg = static_cast<float>(realAt(bytes, 8 * c + 4));
  }
}

std::string encodeTerre(const grilleTerre& terre) {
  std::string bytes;
  for (int k = 0; k < kTerreLatitudeTerms; ++k) {
    for (int m = 0; m < kTerreLongitudeTerms; ++m) {
      appendReal(bytes, terre.sinus[k][m]);
      appendReal(bytes, terre.cosinus[k][m]);
    }
  }
  return bytes;
}

void decodeTerre(const std::string& bytes, grilleTerre& terre) {
  std::size_t offset = 0;
  for (int k = 0; k < kTerreLatitudeTerms; ++k) {
    for (int m = 0; m < kTerreLongitudeTerms; ++m) {
      terre.sinus[k][m] = realAt(bytes, offset);
      terre.cosinus[k][m] = realAt(bytes, offset + 4);
      offset += 8;
    }
  }
}

std::string encodeRs(const tableRS& table) {
  std::string bytes;
  for (int c = 0; c < kRsDipClasses; ++c)
    for (int h = 0; h < kRsHours; ++h)
      for (int v = 0; v < kRsValues; ++v) appendReal(bytes, table.valeur[c][h][v]);
  return bytes;
}

void decodeRs(const std::string& bytes, tableRS& table) {
  std::size_t offset = 0;
  for (int c = 0; c < kRsDipClasses; ++c)
    for (int h = 0; h < kRsHours; ++h)
      for (int v = 0; v < kRsValues; ++v, offset += 4) table.valeur[c][h][v] = realAt(bytes, offset);
}

// With k = 3 the values are the coefficients of a parabola in ir5, highest power first. With k = 2
// they are the values at ir5 = 10 and 180, joined by a straight line that also runs on beyond
// them: ir5 = 95 gives (85 a + 85 b) / 170, the mean. Any other k takes the first value as it is.
double uskValueForIr5(const double* values, int k, int ir5) {
  double r = ir5;
  if (k == 3) return values[0] * r * r + values[1] * r + values[2];
  if (k == 2) return ((180.0 - r) * values[0] + (r - 10.0) * values[1]) / 170.0;
  return values[0];
}

void decodeUskBlock(const std::string& bytes, const UskDimensions& dims, int ir5, carteUsk& map) {
  map.nA = dims.nA;
  map.nB = dims.nB;
  std::size_t offset = 0;
  for (int c = 0; c < kUskLeading; ++c) map.entete[c] = 0.0;
  // All nC leading reals are stepped over so that offset reaches the map, but only the first
  // kUskLeading are kept; those the file lacks stay 0.
  for (int c = 0; c < dims.nC; ++c, offset += 4) {
    double v = realAt(bytes, offset);
    if (c < kUskLeading) map.entete[c] = v;
  }
  for (int i = 0; i < dims.nA; ++i) {
    for (int j = 0; j < dims.nB; ++j) {
      double values[3] = {0, 0, 0};
      // values has three places, so dims.k must be at most 3.
      for (int v = 0; v < dims.k; ++v, offset += 4) values[v] = realAt(bytes, offset);
      map.valeur[i][j] = uskValueForIr5(values, dims.k, ir5);
    }
  }
}

bool writeGeomCorFile(const std::string& path, const grilleGeomCor& grid, const std::string& tag) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The tag is a framed record of its own here, which a reader has to pass before the first row.
  if (!out || !writeSequentialRecord(out, tagBytes(tag))) return false;
  for (int r = 0; r < kGeomCorRows; ++r)
    if (!writeSequentialRecord(out, encodeGeomCorRow(grid, r))) return false;
  return finishFile(out);
}

bool writeTerreFile(const std::string& path, const grilleTerre& terre, const std::string& tag) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out || !writeSequentialRecord(out, tagBytes(tag))) return false;
  if (!writeSequentialRecord(out, encodeTerre(terre))) return false;
  return finishFile(out);
}

bool writeRsFile(const std::string& path, const std::array<tableRS, kMonths>& months, const std::string& tag) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const tableRS& month : months) {
    // No framing: the tag is repeated in each month's record, and the equal lengths let a month be
    // found by its offset.
    std::string record = tagBytes(tag) + encodeRs(month);
    out.write(record.data(), static_cast<std::streamsize>(record.size()));
  }
  return finishFile(out);
}

bool writeUskFile(const std::string& path, const UskDimensions& dims,
                  const std::vector<std::vector<double>>& monthBlocks, const std::string& tag) {
  // Counts and sizes are checked before the file is opened, so a mismatch returns false without
  // truncating it. The tag stands once, at the head: month m, counted from 0, starts at kTagBytes
  // + m x 4 x blockSize().
  if (monthBlocks.size() != static_cast<std::size_t>(kMonths)) return false;
  std::string bytes = tagBytes(tag);
  for (const std::vector<double>& block : monthBlocks) {
    if (block.size() != static_cast<std::size_t>(dims.blockSize())) return false;
    for (double v : block) appendReal(bytes, v);
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return finishFile(out);
}

}  // namespace layout
}  // namespace kernel
