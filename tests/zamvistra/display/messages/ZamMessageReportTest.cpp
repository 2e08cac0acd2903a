/*
 * Checks the text a report ends up with: the translation in the display's language when its
 * conversions fit the arguments, otherwise the English text passed by the caller. Each report is
 * caught by ErrorRecorder, which marks errors with "E:" and warnings with "W:". The display finds
 * its French file through ZAMLANG and ZAMDB, which must be set before initDatabase.
 */
#include "zamvistra/display/messages/ZamMessageReport.h"

#include "platform/ScratchDirectory.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A null second, or null first and second, means the report carries fewer arguments.
struct ReportCase {
  const char* key;
  const char* first;
  const char* second;
  const char* expected;
};

TEST(ZamMessageReportTest, KeysAreReportedInTheDisplaysLanguageElseInEnglish) {
  ScratchDirectory dir;
  dir.write("msgs/app.dbm",
            "// ZamMessageDatabase 3\n// Language: fr_FR\n// Encoding: US-ASCII\n"
            "\"&Two\" \"%s : fichier %s introuvable\"\n"
            "\"&None\" \"Pas de port\"\n"
            "\"&Number\" \"%d objets\"\n"
            "\"&TooMany\" \"%s %s %s\"\n");
  setenv("ZAMLANG", "fr_FR.US-ASCII", 1);
  setenv("ZAMDB", "msgs/app.dbm", 1);
  ZamDisplay display("TestReports");
  display.setPath(dir.path().c_str());
  display.initDatabase();
  const ReportCase cases[] = {
      {"&Two", "P::readFile", "a.zam", "E:P::readFile : fichier a.zam introuvable"},
      {"&None", nullptr, nullptr, "E:Pas de port"},
      // A translation whose conversions are not the ones the key promises is not used.
      {"&Number", "x", nullptr, "E:english x"},
      {"&TooMany", "x", "y", "E:english x y"},
      {"&Unknown", "x", "y", "E:english x y"},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.key);
    ErrorRecorder errors;
    // The English text has as many conversions as the case has arguments, so it is always a
    // fitting fallback.
    const char* english = c.second ? "english %s %s" : (c.first ? "english %s" : "english");
    ZamReportError(&display, c.key, english, c.first, c.second);
    EXPECT_EQ(errors.lines, std::vector<std::string>{c.expected});
  }
  unsetenv("ZAMLANG");
  unsetenv("ZAMDB");
  ZamLocale::get().setDatabaseLanguage(nullptr);
}

TEST(ZamMessageReportTest, WithoutADisplayTheEnglishTextIsAWarningOrAnError) {
  ErrorRecorder errors;
  // A doubled percent sign becomes a single one in the English text, unlike in ZamFillMessage,
  // which copies it as it stands.
  ZamReportWarning(nullptr, "&Key", "the %s is 100%% sure", "text");
  ZamReportError(nullptr, "&Key", "plain");
  EXPECT_EQ(errors.lines, (std::vector<std::string>{"W:the text is 100% sure", "E:plain"}));
}

}  // namespace
