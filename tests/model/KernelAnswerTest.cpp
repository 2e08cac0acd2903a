/*
 * Turns raw kernel text and an exit status into an answer and checks what the user is told. A text
 * without results must fail, carry the right message and leave the link without valid results. The
 * end record and the names of signals are checked apart, since they need no link.
 */
#include "model/KernelAnswer.h"

#include "model/Link.h"

#include <gtest/gtest.h>

namespace {

TEST(KernelAnswerTest, AnswersWithoutResults) {
  struct Case {
    const char* what;
    const char* output;
    int exitStatus;
    const char* message;
  };
  // A whole record has its message line quoted, while a record cut short gives the exit status
  // after a comma. Without a record the status follows a colon, even when it is 0.
  const Case cases[] = {
      {"error record",
       " \r\n#60\r\n#50\r\n8FO8\r\nombrel version 2.6\r\nSat\r\n"
       "lectureFichierEntree : Erreur=1029 (stdin) date invalide\r\n#95\r\n",
       1,
       "Erreur retourn\xE9"
       "e par le noyau:\n'lectureFichierEntree : Erreur=1029 (stdin) "
       "date invalide'"},
      {"short error record", "#60\n#50\n8FO8\n", 1,
       "Erreur retourn\xE9"
       "e par le noyau, code = 1"},
      {"nothing", "", -1,
       "Erreur retourn\xE9"
       "e par le noyau: code = -1"},
      {"progress only", " \r\n#60\r\nEtude des diff\xE9rents chemins\r\n", 0,
       "Erreur retourn\xE9"
       "e par le noyau: code = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Link link;
    const KernelAnswer answer = readKernelOutput(c.output, c.exitStatus, link);
    EXPECT_EQ(answer.result, Computation::kernelFailed);
    EXPECT_EQ(answer.message, c.message);
    EXPECT_EQ(link.resultsValid(), 0);
  }
}

TEST(KernelAnswerTest, TheEndRecordIsWholeOrAbsent) {
  // Four lines must stand between "#50" and "#95"; three are not enough. The last line end may be
  // missing.
  const struct {
    const char* text;
    bool whole;
  } cases[] = {
      {"#50\r\n8FO8\r\nombrel version 2.6\r\nSat\r\nfin : Erreur=   0 ()\r\n#95\r\n", true},
      {"#45\n#50\ns\nv\nd\nm\n#95", true},
      {"#50\ns\nv\nd\nm\n", false},
      {"#50\ns\nv\nd\nm\n#9", false},
      {"#50\ns\nv\nd\n#95\n", false},
      {"", false},
      {"#95\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(hasEndRecord(c.text), c.whole);
  }
}

TEST(KernelAnswerTest, SignalsAreNamed) {
  EXPECT_EQ(kernelSignalText(9), "Le noyau a \xE9t\xE9 arr\xEAt\xE9 par le signal 9 SIGKILL");
  EXPECT_EQ(kernelSignalText(11), "Le noyau a \xE9t\xE9 arr\xEAt\xE9 par le signal 11 SIGSEGV");
}

}  // namespace
