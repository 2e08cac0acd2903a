// Builds the sample antenna catalogues from their readable sources:
//   antenna_catalogues <source directory> <output directory>
// reads antUITR.txt and antMesur.txt and writes antUITR, antMesur and antPERSO (each
// ".idx" and ".dat") through the model's own catalogue code, so the files are exactly
// what the program writes.

#include "SampleDiagram.h"
#include "model/AntDB.h"
#include "model/BinaryIO.h"
#include "model/ByteForm.h"
#include "model/MeasuredAntenna.h"
#include "model/NumberText.h"
#include "model/TextLine.h"
#include "model/UitrAntenna.h"
#include "platform/FileSystem.h"

#include <cstdio>
#include <istream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SourceLine {
  int number;
  std::vector<std::string> fields;
};

// Entry lines of a source file: not blank, not starting with "#", ASCII only.
bool readSource(const plat::SystemPath& path, size_t fieldCount, std::vector<SourceLine>& lines) {
  std::unique_ptr<std::istream> file = plat::openFileForReading(path);
  if (!file) {
    std::fprintf(stderr, "%s: cannot open\n", path.bytes().c_str());
    return false;
  }
  TextLines textLines(*file);
  std::string line;
  while (textLines.next(line)) {
    const int number = textLines.number();
    if (textLines.tooLong()) {
      std::fprintf(stderr, "%s:%d: longer than %zu bytes\n", path.bytes().c_str(), number, kMaxTextLineLength);
      return false;
    }
    if (line.empty() || line[0] == '#') {
      continue;
    }
    SourceLine entry{number, {}};
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, ';');) {
      entry.fields.push_back(field);
    }
    bool ascii = true;
    for (unsigned char c : line) {
      ascii = ascii && c < 0x80;
    }
    if (entry.fields.size() != fieldCount || !ascii) {
      std::fprintf(stderr, "%s:%d: expected %zu ASCII fields\n", path.bytes().c_str(), number, fieldCount);
      return false;
    }
    lines.push_back(entry);
  }
  return true;
}

// The index and data files of a catalogue of the directory.
plat::SystemPath indexFile(const plat::SystemPath& directory, const std::string& name) {
  return directory.joined(name + ".idx");
}
plat::SystemPath dataFile(const plat::SystemPath& directory, const std::string& name) {
  return directory.joined(name + ".dat");
}

// A fresh, empty catalogue: both files replaced.
bool makeEmptyCatalogue(const plat::SystemPath& directory, const std::string& name) {
  std::ostringstream index;
  writeInt32(index, 0);
  writeInt32(index, 0);
  return saveByteFormFile(indexFile(directory, name), index.str()) == plat::SaveResult::ok &&
         saveByteFormFile(dataFile(directory, name), "") == plat::SaveResult::ok;
}

float number(const std::string& text) { return static_cast<float>(parseDecimal(text.c_str())); }

bool add(AntDB& db, Antenna& antenna, const plat::SystemPath& path, int line) {
  const int code = db.addAntenna(antenna);
  if (code != 0) {
    std::fprintf(stderr, "%s:%d: cannot add the antenna (code %d)\n", path.bytes().c_str(), line, code);
  }
  return code == 0;
}

bool buildUitr(const plat::SystemPath& sources, const plat::SystemPath& out) {
  const plat::SystemPath path = sources.joined("antUITR.txt");
  std::vector<SourceLine> lines;
  if (!readSource(path, 5, lines) || !makeEmptyCatalogue(out, "antUITR")) {
    return false;
  }
  AntDB db(indexFile(out, "antUITR"), dataFile(out, "antUITR"));
  for (const SourceLine& line : lines) {
    const auto& f = line.fields;
    UitrAntenna antenna(f[0], f[1], 2);
    antenna.setModel(f[2]);
    antenna.setParam(0, UitrParameter{"Hauteur", "m", 1.0f, 30.0f, number(f[3]), 1, 1});
    antenna.setParam(1, UitrParameter{"Gain additionnel", "dB", -10.0f, 10.0f, number(f[4]), 0, 2});
    if (!add(db, antenna, path, line.number)) {
      return false;
    }
  }
  return true;
}

bool fillGains(MeasuredAntenna& antenna, const std::string& formula) {
  for (int i = 0; i < antenna.nFreq(); ++i) {
    for (int j = 0; j < antenna.nAzim(); ++j) {
      for (int k = 0; k < antenna.nElev(); ++k) {
        float gain_db = 0.0f;
        if (!sampleGain(formula, antenna.fMin() + i * antenna.fStep(), antenna.azimMin() + j * antenna.azimStep(),
                        antenna.elevMin() + k * antenna.elevStep(), gain_db)) {
          return false;
        }
        antenna.setGain(i, j, k, gain_db);
      }
    }
  }
  return true;
}

bool buildMeasured(const plat::SystemPath& sources, const plat::SystemPath& out) {
  const plat::SystemPath path = sources.joined("antMesur.txt");
  std::vector<SourceLine> lines;
  if (!readSource(path, 12, lines) || !makeEmptyCatalogue(out, "antMesur")) {
    return false;
  }
  AntDB db(indexFile(out, "antMesur"), dataFile(out, "antMesur"));
  for (const SourceLine& line : lines) {
    const auto& f = line.fields;
    MeasuredAntenna antenna(f[0], f[1], false);
    antenna.setRanges(number(f[3]), number(f[4]), number(f[5]), number(f[9]), number(f[10]), number(f[11]),
                      number(f[6]), number(f[7]), number(f[8]));
    const bool omni = antenna.azimMin() == 0.0f && antenna.azimMax() == 0.0f && antenna.azimStep() == 0.0f;
    antenna.setOmni(omni ? 1 : 0);
    if (!antenna.hasGrid() || !fillGains(antenna, f[2])) {
      std::fprintf(stderr, "%s:%d: bad ranges or formula\n", path.bytes().c_str(), line.number);
      return false;
    }
    if (!add(db, antenna, path, line.number)) {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: antenna_catalogues <source directory> <output directory>\n");
    return 2;
  }
  // The directories are kept as the system names them.
  const plat::SystemPath sources = plat::SystemPath::fromBytes(argv[1]);
  const plat::SystemPath out = plat::SystemPath::fromBytes(argv[2]);
  const bool ok = buildUitr(sources, out) && buildMeasured(sources, out) && makeEmptyCatalogue(out, "antPERSO");
  return ok ? 0 : 1;
}
