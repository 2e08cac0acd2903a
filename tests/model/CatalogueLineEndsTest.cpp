// Every text catalogue and import reads the same records whichever line end its file was
// saved with: LF, CR LF, or a lone CR.
#include "model/FrequencyPlan.h"
#include "model/GroundTypeList.h"
#include "model/IR5Table.h"
#include "model/MeasuredAntenna.h"
#include "model/TempDirFixture.h"
#include "model/TextLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace {

// The text with each "\n" turned into the line end.
std::string withLineEnds(const std::string& text, const std::string& end) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += end;
    else
      out += c;
  }
  return out;
}

// Loads the bytes through a real file and flattens code, header lines and records into one string,
// so a single comparison covers them all. P marks a predicted value, O any other.
std::string ir5Records(const std::string& bytes) {
  TempDir dir;
  TempDir::write(dir.file("ir5"), bytes);
  IR5Table table;
  // Starts at a value no successful load would give.
  int count = -1;
  std::string seen = "code " + std::to_string(table.load(plat::SystemPath::fromText(dir.file("ir5")), count));
  for (const std::string& line : table.header()) seen += " [" + line + "]";
  for (const IR5Record* record : table.records())
    seen += " " + std::to_string(record->year()) + "-" + std::to_string(record->month()) + "=" +
            std::to_string(record->value()) + (record->isPredicted() ? "P" : "O");
  return seen;
}

// Summarises a ground type file as the count load returns, then each name with its permittivity,
// in the list's own order.
std::string groundTypes(const std::string& bytes) {
  TempDir dir;
  TempDir::write(dir.file("sol"), bytes);
  GroundTypeList list(plat::SystemPath::fromText(dir.file("sol")));
  std::string seen = "dropped " + std::to_string(list.load(plat::SystemPath::fromText(dir.file("sol"))));
  for (const auto& entry : list.types())
    seen += " [" + entry.first.str() + "] " + std::to_string(entry.second->permittivity());
  return seen;
}

std::string frequencies(const std::string& bytes) {
  FrequencyPlan plan;
  std::istringstream in(bytes);
  std::string seen = "code " + std::to_string(plan.read(in));
  // Four characters are enough to tell the values apart: 2.000000 becomes 2.00 and 12.500000
  // becomes 12.5.
  for (float f : plan.frequencies()) seen += " " + std::to_string(f).substr(0, 4);
  return seen;
}

// Summarises an imported diagram by code, name, grid size and one gain. In the test's text the
// grid is 2x1x2, so gain(1, 0, 1) is its last cell, and 4.0 there shows that every row was read in
// place.
std::string diagram(const std::string& bytes) {
  MeasuredAntenna antenna;
  std::istringstream in(bytes);
  int badLine = -1;
  std::string seen = "code " + std::to_string(antenna.importText(in, &badLine));
  seen += " [" + std::string(antenna.name().c_str()) + "] " + std::to_string(antenna.nFreq()) + "x" +
          std::to_string(antenna.nAzim()) + "x" + std::to_string(antenna.nElev());
  return seen + " " + std::to_string(antenna.gain(1, 0, 1)).substr(0, 3);
}

// Each text is written once with plain line feeds and converted for each line end, so all three
// runs share one expected string. Blank lines yield no record. In the sol row the third entry
// repeats the first column of the second, 0.00100, and is the one dropped.
TEST(CatalogueLineEndsTest, EveryLineEndReadsTheSameRecords) {
  struct Case {
    const char* catalogue;
    std::string (*read)(const std::string&);
    const char* text;  // lines ended by "\n"
    const char* expected;
  } const cases[] = {
      {"ir5", ir5Records, "# indices\n1999  3  87 P\n\n2000  1 120 O\n", "code 0 [# indices] 1999-3=87P 2000-1=120O"},
      {"ir5 without a last line end", ir5Records, "1999  3  87 P\n2000  1 120 O", "code 0 1999-3=87P 2000-1=120O"},
      {"sol", groundTypes, "5.00000 70 Eau de mer\n0.00100 15 Sol sec\n\n0.00100 99 Sol faux\n",
       "dropped 1 [Eau de mer] 70 [Sol sec] 15"},
      {"frequency plan", frequencies, " 2.0 MHz       fr\xE9quence no 1\n12.5 MHz\n", "code 0 2.00 12.5"},
      {"antenna diagram", diagram, "Fouet\n2.0 6.0 4.0\n0.0 0.0 0.0\n0.0 10.0 10.0\n  1.0  2.0\n  3.0  4.0\n",
       "code 0 [Fouet] 2x1x2 4.0"},
  };
  for (const Case& c : cases) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
      // A lone CR is told from CR LF by its second character, which is then the literal's closing
      // NUL.
      SCOPED_TRACE(std::string(c.catalogue) + (end[0] == '\n' ? " LF" : end[1] == '\n' ? " CR LF" : " CR"));
      EXPECT_EQ(c.read(withLineEnds(c.text, end)), c.expected);
    }
  }
}

// A line longer than any a catalogue holds is damage: each reader refuses it as it
// refuses a bad line, by its number, and never takes it for the end of the file.
TEST(CatalogueLineEndsTest, ALineTooLongIsABadLineNotTheEnd) {
  // Two characters over the limit even before its line end. It starts like a comment, so only its
  // length can make it bad.
  const std::string tooLong = "# " + std::string(kMaxTextLineLength, 'x') + "\r\n";
  TempDir dir;
  // One table and one list take every row in turn: a load starts afresh, whatever the one
  // before it met.
  IR5Table table;
  // Shared by the rows below, so their order matters: each "good after damaged" row shows that the
  // bad line number and the old records are cleared by the next load.
  GroundTypeList list;
  // The summaries are built after the load has returned, since badLine and the count describe the
  // latest load.
  const auto ir5 = [&](const std::string& bytes) {
    TempDir::write(dir.file("ir5"), bytes);
    int count = -1;
    const int code = table.load(plat::SystemPath::fromText(dir.file("ir5")), count);
    return "code " + std::to_string(code) + " line " + std::to_string(table.badLine()) + " months " +
           std::to_string(count);
  };
  const auto sol = [&](const std::string& bytes) {
    TempDir::write(dir.file("sol"), bytes);
    const int dropped = list.load(plat::SystemPath::fromText(dir.file("sol")));
    return "dropped " + std::to_string(dropped) + " line " + std::to_string(list.badLine()) + " types " +
           std::to_string(list.count());
  };
  // Takes a new plan each time, unlike the two readers above, and reads from memory instead of a
  // file.
  const auto plan = [&](const std::string& bytes) {
    FrequencyPlan frequencies;
    std::istringstream in(bytes);
    const int code = frequencies.read(in);
    return "code " + std::to_string(code) + " line " + std::to_string(frequencies.badLine());
  };
  struct Case {
    const char* catalogue;
    // A std::function is needed here because the readers capture the directory and the shared
    // tables, which a plain function pointer can't hold.
    std::function<std::string(const std::string&)> read;
    std::string text;
    const char* expected;
  } const cases[] = {
      {"ir5", ir5, "# indices\r\n1999  3  87 P\r\n" + tooLong + "2000  1 120 O\r\n", "code 51 line 3 months 2"},
      {"ir5 comment first", ir5, tooLong + "2000  1 120 O\r\n", "code 51 line 1 months 1"},
      {"ir5 two bad lines", ir5, "1999  3  87 P\r\n" + tooLong + "199x\r\n2000  1 120 O\r\n",
       "code 51 line 2 months 2"},
      {"ir5 good after damaged", ir5, "2000  1 120 O\r\n", "code 0 line 0 months 1"},
      {"sol", sol, "5.00000 70 Eau de mer\r\n" + tooLong + "0.00100 15 Sol sec\r\n", "dropped 1 line 2 types 2"},
      {"sol two bad lines", sol,
       "5.00000 70 Eau de mer\r\n" + tooLong + "0.00100 99 Sol faux\r\n0.00100 15 Sol sec\r\n",
       "dropped 2 line 2 types 2"},
      {"sol good after damaged", sol, "0.00100 15 Sol sec\r\n", "dropped 0 line 0 types 1"},
      {"frequency plan", plan, " 2.0\r\n" + tooLong + "12.5\r\n", "code 2 line 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalogue);
    EXPECT_EQ(c.read(c.text), c.expected);
  }
}

}  // namespace
