/*
 * Checks Link as a value and as a file: defaults, the byte stream of write and read, the encoded
 * file of save and load, copies, derived names, hours and directions, and the check against the
 * catalogues. Most tests compare two links by their written bytes, through linkBytes. The refusal
 * tests damage a good link or its bytes, read them into a target that already holds data and
 * expect the target's bytes to be unchanged. Only the main validate test needs a CatalogueScope,
 * which must live while validate runs.
 */
#include "model/Link.h"

#include "model/BinaryIO.h"
#include "model/ByteForm.h"
#include "model/DateText.h"
#include "model/LinkFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <utility>
#include <sstream>

namespace {

// The bytes stand in for an equality operator. A link with resultsValid 0 writes no tables, so
// differences there do not show unless the flag is set.
std::string linkBytes(const Link& link) {
  std::ostringstream out;
  EXPECT_EQ(link.write(out), kLinkOk);
  return out.str();
}

Link filledLinkWithResults() {
  Link link = makeFilledLink();
  fillResults(link.results());
  link.setResultsValid(1);
  return link;
}

TEST(LinkTest, NewLinkHasTheDefaultsTheKernelAccepts) {
  const Link link;
  int year = 0;
  int month = 0;
  currentYearMonth(year, month);
  EXPECT_TRUE(link.name().empty());
  EXPECT_EQ(link.method(), kMethodLoss);
  EXPECT_EQ(link.maxLoss(), 100);
  EXPECT_EQ(link.requiredSnr(), 26);
  EXPECT_EQ(link.bandwidth(), 3000);
  EXPECT_EQ(link.reliability(), 0);
  EXPECT_EQ(link.year(), year);
  EXPECT_EQ(link.month(), month);
  // 24 is not an hour of the day but stands for all hours, as HourRangeAndFrequencySlots shows.
  EXPECT_EQ(link.hour(), 24);
  EXPECT_EQ(link.ir5(), -1);
  EXPECT_EQ(link.groundWave(), 0);
  EXPECT_EQ(link.frequencyCount(), 39);
  // Slot i starts at 2 + i MHz, so the last of the 39 slots, 38, holds 40.
  EXPECT_EQ(link.getFrequency(0), 2.0f);
  EXPECT_EQ(link.getFrequency(38), 40.0f);
  EXPECT_EQ(link.resultsValid(), 0);
  // The ground constants must lie inside the kernel's ranges (0.00001..5 S/m, 3..80).
  EXPECT_EQ(link.groundConductivity(), 0.001f);
  EXPECT_EQ(link.groundPermittivity(), 4);
  for (const LinkStation* end : {&link.transmitter(), &link.receiver()}) {
    EXPECT_EQ(end->conductivity(), 0.001f);
    EXPECT_EQ(end->permittivity(), 4);
    EXPECT_EQ(end->constantGain(), 1);
    EXPECT_EQ(end->gain(), 0);
    EXPECT_EQ(end->minElevation(), 0.0f);
    EXPECT_EQ(end->orientation(), kTowardsNorth);
  }
  EXPECT_EQ(link.transmitter().power(), 1.0f);
  EXPECT_EQ(link.receiver().noiseCategory(), kNoiseRural);
  // Nothing computed shows no number.
  const LinkResults& r = link.results();
  // The numbers are written out instead of the constants, so a changed constant fails here.
  // 16777216 is 2 to the 24th, which a float holds exactly.
  EXPECT_EQ(r.luf[0][0][0], 16777216.0f);
  EXPECT_EQ(r.muf[6][23][14], 16777216.0f);
  EXPECT_EQ(r.loss[3][12][20], -1);
  EXPECT_EQ(r.snr[3][12][20], -99);
  EXPECT_EQ(r.elevation[3][12][20], -1.0f);
  EXPECT_EQ(r.groupDelay[3][12][20], -1.0f);
  EXPECT_EQ(r.reliability[12][20], 0);
  EXPECT_STREQ(r.path[3][12][20], "");
}

TEST(LinkTest, LinkWithResultsRoundTripsBitForBit) {
  const Link link = filledLinkWithResults();
  const std::string bytes = linkBytes(link);
  // name, 9 numbers, two stations, ground wave, 3 frequencies, resultsValid, then
  // 7 x 24 MUF/LUF groups, 7 x 24 x 39 frequency records and 24 x 39 reliabilities.
  size_t mufLuf = 0;
  size_t perFrequency = 0;
  const LinkResults& r = link.results();
  for (int p = 0; p < kProbabilityCount; ++p) {
    for (int h = 0; h < kHourCount; ++h) {
      // Each group has 15 LUF, 15 MUF and 2 elevation values of 4 bytes, 32 in all, and two paths
      // that each take one byte more than their text.
      mufLuf += 32 * 4 + std::strlen(r.lufPath[p][h]) + std::strlen(r.mufPath[p][h]) + 2;
      for (int f = 0; f < kFrequencySlots; ++f) {
        // The 12 bytes are two floats, elevation and delay, and two 16-bit numbers,
        // signal-to-noise and loss.
        perFrequency += 12 + std::strlen(r.path[p][h][f]) + 1;
      }
    }
  }
  // The copy without results still writes its 4-byte flag, so its size is exactly what comes
  // before the tables.
  Link withoutResults(link, false);
  const size_t head = linkBytes(withoutResults).size();
  EXPECT_EQ(bytes.size(), head + mufLuf + perFrequency + 24 * 39 * 2);

  Link read;
  std::istringstream in(bytes);
  ASSERT_EQ(read.read(in), kLinkOk);
  EXPECT_EQ(linkBytes(read), bytes);
  // This compares the bytes behind each path's terminator too. It holds because both tables
  // started from a new link's values and neither keeps remains of a longer text.
  EXPECT_EQ(std::memcmp(&read.results(), &link.results(), sizeof(LinkResults)), 0);
  EXPECT_EQ(read.name(), link.name());
  EXPECT_EQ(read.receiver().station().country(), link.receiver().station().country());
  EXPECT_EQ(read.transmitter().antenna().name(), link.transmitter().antenna().name());
  EXPECT_EQ(read.transmitter().power(), 100.0f);
  EXPECT_EQ(read.receiver().noiseCategory(), kNoiseQuietRural);
  EXPECT_EQ(read.getFrequency(2), 15.5f);
}

TEST(LinkTest, SavedFileKeepsTheByteFormAndLoadsBack) {
  TempDir dir;
  const Link link = filledLinkWithResults();
  const std::string path = dir.file("paris.lsn");
  ASSERT_EQ(link.save(plat::SystemPath::fromText(path)), kLinkOk);
  // The file holds the encoded form of the same bytes that write produces, so save and load add
  // only the encoding to write and read.
  EXPECT_EQ(TempDir::read(path), encodeByteForm(linkBytes(link)));
  Link loaded;
  ASSERT_EQ(loaded.load(plat::SystemPath::fromText(path)), kLinkOk);
  EXPECT_EQ(linkBytes(loaded), linkBytes(link));
  EXPECT_EQ(loaded.load(plat::SystemPath::fromText(dir.file("none.lsn"))), kLinkCannotOpen);
  EXPECT_EQ(link.save(plat::SystemPath::fromText(dir.file("no/such/dir.lsn"))), kLinkWriteError);
}

TEST(LinkTest, NewLinkWritesNoResultsAndReadsBackEqual) {
  Link link;
  const std::string bytes = linkBytes(link);
  // Without results the flag is the last int32 of the stream.
  std::istringstream tail(bytes.substr(bytes.size() - 4));
  int32_t resultsValid = -1;
  ASSERT_TRUE(readInt32(tail, resultsValid));
  EXPECT_EQ(resultsValid, 0);
  // The target starts with full tables, so the read has to put them back to no value and not
  // merely clear the flag.
  Link read = filledLinkWithResults();
  std::istringstream in(bytes);
  ASSERT_EQ(read.read(in), kLinkOk);
  EXPECT_EQ(linkBytes(read), bytes);
  EXPECT_EQ(read.results().luf[0][0][0], kNoFrequency_mhz);
}

// The bytes of the link with the int32 at offset replaced.
std::string withInt32(std::string bytes, size_t offset, int32_t value) {
  std::ostringstream field;
  writeInt32(field, value);
  bytes.replace(offset, 4, field.str());
  return bytes;
}

TEST(LinkTest, RefusesFilesItCannotHoldAndChangesNothing) {
  const Link source = makeFilledLink();
  const std::string good = linkBytes(source);
  // Offsets of the hour and of the frequency count in the file of makeFilledLink.
  const size_t hourOffset = 4 + source.name().length() + 1 + 7 * 4;
  // Counted from the end: the results flag, three frequencies and the count itself, each 4 bytes.
  const size_t countOffset = good.size() - 4 - 3 * 4 - 4;
  // Makes sure the offset points at the count of 3 before the cases rely on it. The explicit
  // length is needed because the literal starts with zero bytes, and it shows that the high byte
  // is stored first.
  ASSERT_EQ(good.substr(countOffset, 4), std::string("\0\0\0\3", 4));
  struct Case {
    const char* what;
    std::string bytes;
    int code;
  };
  // Values out of range give kLinkBadContent: more than 39 frequencies, or an hour outside 0 to
  // 24. Streams that end early give kLinkReadError: 6 bytes hold the name's length and two
  // letters, and countOffset + 6 ends inside the first frequency.
  const Case cases[] = {
      {"40 frequencies", withInt32(good, countOffset, 40), kLinkBadContent},
      {"huge frequency count", withInt32(good, countOffset, 0x7fffffff), kLinkBadContent},
      {"negative frequency count", withInt32(good, countOffset, -1), kLinkBadContent},
      {"hour 25", withInt32(good, hourOffset, 25), kLinkBadContent},
      {"hour -1", withInt32(good, hourOffset, -1), kLinkBadContent},
      {"empty file", "", kLinkReadError},
      {"cut in the name", good.substr(0, 6), kLinkReadError},
      {"cut in the transmitter", good.substr(0, hourOffset + 40), kLinkReadError},
      {"cut in the frequencies", good.substr(0, countOffset + 6), kLinkReadError},
      {"no results flag", good.substr(0, good.size() - 1), kLinkReadError},
      {"results announced but absent", withInt32(good, good.size() - 4, 1), kLinkReadError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Link target = filledLinkWithResults();
    const std::string before = linkBytes(target);
    std::istringstream in(c.bytes);
    EXPECT_EQ(target.read(in), c.code);
    // The stream is left failed even when all bytes were there and only a value was refused.
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(linkBytes(target), before);
  }
}

TEST(LinkTest, RefusesAValueThatIsNotANumberAndChangesNothing) {
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  const float kInfinity = std::numeric_limits<float>::infinity();
  // The setters and write accept these values, so the damage reaches the stream and only read can
  // refuse it.
  const std::pair<const char*, std::function<void(Link&)>> damages[] = {
      {"a frequency", [&](Link& l) { l.setFrequency(1, kNaN); }},
      {"the ground's conductivity", [&](Link& l) { l.setGroundConductivity(kInfinity); }},
      {"the power", [&](Link& l) { l.transmitter().setPower(kNaN); }},
      {"an elevation", [&](Link& l) { l.receiver().setMinElevation(-kInfinity); }},
      {"an angle", [&](Link& l) { l.transmitter().setAlpha(kNaN); }},
      {"a station's conductivity", [&](Link& l) { l.receiver().setConductivity(kNaN); }},
      {"a latitude", [&](Link& l) { l.transmitter().station().setLatitude(kNaN); }},
      {"a longitude", [&](Link& l) { l.receiver().station().setLongitude(kInfinity); }},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    Link damaged = makeFilledLink();
    damage(damaged);
    Link target = filledLinkWithResults();
    const std::string before = linkBytes(target);
    std::istringstream in(linkBytes(damaged));
    EXPECT_EQ(target.read(in), kLinkBadContent);
    EXPECT_EQ(linkBytes(target), before);
  }
}

// The link editor keeps every value within the kernel's bounds: a value too wide for its
// field of the kernel's input comes from a damaged file. Each field at its widest value,
// which reads, and one past it, which is refused like any damage.
TEST(LinkTest, RefusesAValueTooWideForItsKernelFieldAndChangesNothing) {
  struct Case {
    const char* what;
    // One signature with a double serves integer and float fields alike; each lambda casts to its
    // field's type.
    void (*set)(Link&, double);
    double widest;
    double past;
  };
  // Only the printed width counts, so a latitude of 999.99 still reads. A minus sign takes a
  // column: -9 fits the month's two characters, -10 does not. Rounding counts as well: at one
  // decimal an elevation of 99.94 becomes 99.9, but 99.96 becomes 100.0, one character more.
  const Case cases[] = {
      {"year", [](Link& l, double v) { l.setYear(int32_t(v)); }, 9999, 10000},
      {"month", [](Link& l, double v) { l.setMonth(int32_t(v)); }, -9, -10},
      {"IR5", [](Link& l, double v) { l.setIr5(int32_t(v)); }, 999, 1000},
      {"maximum loss", [](Link& l, double v) { l.setMaxLoss(int32_t(v)); }, -99, -100},
      {"maximum loss of the campaign's file", [](Link& l, double v) { l.setMaxLoss(int32_t(v)); }, 999, -1056899072},
      {"signal-to-noise", [](Link& l, double v) { l.setRequiredSnr(int32_t(v)); }, 999, 1000},
      {"bandwidth", [](Link& l, double v) { l.setBandwidth(int32_t(v)); }, 99999, 100000},
      {"ground permittivity", [](Link& l, double v) { l.setGroundPermittivity(int32_t(v)); }, 99, 100},
      {"latitude", [](Link& l, double v) { l.receiver().station().setLatitude(v); }, 999.99, 1000.0},
      {"longitude", [](Link& l, double v) { l.transmitter().station().setLongitude(v); }, -999.99, -1000.0},
      {"elevation", [](Link& l, double v) { l.transmitter().setMinElevation(float(v)); }, 99.94, 99.96},
      {"gain", [](Link& l, double v) { l.receiver().setGain(int32_t(v)); }, 999, 1000},
      {"orientation angle", [](Link& l, double v) { l.receiver().setAlpha(float(v)); }, -99.9, -100.0},
      {"a station's permittivity", [](Link& l, double v) { l.receiver().setPermittivity(int32_t(v)); }, -9, -10},
      {"power", [](Link& l, double v) { l.transmitter().setPower(float(v)); }, 9999.999, 10000.0},
      {"frequency", [](Link& l, double v) { l.setFrequency(2, float(v)); }, 99.9, 4294967296.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Link widest = makeFilledLink();
    c.set(widest, c.widest);
    Link target;
    std::istringstream widestIn(linkBytes(widest));
    EXPECT_EQ(target.read(widestIn), kLinkOk);
    EXPECT_EQ(linkBytes(target), linkBytes(widest));

    Link past = makeFilledLink();
    c.set(past, c.past);
    // The target gets full tables again, so a refused read that touched any of them would show in
    // the bytes.
    target = filledLinkWithResults();
    const std::string before = linkBytes(target);
    std::istringstream pastIn(linkBytes(past));
    EXPECT_EQ(target.read(pastIn), kLinkBadContent);
    EXPECT_EQ(linkBytes(target), before);
  }
}

// A link that computes no ground wave may keep any conductivity, the link file's default of
// 80 S/m included: the input writer refuses one too wide when a calculation needs it.
TEST(LinkTest, ReadsAConductivityWiderThanItsKernelField) {
  Link link = makeFilledLink();
  link.setGroundWave(0);
  link.setGroundConductivity(80.0f);
  link.receiver().setConductivity(80.0f);
  Link target;
  std::istringstream in(linkBytes(link));
  EXPECT_EQ(target.read(in), kLinkOk);
  EXPECT_EQ(target.groundConductivity(), 80.0f);
  EXPECT_EQ(target.receiver().conductivity(), 80.0f);
}

TEST(LinkTest, RefusesResultsCutShort) {
  const std::string good = linkBytes(filledLinkWithResults());
  // The cuts fall inside the last reliability, exactly before the reliabilities (24 x 39 values of
  // 2 bytes, 1872 in all), and among the frequency records. Each must leave the new link as it
  // was, although most of the stream was readable.
  for (size_t cut : {good.size() - 1, good.size() - 24 * 39 * 2, good.size() / 2}) {
    SCOPED_TRACE(cut);
    Link target;
    const std::string before = linkBytes(target);
    std::istringstream in(good.substr(0, cut));
    EXPECT_EQ(target.read(in), kLinkReadError);
    EXPECT_EQ(linkBytes(target), before);
  }
}

TEST(LinkTest, CloneCopiesResultsOnlyWhenAsked) {
  const Link link = filledLinkWithResults();
  auto with = link.clone(true);
  EXPECT_EQ(linkBytes(*with), linkBytes(link));
  auto without = link.clone(false);
  EXPECT_EQ(without->resultsValid(), 0);
  // The tables of the copy are at no value, not just hidden by the flag, while the settings and
  // stations are kept.
  EXPECT_EQ(without->results().muf[2][5][0], kNoFrequency_mhz);
  EXPECT_EQ(without->getFrequency(1), 10.0f);
  EXPECT_EQ(without->receiver().antenna().type(), AppString("Dipole"));
}

TEST(LinkTest, DisplayNameFallsBackToTheStations) {
  struct Case {
    const char* name;
    const char* transmitter;
    const char* receiver;
    const char* display;
    bool hasName;
  };
  // A stored name wins. Without one the two station names are joined by a hyphen, but only if
  // neither is empty. In these cases hasName is true only where the stored name equals that joined
  // form, so Essai gives false.
  const Case cases[] = {
      {"", "Paris", "Rome", "Paris-Rome", false},
      {"Essai", "Paris", "Rome", "Essai", false},
      {"Paris-Rome", "Paris", "Rome", "Paris-Rome", true},
      {"", "", "Rome", "", false},
      {"", "Paris", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    Link link;
    link.setName(c.name);
    link.transmitter().station().setName(c.transmitter);
    link.receiver().station().setName(c.receiver);
    EXPECT_EQ(link.displayName(), AppString(c.display));
    EXPECT_EQ(link.hasName(), c.hasName);
  }
}

TEST(LinkTest, HourRangeAndFrequencySlots) {
  Link link;
  EXPECT_EQ(link.getFirstHour(), 0);
  // The end hour is exclusive: all hours run from 0 to 24, and hour 7 alone from 7 to 8.
  EXPECT_EQ(link.getEndHour(), 24);
  link.setHour(7);
  EXPECT_EQ(link.getFirstHour(), 7);
  EXPECT_EQ(link.getEndHour(), 8);
  link.setFrequencyCount(2);
  EXPECT_EQ(link.getFrequency(1), 3.0f);
  // A slot at or past the count reads as 0, as does a negative one, even though a new link has a
  // frequency in slot 2.
  EXPECT_EQ(link.getFrequency(2), 0.0f);
  EXPECT_EQ(link.getFrequency(-1), 0.0f);
  // A count above the 39 slots is cut down to 39 here, whereas read refuses such a file.
  link.setFrequencyCount(50);
  EXPECT_EQ(link.frequencyCount(), 39);
}

TEST(LinkTest, DistanceAndAzimuthsOfTheStations) {
  const Link link = makeFilledLink();
  EXPECT_NEAR(link.getDistance(), 4200.0f, 50.0f);     // Paris - Dakar
  EXPECT_NEAR(link.getAzimuth(), 213.0f, 3.0f);        // south-west
  // The way back is not 213 - 180 = 33 degrees, because the heading changes along a great circle.
  EXPECT_NEAR(link.getReverseAzimuth(), 22.0f, 3.0f);  // north-north-east
}

void renameAntenna(LinkStation& end, int32_t category, const char* name) {
  // Works on a copy and stores it back, so the antenna's type stays and only category and name
  // change.
  Antenna antenna = end.antenna();
  antenna.setCategory(category);
  antenna.setName(name);
  end.setAntenna(antenna);
}

TEST(LinkTest, ValidateNamesWhatTheCataloguesLack) {
  // Without this scope the catalogues would be empty and even the complete link would lack its
  // data.
  CatalogueScope catalogues;
  struct Case {
    const char* what;
    std::function<void(Link&)> change;
    int missing;
  };
  // Each case changes one thing in a link that is otherwise complete, so exactly one bit, or none,
  // is expected. A station must match in country as well as name, and an antenna is looked up only
  // in the catalogue of its own category: Dipole directif exists in antMesur but not in antUITR.
  const Case cases[] = {
      {"complete", [](Link&) {}, 0},
      {"transmitter station", [](Link& l) { l.transmitter().station().setCountry("Espagne"); },
       kMissingTransmitterStation},
      {"receiver station", [](Link& l) { l.receiver().station().setName("Dakar2"); }, kMissingReceiverStation},
      {"IR5 month", [](Link& l) { l.setMonth(7); }, kMissingIr5},
      {"own IR5",
       [](Link& l) {
         // July 2024 is not in the IR5 table, but the link's own value of 80 makes the lookup
         // unnecessary.
         l.setMonth(7);
         l.setIr5(80);
       },
       0},
      {"path ground", [](Link& l) { l.setGroundTypeName("Lave"); }, kMissingGroundType},
      {"transmitter antenna", [](Link& l) { renameAntenna(l.transmitter(), 1, "Monopole 9 m"); },
       kMissingTransmitterAntenna},
      {"constant gain needs no antenna",
       [](Link& l) {
         renameAntenna(l.transmitter(), 1, "Monopole 9 m");
         l.transmitter().setConstantGain(1);
       },
       0},
      {"receiver antenna in another catalogue",
       [](Link& l) { renameAntenna(l.receiver(), kAntennaUitr, "Dipole directif"); }, kMissingReceiverAntenna},
      {"category without catalogue", [](Link& l) { renameAntenna(l.receiver(), 3, "Dipole directif"); },
       kMissingReceiverAntenna},
      {"transmitter ground", [](Link& l) { l.transmitter().setGroundTypeName("x"); }, kMissingTransmitterGround},
      {"receiver ground", [](Link& l) { l.receiver().setGroundTypeName("x"); }, kMissingReceiverGround},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Link link = makeFilledLink();
    c.change(link);
    EXPECT_EQ(link.validate(), c.missing);
  }
}

TEST(LinkTest, ValidateOfAnEmptyLinkWithItsOwnIr5IsZero) {
  Link link;
  // No catalogue is loaded here. The link's own IR5 and the constant gain of a new link spare the
  // lookups of the table and the antennas, and an empty ground type name is not reported as
  // missing.
  link.setIr5(90);
  link.transmitter().setGroundTypeName("");
  EXPECT_EQ(link.validate(), 0);
}

}  // namespace
