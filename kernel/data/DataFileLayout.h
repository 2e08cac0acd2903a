#pragma once
// The binary layouts of the kernel's data files, read by the kernel's loaders and written by
// the data converter and by test fixtures. Keeping both directions here keeps them in step.
//
// Common to every file: it begins with the 4-byte system tag "w32 "; numbers are 32-bit
// little-endian IEEE reals.
//
// Record framing of the two sequential files ("cGeomCor.bin", "Terre.bin"): every record is
// stored as a 4-byte little-endian signed length n, the n data bytes, then the same length
// again (the usual framing of unformatted sequential files). The first record holds the tag
// alone (n = 4). A reader checks both length words against the length it expects, so a
// corrupt length can never make it read more than the record it asked for.
//
// Direct-access files have no framing: record r (from 1) of length L starts at byte (r-1) x L.
//  - "rs.bin": L = 3844; record m = month m: the tag, then 960 reals in class-major order:
//    for each modified-dip class c (1..10), for each local hour row h (1..24), the 4 values
//    (ratio p >= 50 % at IR5 0, at IR5 200, ratio p < 50 % at IR5 0, at IR5 200), that is
//    value index ((c-1) x 24 + (h-1)) x 4 + v.
//  - ".tsi" maps: L = 4; record 1 the tag; the block of month m starts at record (m-1) x S + 2
//    with S = nA x nB x k + nC: nC leading values, then for i = 1..nA, j = 1..nB the k values
//    of element (i, j).

#include "kernel/data/cartesUsk.h"
#include "kernel/data/grilleGeomCor.h"
#include "kernel/data/grilleTerre.h"
#include "kernel/data/tableRS.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

constexpr const char* kSystemTag = "w32 ";  // tag at the head of every data file
constexpr int kTagBytes = 4;
constexpr int kRsRecordBytes = 3844;  // "rs.bin" record: tag + 960 reals
constexpr int kRsValuesPerRecord = 960;
constexpr int kMonths = 12;

// Dimensions of one kind of ".tsi" map file.
struct UskDimensions {
  int nA;  // rows (geographic functions)
  int nB;  // columns (time-series coefficients)
  int nC;  // leading values
  int k;   // values per element: 3 quadratic in IR5, 2 linear between IR5 10 and 180, 1 constant
  int blockSize() const { return nA * nB * k + nC; }  // values per month
};

constexpr UskDimensions kUskFoF2{76, 13, 10, 3};
constexpr UskDimensions kUskM3{49, 9, 10, 3};
constexpr UskDimensions kUskHpF{55, 9, 10, 2};
constexpr UskDimensions kUskEs1090{55, 5, 10, 1};  // "uskEs10?.tsi", "uskEs90?.tsi"
constexpr UskDimensions kUskEs50{61, 7, 10, 1};    // "uskEs50?.tsi"

namespace layout {

// The tag as a file stores it: its first 4 characters, padded with blanks.
std::string tagBytes(const std::string& tag);

// Flushes and closes a written file; true when every byte reached it.
bool finishFile(std::ofstream& out);

// 32-bit little-endian real codec. The reader is inline: the data files hold tens of
// thousands of reals read at every start, each a load where the machine is little-endian.
void appendReal(std::string& bytes, double value);
inline double realAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t u = 0;
  std::memcpy(&u, bytes.data() + offset, sizeof u);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  u = __builtin_bswap32(u);
#endif
  float f = 0;
  std::memcpy(&f, &u, sizeof f);
  return f;
}

// True when the count reals from byte offset are numbers within [lowest, highest]: a NaN or
// an infinity is never within.
bool realsWithin(const std::string& bytes, std::size_t offset, std::size_t count, double lowest, double highest);

// Sequential records. readSequentialRecord fills bytes with exactly expectedBytes bytes and
// returns true, or returns false when the file ends early or a length word differs.
bool writeSequentialRecord(std::ostream& out, const std::string& bytes);
bool readSequentialRecord(std::istream& in, std::size_t expectedBytes, std::string& bytes);

// Direct-access records: reads length bytes at byte offset; false when the file is shorter.
bool readDirect(std::istream& in, std::uint64_t offset, std::size_t length, std::string& bytes);

// Record bodies (without tag or framing), each of the size the layout gives.
std::string encodeGeomCorRow(const grilleGeomCor& grid, int row);  // row 0..88: 144 reals
void decodeGeomCorRow(const std::string& bytes, grilleGeomCor& grid, int row);
std::string encodeTerre(const grilleTerre& terre);  // 420 reals
void decodeTerre(const std::string& bytes, grilleTerre& terre);
std::string encodeRs(const tableRS& table);  // 960 reals
void decodeRs(const std::string& bytes, tableRS& table);

// The map value of element (i, j) for IR5 from its k stored values.
double uskValueForIr5(const double* values, int k, int ir5);
// Decodes one month block of S reals into a map evaluated at IR5.
void decodeUskBlock(const std::string& bytes, const UskDimensions& dims, int ir5, carteUsk& map);

// Whole files, written with the given tag (4 characters; "w32 " for real files). Each returns
// false when the file cannot be written completely.
bool writeGeomCorFile(const std::string& path, const grilleGeomCor& grid, const std::string& tag);
bool writeTerreFile(const std::string& path, const grilleTerre& terre, const std::string& tag);
bool writeRsFile(const std::string& path, const std::array<tableRS, kMonths>& months, const std::string& tag);
// monthBlocks: 12 blocks of dims.blockSize() stored values each, in file order.
bool writeUskFile(const std::string& path, const UskDimensions& dims,
                  const std::vector<std::vector<double>>& monthBlocks, const std::string& tag);

}  // namespace layout
}  // namespace kernel
