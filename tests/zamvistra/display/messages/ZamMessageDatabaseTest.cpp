/*
 * Exercises the message database from its file text up to a display that translates with it. A
 * file comes in two forms: one with several languages under each key, and one whose header names a
 * single language and its encoding. The tests read both forms, refuse bad headers, edit entries
 * and write them out again. The display tests then find the file through ZAMLANG and ZAMDB and
 * switch languages. These set a database language in the shared ZamLocale, so they clear it at the
 * end.
 */
#include "zamvistra/display/messages/ZamMessageDatabase.h"

#include "platform/ScratchDirectory.h"
#include "zamvistra/display/MessageBoxRecorder.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/messages/ZamSetLanguage.h"
#include "zamvistra/display/values/ZamSymbol.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Tests compare languages by pointer, which works because the same name gives the same symbol each
// time.
ZamSymbol* symbol(const char* name) { return ZamGetSymbol(name, 1); }

// Sets or clears an environment variable for the length of one test.
class EnvironmentSetting {
 public:
  // A null value clears the variable. Only the pointer to the name is kept, so the name must
  // outlive the object, as a literal does.
  EnvironmentSetting(const char* name, const char* value) : name_(name) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvironmentSetting() { unsetenv(name_); }

 private:
  const char* name_;
};

// Each key is followed by the number of its texts and then by pairs of language and text. The
// pairs may sit on the key's line, as for "&Quote", whose text also holds escaped quotes and an
// escaped line feed.
const char kMultiLanguage[] =
    "// ZamMessageDatabase 2.00 Mon Jan  1 00:00:00 2001\n"
    "\"&Open\" 2\n"
    "\"en_US\" \"Open\"\n"
    "\"fr_FR\" \"Ouvrir\"\n"
    "\"&Quote\" 1 \"en_US\" \"say \\\"hi\\\"\\n\"\n";

TEST(ZamMessageDatabaseTest, VersionTwoIgnoresLanguageLines) {
  ZamMessageDatabase database;
  std::istringstream in(
      "// ZamMessageDatabase 2\n// Language: fr_FR\n// Encoding: US-ASCII\n"
      "\"&Open\" \"Ouvrir\"\n");
  // The lines are body text of the multi-language form, where they end the read.
  EXPECT_TRUE(database.read(in, nullptr, "test"));
  EXPECT_EQ(database.entryCount(), 0);
  EXPECT_EQ(database.languages().length(), 0);
}

TEST(ZamMessageDatabaseTest, ReadsTheMultiLanguageForm) {
  ZamMessageDatabase database;
  std::istringstream in(kMultiLanguage);
  ASSERT_TRUE(database.read(in, nullptr, "test"));
  EXPECT_STREQ(database.lookup("&Open", symbol("fr_FR")), "Ouvrir");
  EXPECT_STREQ(database.lookup("&Open", symbol("en_US")), "Open");
  EXPECT_STREQ(database.lookup("&Quote", symbol("en_US")), "say \"hi\"\n");
  // Null stands both for a known key without this language and for an unknown key.
  EXPECT_EQ(database.lookup("&Quote", symbol("fr_FR")), nullptr);
  EXPECT_EQ(database.lookup("&Missing", symbol("en_US")), nullptr);
  EXPECT_EQ(database.languages().length(), 2);
}

TEST(ZamMessageDatabaseTest, RefusesBadHeadersWithTheirMessages) {
  // The two versions of size 1e300 do not fit any integer, so they must be refused without relying
  // on a conversion to one.
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  } cases[] = {
      {"future version", "// ZamMessageDatabase 3.5\n\"&A\" \"a\"\n", "Not a valid"},
      {"version past any integer", "// ZamMessageDatabase 1e300\n\"&A\" \"a\"\n", "Not a valid"},
      {"negative version", "// ZamMessageDatabase -1e300\n\"&A\" \"a\"\n", "Not a valid"},
      {"wrong word", "// ZamMessageBase 3\n", "Not a valid"},
      {"no slashes", "ZamMessageDatabase 3\n", "Not a valid"},
      {"empty", "", "Not a valid"},
      {"language line cut", "// ZamMessageDatabase 3\n// Lang: fr_FR\n", "Not a valid"},
      {"unknown encoding", "// ZamMessageDatabase 3\n// Language: fr_FR\n// Encoding: KOI8-R\n\"&A\" \"a\"\n",
       "not compatible"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxRecorder recorder;
    ZamMessageDatabase database;
    std::istringstream in(c.text);
    EXPECT_FALSE(database.read(in, nullptr, "Reader"));
    ASSERT_EQ(recorder.boxes.size(), 1u);
    // The third argument of read is put in front of the message, so the user sees which caller
    // failed.
    EXPECT_EQ(recorder.boxes[0].text.rfind("Reader: ", 0), 0u) << recorder.boxes[0].text;
    EXPECT_NE(recorder.boxes[0].text.find(c.message), std::string::npos);
    EXPECT_EQ(database.entryCount(), 0);
  }
}

// A text longer than any message stops the reading where it begins.
TEST(ZamMessageDatabaseTest, AnOverlongTextEndsTheEntries) {
  // One good entry comes first, to show that what was read before the overlong text is kept.
  const std::string head = "// ZamMessageDatabase 3\n// Language: en_US\n// Encoding: US-ASCII\n\"&A\" \"a\"\n";
  for (std::size_t length : {std::size_t{65536}, std::size_t{65537}}) {
    SCOPED_TRACE(length);
    ZamMessageDatabase database;
    std::istringstream in(head + "\"&B\" \"" + std::string(length, 'b') + "\"\n");
    // Reading still succeeds at both lengths. With 65536 characters "&B" is stored, with 65537 it
    // is missing.
    EXPECT_TRUE(database.read(in, nullptr, "Reader"));
    EXPECT_STREQ(database.lookup("&A", symbol("en_US")), "a");
    const char* b = database.lookup("&B", symbol("en_US"));
    EXPECT_EQ(b != nullptr, length == 65536);
  }
}

TEST(ZamMessageDatabaseTest, OneLanguageFileStoresTextsUnderItsLanguage) {
  ZamMessageDatabase database;
  // A line between the version and the language line is passed over, and so is the word after the
  // version number.
  std::istringstream in(
      "// ZamMessageDatabase 3 Tue\nThis line is skipped\n// Language: de_DE\n"
      "// Encoding: US-ASCII\n\"&Open\" \"Offnen\"\n\"&Close\" \"Schliessen\"\n");
  ASSERT_TRUE(database.read(in, nullptr, nullptr));
  EXPECT_STREQ(database.lookup("&Close", symbol("de_DE")), "Schliessen");
  EXPECT_EQ(database.entryCount(), 2);
}

TEST(ZamMessageDatabaseTest, EntriesAddRemoveAndWriteBack) {
  ZamMessageDatabase database;
  ZamMessage* entry = database.addEntry("&K");
  entry->setText(symbol("en_US"), "one");
  // A second text for the same language replaces the first, so the entry ends with two texts and
  // not three.
  entry->setText(symbol("en_US"), "two");
  entry->setText(symbol("fr_FR"), "deux");
  EXPECT_STREQ(database.lookup("&K", symbol("en_US")), "two");
  EXPECT_EQ(entry->texts().length(), 2);
  database.addEntry("&L")->setText(symbol("fr_FR"), "ligne\nsuivante");

  std::ostringstream one;
  // With a language given, the one-language form is written. "&L" has no English text, so its key
  // is left out altogether.
  database.write(one, symbol("en_US"), "US-ASCII");
  EXPECT_NE(one.str().find("// Language: en_US\n// Encoding: US-ASCII\n\"&K\" \"two\"\n"), std::string::npos);
  EXPECT_EQ(one.str().find("&L"), std::string::npos);

  std::ostringstream all;
  // Without a language every text is written, in a form that read accepts again. The copy proves
  // that the line feed inside "&L" survives the escaping.
  database.write(all, nullptr, nullptr);
  ZamMessageDatabase copy;
  std::istringstream in(all.str());
  ASSERT_TRUE(copy.read(in, nullptr, nullptr));
  EXPECT_STREQ(copy.lookup("&L", symbol("fr_FR")), "ligne\nsuivante");
  EXPECT_STREQ(copy.lookup("&K", symbol("fr_FR")), "deux");

  database.removeLanguage(symbol("fr_FR"));
  EXPECT_EQ(database.lookup("&K", symbol("fr_FR")), nullptr);
  EXPECT_TRUE(database.removeEntry("&K"));
  // The second removal finds nothing and says so with false.
  EXPECT_FALSE(database.removeEntry("&K"));
  EXPECT_EQ(database.findEntry("&K"), nullptr);
}

TEST(ZamMessageDatabaseTest, DisplayTranslatesInItsLanguageAndReloadsForANewOne) {
  ScratchDirectory dir;
  dir.write("msgs/app.dbm",
            "// ZamMessageDatabase 3\n// Language: en_US\n// Encoding: US-ASCII\n"
            "\"&Open\" \"Open\"\n");
  // The French file lies below the folder of the English one, under locale and the full language
  // name with its encoding, and has the same file name.
  dir.write("msgs/locale/fr_FR.US-ASCII/app.dbm",
            "// ZamMessageDatabase 3\n// Language: fr_FR\n// Encoding: US-ASCII\n"
            "\"&Open\" \"Ouvrir\"\n");
  // Both variables must be set before initDatabase, which takes the language and the file from
  // them. The file name is relative and is found through the path set on the display.
  EnvironmentSetting language("ZAMLANG", "en_US.US-ASCII");
  EnvironmentSetting file("ZAMDB", "msgs/app.dbm");
  ZamDisplay display("TestMessages");
  display.setPath(dir.path().c_str());
  display.initDatabase();
  EXPECT_STREQ(display.getCurrentLanguage()->getName(), "en_US.US-ASCII");
  EXPECT_EQ(ZamLocale::get().getDatabaseLanguage(), symbol("en_US"));
  EXPECT_STREQ(display.getMessage("&Open"), "Open");
  const char* key = "&NotThere";
  EXPECT_EQ(display.getMessage(key), key);  // the very pointer comes back
  EXPECT_EQ(display.getMessage(nullptr), nullptr);
  // translate falls back to the text it is given, whereas getMessage hands back the key itself.
  EXPECT_STREQ(ZamDisplay::translate(&display, key, "fallback"), "fallback");

  int calls = 0;
  auto count = [](ZamDisplay*, void* argument) { ++*static_cast<int*>(argument); };
  display.addLanguageCallback(count, &calls);
  // Fetched before the switch and used after it: changing the language keeps the same database
  // object and adds to it.
  ZamMessageDatabase* database = display.getMessageDatabase();
  display.setCurrentLanguage(symbol("fr_FR.US-ASCII"));
  EXPECT_STREQ(display.getMessage("&Open"), "Ouvrir");
  // The language is recorded under the name from ZAMDB, although the text was read from the file
  // below locale.
  EXPECT_TRUE(database->fileHasLanguage("msgs/app.dbm", symbol("fr_FR")));
  EXPECT_EQ(calls, 1);
  // The file already gave en_US: going back reads nothing again.
  dir.write("msgs/app.dbm",
            "// ZamMessageDatabase 3\n// Language: en_US\n"
            "// Encoding: US-ASCII\n\"&Open\" \"Changed\"\n");
  display.setCurrentLanguage(symbol("en_US.US-ASCII"));
  EXPECT_STREQ(display.getMessage("&Open"), "Open");
  // The callback runs for this change too, even though no file had to be read.
  EXPECT_EQ(calls, 2);
  // The function and its argument are both passed, just as they were when added.
  display.removeLanguageCallback(count, &calls);
  display.setCurrentLanguage(symbol("en_US.US-ASCII"));
  EXPECT_EQ(calls, 2);
  // The language is kept in the shared ZamLocale and not in the display, so it would otherwise
  // carry over into later tests.
  ZamLocale::get().setDatabaseLanguage(nullptr);
}

// The environment names the file as the system does; the toolkit finds it by its Latin-1
// name.
TEST(ZamMessageDatabaseTest, AFileNamedInTheEnvironmentWithAccentsIsRead) {
  ScratchDirectory dir;
  // The name is split after the accent because a hex escape takes in all hex digits that follow,
  // and the "e" of "es" is one.
  const std::string file = dir.write(
      "Donn\xC3\xA9"
      "es/app.dbm",
      "// ZamMessageDatabase 3\n// Language: fr_FR\n// Encoding: US-ASCII\n"
      "\"&Open\" \"Ouvrir\"\n");
  EnvironmentSetting language("ZAMLANG", "fr_FR.US-ASCII");
  EnvironmentSetting database("ZAMDB", file.c_str());
  ZamDisplay display("TestMessages");
  display.initDatabase();
  EXPECT_STREQ(display.getMessage("&Open"), "Ouvrir");
  // The accent is two bytes, C3 A9, in the environment's UTF-8 and one byte, E9, in the Latin-1
  // name the database knows.
  EXPECT_TRUE(display.getMessageDatabase()->fileHasLanguage((dir.path() + "/Donn\xE9"
                                                                          "es/app.dbm")
                                                                .c_str(),
                                                            symbol("fr_FR")));
  ZamLocale::get().setDatabaseLanguage(nullptr);
}

TEST(ZamMessageDatabaseTest, LanguageTextWithEncodingLooksUpTheLanguageAlone) {
  // The encoding stays in the display's language name but is dropped for the database:
  // "fr_FR.ISO-8859-1" looks up "fr_FR".
  EnvironmentSetting language("ZAMLANG", "fr_FR.ISO-8859-1");
  EnvironmentSetting file("ZAMDB", "no/such/file.dbm");
  ZamDisplay display("TestMessages");
  display.initDatabase();  // a missing file is skipped without a message
  EXPECT_EQ(ZamLocale::get().getDatabaseLanguage(), symbol("fr_FR"));
  EXPECT_STREQ(display.getCurrentLanguage()->getName(), "fr_FR.ISO-8859-1");
  EXPECT_EQ(display.getMessageDatabase()->entryCount(), 0);
  ZamLocale::get().setDatabaseLanguage(nullptr);
}

TEST(ZamSetLanguageTest, UnknownUserLocaleWarnsAndLeavesTheLocaleObject) {
  EnvironmentSetting all("LC_ALL", "xx_NOWHERE.UTF-8");
  // Copied as a string, so the comparison below does not depend on the locale object's own
  // storage.
  std::string before = ZamLocale::get().getName();
  EXPECT_EQ(ZamSetLanguage(), 0);
  EXPECT_EQ(ZamLocale::get().getName(), before);
}

TEST(ZamSetLanguageTest, CLocaleIsHandedToTheLocaleObject) {
  EnvironmentSetting all("LC_ALL", "C");
  EXPECT_EQ(ZamSetLanguage(), 1);
  EXPECT_STREQ(ZamLocale::get().getName(), "C");
}

}  // namespace

// The header's version at each side of the last accepted one (3, the toolkit's 300 / 100,
// truncated after multiplying by 100) and of the lowest (0).
TEST(ZamMessageDatabaseTest, TheVersionIsAcceptedUpToThreeAndAHundredthPastIsRefused) {
  // 3.009 becomes 300.9 and is cut to 300, which passes; 3.01 becomes 301 and fails. At the lower
  // end 0.001 is cut to 0 and passes, while -0.01 becomes -1 and fails.
  static const struct {
    const char* version;
    bool accepted;
  } cases[] = {
      {"2.99", true}, {"3", true},  {"3.00", true}, {"3.009", true}, {"3.01", false},  {"3.011", false},
      {"3.1", false}, {"4", false}, {"0", true},    {"0.001", true}, {"-0.01", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    MessageBoxRecorder recorder;
    ZamMessageDatabase database;
    // There is no language line here, yet an accepted file still gives one entry, so the count
    // shows that the body was read.
    std::istringstream in(std::string("// ZamMessageDatabase ") + c.version + "\n\"&A\" \"a\"\n");
    EXPECT_EQ(database.read(in, nullptr, "Reader"), c.accepted);
    EXPECT_EQ(recorder.boxes.size(), c.accepted ? 0u : 1u);
    EXPECT_EQ(database.entryCount(), c.accepted ? 1 : 0);
  }
}
