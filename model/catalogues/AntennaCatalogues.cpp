/*
 * Turns two semicolon-separated text files into antenna catalogues in stages: read and check both
 * sources, create a catalogue empty, then add its antennas one by one through AntDB. Source lines
 * carry their number along, so that a fault found while building is still reported at its line.
 * Outputs remembers the files written, and the top function removes them when a later step fails.
 * The first failure sets the error text and ends the build.
 */
#include "AntennaCatalogues.h"

#include "SampleDiagram.h"
#include "model/AntDB.h"
#include "model/BinaryIO.h"
#include "model/ByteForm.h"
#include "model/MeasuredAntenna.h"
#include "model/NumberText.h"
#include "model/TextLine.h"
#include "model/UitrAntenna.h"
#include "platform/FileSystem.h"

#include <istream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

struct SourceLine {
  int number;
  std::vector<std::string> fields;
};

struct Source {
  plat::SystemPath path;
  std::vector<SourceLine> lines;
};

// The start of a message about a line of a file.
std::string where(const plat::SystemPath& path, int line) { return path.bytes() + ":" + std::to_string(line) + ": "; }

bool isAscii(const std::string& line) {
  // Read as unsigned: where char is signed, bytes from 0x80 up would be negative and pass the
  // test.
  for (unsigned char c : line)
    if (c >= 0x80) return false;
  return true;
}

// Entry lines of a source file: not blank, not starting with "#", ASCII only; the first
// line that is none of these, nor an entry of fieldCount fields, refuses the file.
bool readSource(Source& source, size_t fieldCount, std::string& error) {
  std::unique_ptr<std::istream> file = plat::openFileForReading(source.path);
  if (!file) {
    error = source.path.bytes() + ": cannot open";
    return false;
  }
  TextLines textLines(*file);
  std::string line;
  while (textLines.next(line)) {
    const int number = textLines.number();
    // Tested before the empty line below: an overlong line is given as an empty one and would
    // otherwise be skipped without a word.
    if (textLines.tooLong()) {
      error = where(source.path, number) + "longer than " + std::to_string(kMaxTextLineLength) + " bytes";
      return false;
    }
    if (line.empty() || line[0] == '#') continue;
    SourceLine entry{number, {}};
    std::istringstream fields(line);
    // No field follows a final semicolon: "a;b;" gives two fields and "a;b;;" three, so an empty
    // last field needs a semicolon of its own.
    for (std::string field; std::getline(fields, field, ';');) entry.fields.push_back(field);
    if (entry.fields.size() != fieldCount || !isAscii(line)) {
      error = where(source.path, number) + "expected " + std::to_string(fieldCount) + " ASCII fields";
      return false;
    }
    source.lines.push_back(entry);
  }
  return true;
}

// The catalogue files of the output directory that this build wrote, so that a build that
// fails part way leaves none of them.
class Outputs {
 public:
  explicit Outputs(const plat::SystemPath& directory) : directory_(directory) {}
  plat::SystemPath index(const std::string& name) const {
    return directory_.joined(plat::SystemPath::fromText(name + ".idx"));
  }
  plat::SystemPath data(const std::string& name) const {
    return directory_.joined(plat::SystemPath::fromText(name + ".dat"));
  }

  // A fresh, empty catalogue: both files replaced.
  bool makeEmpty(const std::string& name, std::string& error) {
    // An index without antennas is two zero integers, while its data file has no bytes at all.
    std::ostringstream emptyIndex;
    writeInt32(emptyIndex, 0);
    writeInt32(emptyIndex, 0);
    return save(index(name), emptyIndex.str(), error) && save(data(name), "", error);
  }
  void removeAll() {
    for (const plat::SystemPath& path : written_) plat::removeFile(path);
    written_.clear();
  }

 private:
  bool save(const plat::SystemPath& path, const std::string& bytes, std::string& error) {
    if (saveByteFormFile(path, bytes) != plat::SaveResult::ok) {
      error = path.bytes() + ": cannot be written";
      return false;
    }
    // Recorded only after the save succeeded, so removeAll leaves alone a file this build failed
    // to replace. If the index is written and the data file fails, the index is already listed for
    // removal.
    written_.push_back(path);
    return true;
  }

  plat::SystemPath directory_;
  std::vector<plat::SystemPath> written_;
};

float number(const std::string& text) { return static_cast<float>(parseDecimal(text.c_str())); }

bool add(AntDB& db, Antenna& antenna, const plat::SystemPath& path, int line, std::string& error) {
  const int code = db.addAntenna(antenna);
  if (code != 0) error = where(path, line) + "cannot add the antenna (code " + std::to_string(code) + ")";
  return code == 0;
}

bool buildUitr(const Source& source, Outputs& out, std::string& error) {
  if (!out.makeEmpty("antUITR", error)) return false;
  // Opened on the files makeEmpty has just written, so that call must come first. The database is
  // local to this function and is gone before removeAll can delete its files.
  AntDB db(out.index("antUITR"), out.data("antUITR"));
  for (const SourceLine& line : source.lines) {
    const auto& f = line.fields;
    UitrAntenna antenna(f[0], f[1], 2);
    antenna.setModel(f[2]);
    // The last two numbers are the decimals and the description slot: the height has one decimal
    // and fills slot 1, the gain has none and fills slot 2.
    antenna.setParam(0, UitrParameter{"Hauteur", "m", 1.0f, 30.0f, number(f[3]), 1, 1});
    antenna.setParam(1, UitrParameter{"Gain additionnel", "dB", -10.0f, 10.0f, number(f[4]), 0, 2});
    if (!add(db, antenna, source.path, line.number, error)) return false;
  }
  return true;
}

// Computes one gain for each point of the grid, which setRanges must have laid out before. A false
// return leaves the gains partly filled, which does no harm as the caller then drops the antenna.
bool fillGains(MeasuredAntenna& antenna, const std::string& formula) {
  for (int i = 0; i < antenna.nFreq(); ++i) {
    for (int j = 0; j < antenna.nAzim(); ++j) {
      for (int k = 0; k < antenna.nElev(); ++k) {
        float gain_db = 0.0f;
        // Each coordinate is worked out from its index rather than by adding the step repeatedly,
        // so rounding errors do not pile up: from 2 with step 0.5, index 3 gives 3.5.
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

bool buildMeasured(const Source& source, Outputs& out, std::string& error) {
  if (!out.makeEmpty("antMesur", error)) return false;
  AntDB db(out.index("antMesur"), out.data("antMesur"));
  for (const SourceLine& line : source.lines) {
    const auto& f = line.fields;
    MeasuredAntenna antenna(f[0], f[1], false);
    // The arguments do not follow the order of the source line: counting from 0, fields 9 to 11
    // are passed before fields 6 to 8.
    antenna.setRanges(number(f[3]), number(f[4]), number(f[5]), number(f[9]), number(f[10]), number(f[11]),
                      number(f[6]), number(f[7]), number(f[8]));
    // A source line marks an omnidirectional antenna by giving 0 for the azimuth minimum, maximum
    // and step; one nonzero value among them makes it directional.
    const bool omni = antenna.azimMin() == 0.0f && antenna.azimMax() == 0.0f && antenna.azimStep() == 0.0f;
    antenna.setOmni(omni ? 1 : 0);
    // The grid is tested first, so the formula is evaluated only over ranges that were accepted.
    if (!antenna.hasGrid() || !fillGains(antenna, f[2])) {
      error = where(source.path, line.number) + "bad ranges or formula";
      return false;
    }
    if (!add(db, antenna, source.path, line.number, error)) return false;
  }
  return true;
}

}  // namespace

bool buildAntennaCatalogues(const plat::SystemPath& sources, const plat::SystemPath& out, std::string& error) {
  Source uitr{sources.joined(plat::SystemPath::fromText("antUITR.txt")), {}};
  Source measured{sources.joined(plat::SystemPath::fromText("antMesur.txt")), {}};
  if (!readSource(uitr, 5, error) || !readSource(measured, 12, error)) return false;
  Outputs outputs(out);
  // The chain stops at the first failure, and removeAll then also deletes catalogues already
  // finished: a bad formula in the measured source takes the complete antUITR files with it.
  if (buildUitr(uitr, outputs, error) && buildMeasured(measured, outputs, error) &&
      outputs.makeEmpty("antPERSO", error))
    return true;
  outputs.removeAll();
  return false;
}
