/*
 * Feeds kernel output to a KernelOutputReader and checks both halves of its work: the events it
 * reports while bytes arrive, and the answer finish gives once the kernel has ended. Events are
 * drained with next after a take. finish then weighs the kept text against the exit status, the
 * signal and the caller's cut, and fills the link. Results count only with a whole end record,
 * exit status 0 and no signal.
 */
#include "model/KernelOutputReader.h"

#include "model/Link.h"
#include "model/LinkFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the reader reported while the output came, as "phase:<text>", "results" and
// "record:<text>".
std::vector<std::string> eventsOf(KernelOutputReader& reader) {
  std::vector<std::string> events;
  KernelOutputEvent event;
  std::string text;
  // next is asked until it has nothing more; one piece can bring several events, and an incomplete
  // line brings none yet. The text is used for phases and records only.
  while (reader.next(event, text)) {
    switch (event) {
      case KernelOutputEvent::phase:
        events.push_back("phase:" + text);
        break;
      case KernelOutputEvent::results:
        events.push_back("results");
        break;
      case KernelOutputEvent::errorRecord:
        events.push_back("record:" + text);
        break;
    }
  }
  return events;
}

// The output given in pieces of the size asked for, the events gathered after each.
std::vector<std::string> readInPieces(KernelOutputReader& reader, const std::string& output, std::size_t piece) {
  std::vector<std::string> events;
  for (std::size_t at = 0; at < output.size(); at += piece) {
    reader.take(output.substr(at, piece));
    for (std::string& event : eventsOf(reader)) events.push_back(std::move(event));
  }
  return events;
}

std::string fileText(const std::string& path) {
  // Binary mode keeps the CRLFs as they are. A file that cannot be opened gives an empty text.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A result text of one hour and the link it answers; the kernel ends it with its end
// record, whose message line carries the code.
const char kResults[] = HLV_TEST_DATA_DIR "/model/result-sb-hour5.txt";

Link linkOfTheResults() {
  Link link = makeFilledLink();
  link.setHour(5);
  return link;
}

std::string endRecord(const char* code) {
  // The code goes in as written, blanks included, and the answer quotes the message line the same
  // way: "   0" comes back as "Erreur=   0".
  return std::string("#50\r\n0001\r\nombrel version 2.6\r\nSat Dec 12 18:04:16 2026\r\nmain : Erreur=") + code +
         " (Fin normal)\r\n#95\r\n";
}

// Results and their end record, without the last line end, whose result text after its
// "#40" line is size bytes long: the version line of the end record is lengthened.
std::string resultsOfSize(const std::string& results, std::size_t size) {
  std::string whole = results + endRecord("   0");
  // Drops the CRLF after "#95", so the text ends on the last byte of the end record; one byte less
  // kept breaks the record.
  whole.erase(whole.size() - 2);
  const std::size_t text = whole.size() - (whole.find("#40\r\n") + 5);
  const std::size_t version = whole.rfind("ombrel version");
  // Blanks make up the difference: with 900 bytes after the "#40" line and a size of 1000, 100 are
  // inserted. The text must not already be longer than size, or the unsigned difference wraps.
  // rfind above picks the last version line, the one in the end record.
  return whole.insert(version, std::string(size - text, ' '));
}

TEST(KernelOutputReaderTest, ThePhasesComeAsTheBytesComeWhateverTheirPieces) {
  const std::string output =
      " \r\n#60\r\nEtude du mod\xE8le g\xE9om\xE9trique\r\n#96\r\nEtude des diff\xE9rents chemins\r\n"
      "Etude du chemin 01 : 1F2\r\n#40\r\n#41\r\n";
  // Tags such as "#60" and "#96" give no event, a line with a single blank is a phase, and after
  // "#40" nothing more is reported, not even for "#41".
  const std::vector<std::string> expected = {"phase: ", "phase:Etude du mod\xE8le g\xE9om\xE9trique",
                                             "phase:Etude des diff\xE9rents chemins", "phase:Etude du chemin 01 : 1F2",
                                             "results"};
  // One byte at a time puts \r and \n in separate pieces and cuts each tag; the full size gives
  // all events from one take.
  for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, output.size()}) {
    SCOPED_TRACE(piece);
    KernelOutputReader reader;
    EXPECT_EQ(readInPieces(reader, output, piece), expected);
    EXPECT_TRUE(reader.inResults());
  }
}

TEST(KernelOutputReaderTest, AWholeErrorRecordGivesItsMessageAndCodeAndNothingAfterIt) {
  const std::string output =
      "#60\r\n#50\r\n0001\r\nHalvane version 2.6\r\nSat Dec 12 18:04:16 2026\r\n"
      "lectureEntree : Erreur=1004 (frequence hors limites)\r\n#95\r\nEtude du chemin 01 : F\r\n";
  KernelOutputReader reader;
  EXPECT_EQ(readInPieces(reader, output, 5),
            std::vector<std::string>({"record:lectureEntree : Erreur=1004 (frequence hors limites)"}));
  ASSERT_TRUE(reader.recordCode());
  EXPECT_EQ(*reader.recordCode(), 1004);
  Link link;
  // The kernel ended by signal 9, yet the message comes from the record: a whole error record
  // without results before it wins over the signal.
  const KernelAnswer answer = reader.finish(KernelEnd{-1, 9, false}, link);
  EXPECT_EQ(answer.result, Computation::kernelFailed);
  EXPECT_EQ(answer.message,
            "Erreur retourn\xE9"
            "e par le noyau:\n'lectureEntree : Erreur=1004 (frequence hors limites)'");
  EXPECT_EQ(link.resultsValid(), 0);
}

// Each way an output can end, and what the user is told; the texts written out.
TEST(KernelOutputReaderTest, EachEndingGetsItsAnswer) {
  const std::string results = "#60\r\nEtude\r\n" + fileText(kResults);
  // Stops the test if the results file could not be read, since the cases below are built from it.
  ASSERT_NE(results.find("#40"), std::string::npos);
  const std::string recorded = results + endRecord("   0");
  const std::string withoutEnd = results;
  const std::string failedAtEnd = results + endRecord("1301");
  const std::string fillingTheLimit = resultsOfSize(results, kKernelOutputLimit);
  const std::string pastTheLimit = resultsOfSize(results, kKernelOutputLimit + 1);
  struct Case {
    const char* what;
    std::string output;
    KernelEnd end;
    Computation result;
    std::string message;
    int valid;
  };
  // The values of each end are the exit status, the signal and whether the caller cut the output.
  // After results, a whole end record is not enough: a nonzero exit status or a signal still fails
  // the answer. The two cases around the limit differ by one byte, which costs the "5" of "#95"
  // and so the whole record.
  const Case cases[] = {
      {"results and their end record", recorded, {0, 0, false}, Computation::done, "", 1},
      {"no results",
       "#60\r\nEtude du mod\xE8le g\xE9om\xE9trique\r\n",
       {7, 0, false},
       Computation::kernelFailed,
       "Erreur retourn\xE9"
       "e par le noyau: code = 7",
       0},
      {"a short error record",
       "#60\r\n#50\r\n0001\r\nversion\r\n",
       {3, 0, false},
       Computation::kernelFailed,
       "Erreur retourn\xE9"
       "e par le noyau, code = 3",
       0},
      {"a signal",
       "#60\r\nEtude\r\n",
       {-1, 11, false},
       Computation::kernelFailed,
       "Le noyau a \xE9t\xE9 arr\xEAt\xE9 par le signal 11 SIGSEGV",
       0},
      {"results without the end record",
       withoutEnd,
       {0, 0, false},
       Computation::kernelFailed,
       "R\xE9sultats du noyau incomplets : l'enregistrement de fin (#50 ... #95) manque, "
       "le noyau s'est arr\xEAt\xE9 avant la fin",
       0},
      {"results and their end record, then a failing exit status",
       recorded,
       {1, 0, false},
       Computation::kernelFailed,
       "Erreur retourn\xE9"
       "e par le noyau:\n'main : Erreur=   0 (Fin normal)'",
       0},
      {"results and their end record, then a signal",
       recorded,
       {-1, 9, false},
       Computation::kernelFailed,
       "Le noyau a \xE9t\xE9 arr\xEAt\xE9 par le signal 9 SIGKILL",
       0},
      {"results and their end record filling what is kept", fillingTheLimit, {0, 0, false}, Computation::done, "", 1},
      {"results and their end record one byte past what is kept: the end record's last line is cut",
       pastTheLimit,
       {0, 0, false},
       Computation::kernelFailed,
       "R\xE9sultats du noyau incomplets : l'enregistrement de fin (#50 ... #95) manque, "
       "le noyau s'est arr\xEAt\xE9 avant la fin",
       0},
      {"results then an error in the end record",
       failedAtEnd,
       {1, 0, false},
       Computation::kernelFailed,
       "Erreur retourn\xE9"
       "e par le noyau:\n'main : Erreur=1301 (Fin normal)'",
       0},
      {"results the parser refuses",
       "#40\r\n#41\r\nnot a result\r\n",
       {0, 0, false},
       Computation::resultsUnreadable,
       "erreur de lecture des resultats",
       0},
      {"results cut by the caller",
       "#40\r\n#41\r\nnot a result\r\n",
       {0, 0, true},
       Computation::resultsUnreadable,
       "erreur de lecture des resultats\n(sortie du noyau coup\xE9"
       "e apr\xE8s 512000 octets)",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KernelOutputReader reader;
    reader.take(c.output);
    Link link = linkOfTheResults();
    const KernelAnswer answer = reader.finish(c.end, link);
    EXPECT_EQ(answer.result, c.result);
    EXPECT_EQ(answer.message, c.message);
    EXPECT_EQ(link.resultsValid(), c.valid);
  }
}

TEST(KernelOutputReaderTest, TheResultsAreKeptUpToTheLimit) {
  KernelOutputReader reader;
  reader.take("#40\r\n");
  reader.take(std::string(kKernelOutputLimit - 10, 'r'));
  // Ten bytes of room are left, so 10 of these 100 are kept and the rest, with the end record, is
  // dropped.
  reader.take(std::string(100, 'r') + "\r\n#50\r\n1\r\n2\r\n3\r\nfin : Erreur=0 ()\r\n#95\r\n");
  Link link;
  // The end record lay past the limit: it is not there.
  const KernelAnswer answer = reader.finish(KernelEnd{0, 0, false}, link);
  EXPECT_NE(answer.result, Computation::done);
  EXPECT_EQ(link.resultsValid(), 0);
}

TEST(KernelOutputReaderTest, TheErrorRecordsCodeIsReadFromItsMessageLine) {
  // The second argument is the answer when no code can be read: no "Erreur=", no digits after it,
  // or a number too large, as 1000000 is. Blanks before the digits are skipped, so "   7" gives 7.
  EXPECT_EQ(errorRecordCode("lectureEntree : Erreur=1004 (frequence hors limites)", -1), 1004);
  EXPECT_EQ(errorRecordCode("setup : Erreur=   7 (fichier absent)", -1), 7);
  EXPECT_EQ(errorRecordCode("setup : Erreur= (rien)", -1), -1);
  EXPECT_EQ(errorRecordCode("aucun code ici", 5), 5);
  EXPECT_EQ(errorRecordCode("x : Erreur=1000000 (trop grand)", 5), 5);
}

}  // namespace
