/*
 * Exercises an antenna held as a grid of gains by frequency, azimuth and elevation, whose sizes
 * follow from the ranges set on it. Tests mostly start from makeDirectional, a grid of 2
 * frequencies, 3 azimuths and 3 elevations, and take it through the binary record, the kernel's
 * fixed-column text or an imported diagram text. Readers are judged by their numeric code and by
 * what a refusal leaves in the antenna, which must be its former state.
 */
#include "model/MeasuredAntenna.h"

#include "model/AntennaFixture.h"
#include "model/ByteForm.h"

#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <utility>

namespace {

// The three sizes are asserted because the loops index both grids by the sizes of a. ASSERT
// returns from this helper only, so the calling test goes on after a failure here. Gains are
// compared exactly, as neither a binary copy nor a clone has a reason to round.
void expectSameMeasuredAntenna(const MeasuredAntenna& a, const MeasuredAntenna& b) {
  EXPECT_EQ(a.category(), b.category());
  EXPECT_EQ(a.id(), b.id());
  EXPECT_EQ(a.type(), b.type());
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.omni(), b.omni());
  ASSERT_EQ(a.nFreq(), b.nFreq());
  ASSERT_EQ(a.nAzim(), b.nAzim());
  ASSERT_EQ(a.nElev(), b.nElev());
  EXPECT_EQ(a.azimMin(), b.azimMin());
  EXPECT_EQ(a.elevStep(), b.elevStep());
  for (int i = 0; i < a.nFreq(); ++i) {
    for (int j = 0; j < a.nAzim(); ++j) {
      for (int k = 0; k < a.nElev(); ++k) {
        EXPECT_EQ(a.gain(i, j, k), b.gain(i, j, k)) << i << " " << j << " " << k;
      }
    }
  }
}

TEST(MeasuredAntennaTest, DefaultHasNoGridUntilRangesAreSet) {
  MeasuredAntenna antenna;
  EXPECT_EQ(antenna.category(), 2);
  EXPECT_EQ(antenna.nFreq(), 0);
  EXPECT_FALSE(antenna.hasGrid());
  // Ranges go in as frequency, elevation, azimuth, each as minimum, maximum, step, while gain
  // takes frequency, azimuth, elevation. Here (20 - 2) / 6 + 1 gives 4 frequencies, so (3, 2, 3)
  // is the last cell of a 4 by 3 by 4 grid.
  antenna.setRanges(2, 20, 6, 0, 30, 10, -10, 10, 10);
  EXPECT_EQ(antenna.nFreq(), 4);
  EXPECT_EQ(antenna.nElev(), 4);
  EXPECT_EQ(antenna.nAzim(), 3);
  EXPECT_EQ(antenna.gain(3, 2, 3), 0.0f);
  antenna.setGain(3, 2, 3, 5.5f);
  antenna.setRanges(2, 20, 6, 0, 30, 10, -10, 10, 10);  // unchanged: grid kept
  EXPECT_EQ(antenna.gain(3, 2, 3), 5.5f);
  antenna.setGain(4, 0, 0, 1.0f);  // outside the grid: ignored
  EXPECT_EQ(antenna.gain(4, 0, 0), 0.0f);
}

// The kernel rounds the quotient; truncating 0.9 / 0.3 = 2.999... would lose a point.
TEST(MeasuredAntennaTest, CountsPointsAsTheKernelDoes) {
  struct Case {
    float min, max, step;
    int32_t count;
  };
  // A step of 0 gives one point, even for the bounds 5 and 6. A count of 0 stands for a range that
  // is refused: a minimum above the maximum, or 1e6 / 0.001, which would be about a thousand
  // million points.
  const Case cases[] = {
      {2.0f, 2.9f, 0.3f, 4}, {2.0f, 20.0f, 6.0f, 4},  {0.0f, 0.0f, 0.0f, 1}, {-180.0f, 180.0f, 20.0f, 19},
      {5.0f, 6.0f, 0.0f, 1}, {0.0f, 1e6f, 0.001f, 0}, {6.0f, 2.0f, 1.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max);
    EXPECT_EQ(MeasuredAntenna::pointCount(c.min, c.max, c.step), c.count);
  }
}

TEST(MeasuredAntennaTest, OmniHasOneAzimuth) {
  MeasuredAntenna antenna = makeDirectional("d");
  antenna.setOmni(1);
  EXPECT_EQ(antenna.nAzim(), 1);
  EXPECT_EQ(antenna.azimStep(), 0.0f);
  // Leaving omni must replace the step of 0 as well as the flag, since a step of 0 counts as a
  // single azimuth.
  antenna.setOmni(0);
  EXPECT_EQ(antenna.nAzim(), 3);
  EXPECT_EQ(antenna.azimMin(), -10.0f);
}

TEST(MeasuredAntennaTest, RoundTripsThroughTheBinaryFormAndItsByteForm) {
  MeasuredAntenna original = makeDirectional("Dip\xF4le\n10");  // a 0x0A inside a name
  // The value 10 is also the newline byte 0x0A, this time in a number rather than in the name.
  original.setId(10);
  std::ostringstream out;
  ASSERT_EQ(original.write(out), 0);
  const std::string stored = encodeByteForm(out.str());
  std::istringstream in(decodeByteForm(stored));
  MeasuredAntenna copy;
  ASSERT_EQ(copy.read(in), 0);
  expectSameMeasuredAntenna(original, copy);
  std::unique_ptr<Antenna> clone = original.clone();
  // clone returns the base type and this cast is not checked at run time, so it relies on the
  // clone being a MeasuredAntenna too.
  expectSameMeasuredAntenna(original, static_cast<MeasuredAntenna&>(*clone));
}

TEST(MeasuredAntennaTest, BadRecordsChangeNothing) {
  MeasuredAntenna original = makeDirectional("d");
  std::ostringstream out;
  original.write(out);
  const std::string record = out.str();

  // The cuts fall inside the first bytes, further on, and one byte before the end. Even the last
  // must leave target without name or grid, so read may change the antenna only once the whole
  // record has been read. The size_t casts give the braced list a single type.
  for (size_t cut : {size_t(3), size_t(20), record.size() - 1}) {
    SCOPED_TRACE(cut);
    std::istringstream in(record.substr(0, cut));
    MeasuredAntenna target;
    EXPECT_EQ(target.read(in), 4);
    EXPECT_FALSE(target.hasGrid());
    EXPECT_EQ(target.name().length(), 0);
  }

  // Reversed bounds pass through setRanges and write, and are refused on reading, with 5 where a
  // record cut short gives 4.
  MeasuredAntenna reversed = original;
  reversed.setRanges(6, 2, 4, 0, 20, 10, -10, 10, 10);  // fMin above fMax
  std::ostringstream reversedOut;
  reversed.write(reversedOut);
  std::istringstream reversedIn(reversedOut.str());
  MeasuredAntenna target;
  EXPECT_EQ(target.read(reversedIn), 5);

  // A stream that fails gives 2, which keeps it apart from one that merely ends too early.
  BrokenBuffer broken;
  std::istream brokenIn(&broken);
  EXPECT_EQ(target.read(brokenIn), 2);
}

TEST(MeasuredAntennaTest, WritesItsKernelBlock) {
  const MeasuredAntenna antenna = makeDirectional("d");
  std::ostringstream out;
  // The 1 selects the tags #20 to #22; the omni test below passes 0 and gets #30 to #32.
  ASSERT_TRUE(antenna.writeKernelText(out, 1, "0042", 0.01f, 10));
  // Azimuth varies faster than frequency and each elevation is a column: the line for 2.0 and 0.0
  // holds 0.1, -0.9, -1.9. The azimuth range comes before the elevation range, unlike in
  // setRanges. The literal is split after \xE9 because the hex escape would take the next e as a
  // digit.
  EXPECT_EQ(out.str(),
            "#20\r\n"
            "0042            Session\r\n"
            "M               Antenne mesur\xE9"
            "e\r\n"
            "#21             Bornes\r\n"
            " 2.0  6.0  4.0  Fmin Fmax Fpas\r\n"
            " -10.0   10.0  10.0  AzimMin AzimMax AzimPas\r\n"
            " 0.0 20.0 10.0  ElevMin ElevMax ElevPas\r\n"
            "#22             Gain\r\n"
            " 2.0  -10.0   0.0  -1.0  -2.0 \r\n"
            " 2.0    0.0   0.1  -0.9  -1.9 \r\n"
            " 2.0   10.0   0.2  -0.8  -1.8 \r\n"
            " 6.0  -10.0   1.0   0.0  -1.0 \r\n"
            " 6.0    0.0   1.1   0.1  -0.9 \r\n"
            " 6.0   10.0   1.2   0.2  -0.8 \r\n"
            "#99\r\n");
}

// A gain takes five columns of the block: -99.9 is the widest negative one; -100.0 would
// be cut by the kernel, so the block is not written at all.
TEST(MeasuredAntennaTest, AGainWiderThanItsFieldWritesNoBlock) {
  const std::pair<float, bool> gains[] = {{-99.9f, true}, {-100.0f, false}, {999.9f, true}, {1000.0f, false}};
  for (const auto& [gain, written] : gains) {
    SCOPED_TRACE(gain);
    MeasuredAntenna antenna = makeDirectional("d");
    // This cell is in the last gain line, frequency 6.0 and azimuth 10.0. The lines before it fit,
    // yet the output must stay empty, so widths have to be settled before anything reaches the
    // stream.
    antenna.setGain(1, 2, 1, gain);
    std::ostringstream out;
    EXPECT_EQ(antenna.writeKernelText(out, 1, "0042", 0.01f, 10), written);
    EXPECT_EQ(out.str().empty(), !written);
  }
}

TEST(MeasuredAntennaTest, OmniKernelBlockHasOneLinePerFrequency) {
  MeasuredAntenna antenna = makeDirectional("d");
  antenna.setOmni(1);
  std::ostringstream out;
  ASSERT_TRUE(antenna.writeKernelText(out, 0, "0001", 0, 0));
  const std::string text = out.str();
  EXPECT_NE(text.find("#30\r\n"), std::string::npos);
  EXPECT_NE(text.find("#31             Bornes\r\n"), std::string::npos);
  EXPECT_NE(text.find("   0.0    0.0   0.0  AzimMin AzimMax AzimPas\r\n"), std::string::npos);
  EXPECT_NE(text.find("#32             Gain\r\n 2.0    0.0 "), std::string::npos);
  EXPECT_NE(text.find("\r\n 6.0    0.0 "), std::string::npos);
  // Length from the #32 tag to the end of the text, so that the count below leaves out the session
  // and range lines.
  const size_t gainLines = text.size() - text.find("#32");
  EXPECT_EQ(std::count(text.end() - static_cast<std::ptrdiff_t>(gainLines), text.end(), '\n'),
            1 + 2 + 1);  // the tag, two frequencies, the end tag
}

// One text with the code importText must return and the line it must report, counted from 1, or 0
// when the text is accepted.
struct ImportCase {
  const char* name;
  const char* text;
  int code;
  int line;  // the line refused
};

const ImportCase kImportCases[] = {
    {"directional, CR LF",
     "Yagi 3\r\n2.0 6.0 4.0\r\n-10.0 10.0 10.0\r\n0.0 20.0 10.0\r\n"
     "  0.0 -1.0 -2.0\r\n  0.1 -0.9 -1.9\r\n  0.2 -0.8 -1.8\r\n"
     "  1.0  0.0 -1.0\r\n  1.1  0.1 -0.9\r\n  1.2  0.2 -0.8\r\n",
     0, 0},
    {"omnidirectional, LF", "Fouet\n2.0 6.0 4.0\n0.0 0.0 0.0\n0.0 10.0 10.0\n  1.0  2.0\n  3.0  4.0\n", 0, 0},
    {"minimum above maximum", "x\n6.0 2.0 4.0\n0.0 0.0 0.0\n0.0 10.0 10.0\n", 5, 2},
    {"missing gain line", "x\n2.0 6.0 4.0\n0.0 0.0 0.0\n0.0 10.0 10.0\n  1.0  2.0\n", 4, 6},
    {"short gain line", "x\n2.0 6.0 4.0\n0.0 0.0 0.0\n0.0 10.0 10.0\n  1.0\n  3.0  4.0\n", 4, 5},
    {"letters in a range", "x\n2.0 six 4.0\n0.0 0.0 0.0\n0.0 10.0 10.0\n", 4, 2},
    {"letters in a gain", "x\n2.0 2.0 1.0\n0.0 0.0 0.0\n0.0 0.0 1.0\n  abc\n", 4, 5},
    {"no range lines", "x\n", 4, 2},
    {"range line of two numbers", "x\n2.0 6.0\n0.0 0.0 0.0\n0.0 10.0 10.0\n", 4, 2},
    {"range line of one number", "x\n2.0 6.0 4.0\n0.0\n0.0 10.0 10.0\n", 4, 3},
    {"empty file", "", 4, 1},
    {"grid too large", "x\n2.0 40.0 0.1\n-180.0 180.0 1.0\n0.0 90.0 0.1\n", 4, 4},
    {"31 frequencies", "x\n2.0 32.0 1.0\n0.0 0.0 0.0\n0.0 10.0 10.0\n", 6, 2},
    {"20 azimuths", "x\n2.0 2.0 1.0\n0.0 190.0 10.0\n0.0 10.0 10.0\n", 6, 3},
    {"20 elevations", "x\n2.0 2.0 1.0\n0.0 0.0 0.0\n0.0 95.0 5.0\n", 6, 4},
};

// The largest diagram the kernel reads: 30 frequencies, 19 azimuths, 19 elevations.
TEST(MeasuredAntennaTest, ImportsADiagramAtTheKernelsLimits) {
  // From 2 to 31 by 1 is 30 points, 0 to 180 by 10 is 19, and 0 to 90 by 5 is 19, which calls for
  // 570 gain lines. One more point on an axis gives code 6 in the table above.
  std::string text = "x\n2.0 31.0 1.0\n0.0 180.0 10.0\n0.0 90.0 5.0\n";
  std::string gains;
  for (int k = 0; k < 19; ++k) gains += "  1.0";
  for (int line = 0; line < 30 * 19; ++line) text += gains + "\n";
  std::istringstream in(text);
  MeasuredAntenna antenna;
  int badLine = -1;
  ASSERT_EQ(antenna.importText(in, &badLine), 0) << badLine;
  EXPECT_EQ(antenna.nFreq(), MeasuredAntenna::kKernelMaxFrequencies);
  EXPECT_EQ(antenna.nAzim(), MeasuredAntenna::kKernelMaxAzimuths);
  EXPECT_EQ(antenna.nElev(), MeasuredAntenna::kKernelMaxElevations);
}

TEST(MeasuredAntennaTest, ImportsDiagramTexts) {
  for (const ImportCase& c : kImportCases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.text);
    MeasuredAntenna antenna = makeDirectional("avant");
    // Starts at -1 so that an accepted text must set it to 0 itself.
    int line = -1;
    EXPECT_EQ(antenna.importText(in, &line), c.code);
    EXPECT_EQ(line, c.line);
    if (c.code == 0) continue;
    // A refused file leaves the antenna as it was.
    const MeasuredAntenna before = makeDirectional("avant");
    EXPECT_STREQ(antenna.name().c_str(), "avant");
    EXPECT_EQ(antenna.nFreq(), before.nFreq());
    EXPECT_EQ(antenna.fMax(), before.fMax());
    EXPECT_EQ(antenna.gain(1, 2, 2), before.gain(1, 2, 2));
  }
  std::istringstream in(kImportCases[0].text);
  MeasuredAntenna antenna;
  ASSERT_EQ(antenna.importText(in), 0);
  EXPECT_STREQ(antenna.name().c_str(), "Yagi 3");
  const MeasuredAntenna expected = makeDirectional("Yagi 3");
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 3; ++j) {
      for (int k = 0; k < 3; ++k) {
        // The gains come from decimal text, so they are compared within float rounding rather than
        // exactly.
        EXPECT_FLOAT_EQ(antenna.gain(i, j, k), expected.gain(i, j, k));
      }
    }
  }
  // The antenna still holds the directional grid, so this import must also replace its shape and
  // its omni flag.
  std::istringstream omniIn(kImportCases[1].text);
  ASSERT_EQ(antenna.importText(omniIn), 0);
  EXPECT_EQ(antenna.omni(), 1);
  EXPECT_EQ(antenna.nAzim(), 1);
  EXPECT_EQ(antenna.gain(1, 0, 1), 4.0f);
}

// A directional diagram without an azimuth step is given the default azimuths, as the
// omnidirectional switch does: a step of 0 with bounds that are not 0 is no diagram the
// kernel accepts.
TEST(MeasuredAntennaTest, ImportOfAZeroAzimuthStepTakesTheDefaultAzimuths) {
  // The default step has to be in place before the gains are read: three azimuths need the three
  // gain lines given here, where a step of 0 would count one.
  std::istringstream in("x\n2.0 2.0 1.0\n-10.0 10.0 0.0\n0.0 0.0 1.0\n  1.0\n  2.0\n  3.0\n");
  MeasuredAntenna antenna;
  ASSERT_EQ(antenna.importText(in), 0);
  EXPECT_EQ(antenna.omni(), 0);
  EXPECT_EQ(antenna.azimMin(), -10.0f);
  EXPECT_EQ(antenna.azimMax(), 10.0f);
  EXPECT_EQ(antenna.azimStep(), 10.0f);
  EXPECT_EQ(antenna.nAzim(), 3);
  EXPECT_EQ(antenna.gain(0, 2, 0), 3.0f);
}

TEST(MeasuredAntennaTest, ImportReportsFileAndStreamErrors) {
  MeasuredAntenna antenna;
  // A path that cannot be opened gives 1, while a stream that fails during reading gives 2.
  EXPECT_EQ(antenna.importText("/nonexistent/diagram.ant"), 1);
  BrokenBuffer broken;
  std::istream in(&broken);
  EXPECT_EQ(antenna.importText(in), 2);
}

}  // namespace
