// The toolkit's own messages in the language the windowed program sets ("french"): the
// message file holds them under "fr_FR", and no window of the program shows a raw key.
#include "DisplayFixture.h"
#include "MessageBoxRecorder.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamSymbol.h"

#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

class ZamDisplayMessagesTest : public DisplayFixture {
 protected:
  // The conversions of a text ("%s", "%d") in their order.
  static std::vector<std::string> conversions(const std::string& text) {
    std::vector<std::string> found;
    const std::regex conversion("%[a-z]");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), conversion); it != std::sregex_iterator(); ++it)
      found.push_back(it->str());
    return found;
  }
};

TEST_F(ZamDisplayMessagesTest, ALanguageNamedInWordsReadsTheTextsOfItsLanguageAndTerritory) {
  const struct {
    const char* language;
    const char* noFile;
  } cases[] = {{"french", "Fichier introuvable"}, {"English", "No such file"}, {"fr_FR", "Fichier introuvable"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    display->setCurrentLanguage(ZamGetSymbol(c.language, 1));
    EXPECT_STREQ(display->getCurrentLanguage()->getName(), c.language);
    EXPECT_STREQ(display->getMessage("&ZamIFSRNoFile"), c.noFile);
  }
}

// Every key that the file chooser, the message boxes, the colour chooser, the panel, image
// and message-file readers, the printer and the managers show, in French: a text of its
// own, with the conversions of its English text in their order.
TEST_F(ZamDisplayMessagesTest, EveryToolkitMessageTheWindowsShowHasItsFrenchText) {
  const char* const keys[] = {
      // The file chooser and the message boxes.
      "&ZamIFSRBadDirectory", "&ZamIFSRNoFile", "&ZamIFSRNoTextName", "&ZamIFSRNoTextNameOpen", "&ZamIFSRReplace",
      "&MessageTitle", "&ZamSTDNoBitmapError", "&ColorChooserTitle", "&ZamErrorTitle", "&ZamWarningTitle",
      // Panel files, resource blocks and the message file.
      "&ZamDRBCannotOpenFileError", "&ZamCannotGetDataBlock", "&ZamMDreadHeader", "&ZamMDreadHeaderEncoding",
      "&ZamMsg020001", "&ZamMsg020002", "&ZamMsg020003", "&ZamMsg020004", "&ZamMsg020005", "&ZamMsg020006",
      "&ZamMsg020007", "&ZamMsg020008", "&ZamMsg021001", "&ZamDGOLFHBadCurrentLookWarning",
      // Images.
      "&ZamDRBUnknownFmtError", "&ZamBRCannotOpenError", "&ZamBRUnknownFmtError", "&ZamBRFmtError",
      "&ZamBRUnColIdxError", "&ZamBSNoDataError", "&ZamBSCannotOpenError", "&ZamRMBBadFormatError",
      "&ZamRMBBadTypeError", "&ZamRACBNotXPMError", "&ZamRACBXPMBadHeaderError", "&ZamRACBXPMBadColDescError",
      "&ZamMsg030000", "&ZamMsg030001", "&ZamMsg031000", "&ZamMsg031001", "&ZamMsg031003", "&ZamMsg031004",
      "&ZamAVSBBGBadDepth",
      // Printing.
      "&ZamMsg015000", "&ZamMsg015001", "&ZamMsg015003", "&ZamMsg015005", "&ZamMsg015006", "&ZamMsg015007",
      "&ZamMsg015008", "&ZamMsg015009",
      // Managers.
      "&ZamMATOAlrIn", "&ZamMAVAlrConn", "&ZamMAVIsCont", "&ZamMAVConToOther", "&ZamMRVNoView", "&ZamMSDBCouldntAllBm"};
  std::vector<std::string> english;
  display->setCurrentLanguage(ZamGetSymbol("english", 1));
  for (const char* key : keys) english.emplace_back(display->getMessage(key));
  display->setCurrentLanguage(ZamGetSymbol("french", 1));
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    SCOPED_TRACE(keys[i]);
    const std::string french = display->getMessage(keys[i]);
    EXPECT_NE(english[i], keys[i]);
    EXPECT_NE(french, keys[i]);
    EXPECT_NE(french.front(), '&');
    EXPECT_EQ(conversions(french), conversions(english[i]));
  }
  EXPECT_STREQ(display->getMessage("&ZamIFSRReplace"), "%s existe d\xE9j\xE0. Le remplacer ?");
  EXPECT_STREQ(display->getMessage("&MessageTitle"), "Message");
  // The print file that cannot be created, or written, is told with the system's reason after it.
  EXPECT_STREQ(display->getMessage("&ZamMsg015003"),
               "Impossible de cr\xE9"
               "er le fichier d'impression %s : %s");
  EXPECT_STREQ(display->getMessage("&ZamMsg015007"),
               "Impossible d'\xE9"
               "crire le fichier d'impression %s : %s");
  // A reader too slow for the print is told what it did, in the limit's seconds.
  EXPECT_STREQ(display->getMessage("&ZamMsg015008"), "le programme qui le lit n'a rien pris depuis %s s");
  EXPECT_STREQ(display->getMessage("&ZamMsg015009"), "le programme qui le lit n'a pas tout pris en %s s");
}

// The error and warning boxes of the toolkit are titled in the display's language.
TEST_F(ZamDisplayMessagesTest, TheToolkitsBoxesAreTitledInTheDisplaysLanguage) {
  MessageBoxRecorder recorder;
  display->setCurrentLanguage(ZamGetSymbol("french", 1));
  ZamError("%s: %s", display->getMessage("&ZamIFSRNoFile"), "/liaisons/N\xEEmes.lsn");
  display->setCurrentLanguage(ZamGetSymbol("english", 1));
  ZamError("%s", "plain");
  ASSERT_EQ(recorder.boxes.size(), 2u);
  EXPECT_EQ(recorder.boxes[0].text, "Fichier introuvable: /liaisons/N\xEEmes.lsn");
  EXPECT_EQ(recorder.boxes[0].title, "Erreur");
  EXPECT_EQ(recorder.boxes[1].title, "OrzoVistra Error");
}

}  // namespace
