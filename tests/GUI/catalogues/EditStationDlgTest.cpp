// The station catalogue editor: the sheet over the catalogue, adding, changing and
// deleting rows through the fields, their checks, and OK with its question and the save.
#include "GUI/catalogues/EditStationDlg.h"

#include "GUI/BuildTree.h"
#include "GUI/CatalogueEditorFixture.h"
#include "GUI/LeastSize.h"
#include "GUI/DrawnPanel.h"
#include "GUI/OneStepAngles.h"
#include "GUI/ProgramLocale.h"
#include "GUI/TypedKeys.h"
#include "zamvistra/display/WheelInput.h"
#include "GUI/catalogues/CatalogueSheet.h"
#include "GUI/common/AngleField.h"
#include "GUI/common/Matrix.h"
#include "model/StationList.h"
#include "platform/headless/HeadlessBackend.h"
#include "zamvistra/display/messages/ZamInform.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Station {
  const char* name;
  const char* country;
  double latitude, longitude;  // decimal degrees
};

using StationEditor = HelpRecordingEditor<EditStationDlg, StationList>;

struct EditStationDlgTest : ::testing::Test, CatalogueEditorFixture {
  // The catalogue file made from the stations and loaded, as at start-up.
  void load(const std::vector<Station>& list) {
    StationList made;
    for (const Station& s : list)
      made.add(std::make_unique<StationListNode>(s.name, s.country, s.latitude, s.longitude, 0));
    ASSERT_EQ(made.save(plat::SystemPath::fromText(file)), 0);
    int count = 0;
    ASSERT_EQ(stations.load(plat::SystemPath::fromText(file), count), 0);
  }
  // The sample catalogue a new installation starts with, copied into the test's file.
  void loadSample() {
    StationList sample;
    int count = 0;
    ASSERT_EQ(sample.load(builtFile("/data/station"), count), 0);
    ASSERT_GT(count, 0);
    std::vector<Station> list;
    for (const auto& entry : sample.stations()) {
      const StationListNode& station = *entry.second;
      list.push_back({station.name().c_str(), station.country().c_str(), station.latitude(), station.longitude()});
    }
    load(list);
  }
  std::unique_ptr<StationEditor> open(int unit = 0) {
    theSettings().angleUnit = unit;
    return std::make_unique<StationEditor>(stations, d.display.get());
  }
  // The editor shown over a catalogue of `count` stations named "Station 100" onwards.
  std::unique_ptr<StationEditor> openShownOverNumberedStations(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("Station " + std::to_string(100 + i));
    std::vector<Station> list;
    for (const std::string& name : names) list.push_back(Station{name.c_str(), "Pays", 10.0, 20.0});
    load(list);
    std::unique_ptr<StationEditor> e = open();
    e->show();
    ZamView::showPendingViews();
    ZamDispatchPending();
    return e;
  }
  // The fields of a station: angles as typed, their sides as toggle indexes.
  static void fill(StationEditor& e, const char* name, const char* country, const char* latitude, int south,
                   const char* longitude, int west) {
    type(&e, "StationName", name);
    type(&e, "StationCountry", country);
    type(&e, "Latitude", latitude);
    choose(&e, "LatRef", south);
    type(&e, "Longitude", longitude);
    choose(&e, "LongRef", west);
  }
  static int currentRow(const EditStationDlg& e) { return currentSheetRow(e.sheet()); }
  static void selectRow(StationEditor& e, std::uint16_t row) {
    selectSheetRow(e.sheet(), row);
    e.rowSelected();
  }
  // Every row as shown: name, country and the two angle texts.
  static std::vector<std::string> shown(const EditStationDlg& e) {
    std::vector<std::string> rows;
    const Matrix* sheet = e.sheet();
    for (std::uint16_t r = 0; r < sheet->rowCount(); ++r) {
      std::string line;
      for (std::uint16_t c = 0; c < 4; ++c) line += std::string(sheet->getItem(c, r)->getLabel()) + "|";
      rows.push_back(line);
    }
    return rows;
  }
  // The position of the station of that name in the catalogue file as saved; none when
  // the file holds no such station or cannot be read.
  std::optional<std::pair<float, float>> savedPosition(const char* name, const char* country) const {
    StationList back;
    int count = 0;
    if (back.load(plat::SystemPath::fromText(file), count) != 0) return std::nullopt;
    const StationListNode* saved = back.find(makeSortKey(StationListNode(name, country, 0, 0, 0), " "));
    if (saved == nullptr) return std::nullopt;
    return std::make_pair(saved->latitude(), saved->longitude());
  }
  std::string file = files.file("station.dat");
  StationList stations;
};

const std::vector<Station> kThree = {
    {"Paris", "France", 48.85, 2.35}, {"Dakar", "Senegal", 14.69, -17.44}, {"Sydney", "Australie", -33.87, 151.21}};

}  // namespace

TEST_F(EditStationDlgTest, TheSheetShowsTheCatalogueAndTheFirstStationIsInTheFields) {
  load(kThree);
  auto e = open();
  EXPECT_EQ(shown(*e), (std::vector<std::string>{
                           "Nom|Pays|Latitude|Longitude|", "Dakar|Senegal|14.69 Nord |17.44 Ouest |",
                           "Paris|France|48.85 Nord |2.35   Est |", "Sydney|Australie|33.87  Sud |151.21   Est |"}));
  EXPECT_EQ(e->getObject("StationSheetRect"), nullptr);
  EXPECT_EQ(e->getObject("StationSheet"), e->sheet());
  EXPECT_EQ(currentRow(*e), 1);
  EXPECT_EQ(text(e.get(), "StationName"), "Dakar");
  EXPECT_EQ(text(e.get(), "Longitude"), "17.44");
  EXPECT_EQ(chosen(e.get(), "LongRef"), 1);
  // The header is neither selectable nor editable.
  EXPECT_FALSE(e->sheet()->isItemSensitive(0, 0));
  EXPECT_TRUE(e->sheet()->isItemReadOnly(0, 0));
}

// A user who makes the editor larger sees more of the sheet, not an empty band above
// the fields, which follow the bottom edge.
TEST_F(EditStationDlgTest, TheSheetGrowsWithTheEditor) {
  load(kThree);
  auto e = open();
  expectSheetGrows(*e, 487, 348);
}

TEST_F(EditStationDlgTest, AddedStationsGoByNameThenCountryAndADuplicateIsRefused) {
  load({});
  auto e = open();
  fill(*e, "B", "X", "1", 0, "1", 0);
  e->onAdd(nullptr);
  fill(*e, "A", "X", "12.5", 1, "2", 1);
  e->onAdd(nullptr);
  fill(*e, "A", "W", "3", 0, "3", 0);
  e->onAdd(nullptr);
  EXPECT_EQ(shown(*e), (std::vector<std::string>{"Nom|Pays|Latitude|Longitude|", "A|W|3.00 Nord |3.00   Est |",
                                                 "A|X|12.50  Sud |2.00 Ouest |", "B|X|1.00 Nord |1.00   Est |"}));
  EXPECT_EQ(currentRow(*e), 1);
  // The duplicate: no row, the one the station has selected, a line of the trace and no box.
  fill(*e, "A", "X", "40", 0, "40", 0);
  std::string trace;
  ZamSetTrace(
      true, [](const char* text, void* lines) { *static_cast<std::string*>(lines) += text; }, &trace);
  e->onAdd(nullptr);
  ZamSetTrace(false, nullptr, nullptr);
  EXPECT_EQ(e->rowCount(), 3);
  EXPECT_EQ(currentRow(*e), 2);
  EXPECT_EQ(trace, "erreur : deja dans le tableau\n");
  EXPECT_TRUE(ZamModalScript::prints().empty());
}

// The sheet lists the stations as a French reader looks them up, accents and case aside,
// and a station added goes to its place in that order; the file keeps the catalogue's own
// order, byte for byte as a save of the same stations writes it.
TEST_F(EditStationDlgTest, TheSheetListsTheStationsInReadingOrderAndTheFileKeepsItsOwn) {
  load({{"Noum\xE9"
         "a",
         "France", 10.0, 20.0},
        {"N\xEEmes", "France", 10.0, 20.0},
        {"Zurich", "Suisse", 10.0, 20.0},
        {"\xC9"
         "cully",
         "France", 10.0, 20.0},
        {"Lima", "P\xE9rou", 10.0, 20.0},
        {"Lima", "", 10.0, 20.0}});
  auto e = open();
  fill(*e, "\xC9vry", "France", "10", 0, "20", 0);
  e->onAdd(nullptr);
  EXPECT_EQ(currentRow(*e), 2);
  fill(*e, "ecully", "France", "10", 0, "20", 0);
  e->onAdd(nullptr);
  EXPECT_EQ(currentRow(*e), 1);
  const std::string at = "10.00 Nord |20.00   Est |";
  const std::vector<std::string> sheet = {"Nom|Pays|Latitude|Longitude|",
                                          "ecully|France|" + at,
                                          "\xC9"
                                          "cully|France|" +
                                              at,
                                          "\xC9vry|France|" + at,
                                          "Lima||" + at,
                                          "Lima|P\xE9rou|" + at,
                                          "N\xEEmes|France|" + at,
                                          "Noum\xE9"
                                          "a|France|" +
                                              at,
                                          "Zurich|Suisse|" + at};
  EXPECT_EQ(shown(*e), sheet);
  e->onApply(nullptr);
  EXPECT_TRUE(ZamModalScript::opened().empty()) << "a question or an error";
  StationList same;
  for (const char* name : {"Noum\xE9"
                           "a",
                           "N\xEEmes",
                           "\xC9"
                           "cully",
                           "\xC9vry", "ecully"})
    same.add(std::make_unique<StationListNode>(name, "France", 10.0, 20.0, 0));
  same.add(std::make_unique<StationListNode>("Zurich", "Suisse", 10.0, 20.0, 0));
  same.add(std::make_unique<StationListNode>("Lima", "P\xE9rou", 10.0, 20.0, 0));
  same.add(std::make_unique<StationListNode>("Lima", "", 10.0, 20.0, 0));
  const std::string sameFile = files.file("same.dat");
  ASSERT_EQ(same.save(plat::SystemPath::fromText(sameFile)), 0);
  EXPECT_EQ(contents(file), contents(sameFile));
  EditStationDlg reopened(stations, d.display.get());
  EXPECT_EQ(shown(reopened), sheet);
}

TEST_F(EditStationDlgTest, EachRefusedAngleNamesTheFieldsBoundsAndAddsNothing) {
  const struct {
    int unit;
    const char* latitude;
    const char* longitude;
    const char* message;  // none: accepted
  } cases[] = {
      {0, "91", "0", "La latitude doit \xEAtre comprise entre 0.00 et 90.00"},
      {0, "90", "0", nullptr},
      {0, "", "0", "La latitude doit \xEAtre comprise entre 0.00 et 90.00"},
      {0, "12a", "0", "La latitude doit \xEAtre comprise entre 0.00 et 90.00"},
      {0, "0", "180.01", "La longitude doit \xEAtre comprise entre 0.00 et 180.00"},
      {0, "0", "180", nullptr},
      {0, "45.60", "0", nullptr},
      {1, "45.60", "0",
       "La latitude doit \xEAtre exprim\xE9"
       "e en degr\xE9 minutes"},
      {1, "45.59", "0", nullptr},
      {1, "1.995", "0",
       "La latitude doit \xEAtre exprim\xE9"
       "e en degr\xE9 minutes"},
      {1, "0", "10.75",
       "La longitude doit \xEAtre exprim\xE9"
       "e en degr\xE9 minutes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.latitude) + " / " + c.longitude + " unit " + std::to_string(c.unit));
    load({});
    auto e = open(c.unit);
    fill(*e, "Station", "Pays", c.latitude, 0, c.longitude, 0);
    Shown error;
    if (c.message != nullptr) answer(error);
    e->onAdd(nullptr);
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    EXPECT_EQ(e->rowCount(), c.message != nullptr ? 0 : 1);
    if (c.message == nullptr) continue;
    EXPECT_EQ(error.message, c.message);
    EXPECT_EQ(error.title, "Erreur de saisie");
    const char* field = std::string(c.message).find("latitude") != std::string::npos ? "Latitude" : "Longitude";
    EXPECT_EQ(e->getFocus(), e->getObject(field));
  }
}

// In degrees and minutes the arrows (here the arrow keys, which press them) move a position
// by one minute, carried across the degree, and stop at the field's bounds; in decimal
// degrees by a hundredth, shown with two decimals as the sheet shows it. A value typed off
// that grid (three decimals) goes to the grid's next value the way of the arrow. Whatever
// they show the editor's own check takes, on either side; a value it refuses stays as
// typed, with the bell.
TEST_F(EditStationDlgTest, TheArrowsShowOnlyPositionsTheCheckTakes) {
  const struct {
    int unit;
    const char* field;
    const char* typed;
    int side;       // 1: south or west
    int direction;  // 1: the upper arrow
    const char* shown;
    double read;  // by the editor's check, signed; kRefusedAngle: refused, the bell rung
  } cases[] = {
      {1, "Latitude", "2.00", 0, -1, "1.59", 1.59},       {1, "Latitude", "1.59", 0, 1, "2.00", 2.00},
      {1, "Latitude", "46.59", 1, 1, "47.00", -47.00},    {1, "Latitude", "47.00", 1, -1, "46.59", -46.59},
      {1, "Latitude", "89.59", 0, 1, "90.00", 90.00},     {1, "Latitude", "90.00", 0, 1, "90.00", 90.00},
      {1, "Latitude", "0.01", 0, -1, "0.00", 0.00},       {1, "Latitude", "0.00", 1, -1, "0.00", 0.00},
      {1, "Longitude", "2.00", 0, -1, "1.59", 1.59},      {1, "Longitude", "1.59", 1, 1, "2.00", -2.00},
      {1, "Longitude", "179.59", 1, 1, "180.00", -180.0}, {1, "Longitude", "180.00", 0, 1, "180.00", 180.0},
      {1, "Longitude", "0.00", 0, -1, "0.00", 0.00},      {0, "Latitude", "2.00", 0, -1, "1.99", 1.99},
      {0, "Latitude", "1.99", 1, 1, "2.00", -2.00},       {0, "Longitude", "179.99", 1, 1, "180.00", -180.0},
      {0, "Latitude", "1.59", 0, 1, "1.60", 1.60},        {1, "Longitude", "179.6", 0, 1, "179.6", kRefusedAngle},
      {1, "Latitude", "1.6", 0, 1, "1.6", kRefusedAngle}, {1, "Latitude", "1.995", 1, -1, "1.995", kRefusedAngle},
      {0, "Latitude", "91", 0, -1, "91", kRefusedAngle},  {0, "Latitude", "1.234", 0, 1, "1.24", 1.24},
      {0, "Latitude", "1.236", 0, 1, "1.24", 1.24},       {0, "Latitude", "1.234", 0, -1, "1.23", 1.23},
      {0, "Latitude", "1.236", 0, -1, "1.23", 1.23},      {1, "Latitude", "1.234", 0, 1, "1.24", 1.24},
      {1, "Latitude", "1.236", 0, 1, "1.24", 1.24},       {1, "Latitude", "1.234", 0, -1, "1.23", 1.23},
      {1, "Latitude", "1.586", 0, 1, "1.59", 1.59},       {1, "Longitude", "1.584", 1, -1, "1.58", -1.58},
  };
  load({});
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed + (c.direction > 0 ? " up" : " down") + " unit " +
                 std::to_string(c.unit));
    auto e = open(c.unit);
    type(e.get(), c.field, c.typed);
    const char* sides = std::string(c.field) == "Latitude" ? "LatRef" : "LongRef";
    choose(e.get(), sides, c.side);
    e->setFocus(e->getObject(c.field));
    const int bells = plat::headlessBackend()->beeps();
    GuiDisplay::key(e.get(), c.direction > 0 ? ZamKeyUpArrow : ZamKeyDownArrow);
    EXPECT_EQ(text(e.get(), c.field), c.shown);
    EXPECT_EQ(chosen(e.get(), sides), c.side);
    EXPECT_EQ(plat::headlessBackend()->beeps(), bells + (c.read == kRefusedAngle ? 1 : 0));
    if (c.read == kRefusedAngle) continue;
    // A refusal would open a message box, which fails the test with none answered.
    bool error = true;
    const double read =
        std::string(c.field) == "Latitude" ? e->readLatitude(error, true) : e->readLongitude(error, true);
    EXPECT_FALSE(error);
    EXPECT_NEAR(read, c.read, 1e-9);
  }
}

TEST_F(EditStationDlgTest, TheUnitLabelsAndTheSheetFollowTheUnitSetting) {
  load({{"Paris", "France", 48.5, -2.25}});
  auto e = open(1);
  EXPECT_STREQ(static_cast<ZamMessageLabel*>(e->getObject("UnitLat"))->getLabel(), "deg, min");
  EXPECT_EQ(shown(*e)[1], "Paris|France|48.30 Nord |2.15 Ouest |");
  EXPECT_EQ(text(e.get(), "Latitude"), "48.30");
  EXPECT_STREQ(static_cast<ZamMessageLabel*>(open(0)->getObject("UnitLong"))->getLabel(), "deg, cent");
}

TEST_F(EditStationDlgTest, ModifyMovesTheRowToItsNewPlace) {
  load(kThree);
  auto e = open();
  type(e.get(), "StationName", "Zanzibar");
  e->onModify(nullptr);
  EXPECT_EQ(shown(*e)[3], "Zanzibar|Senegal|14.69 Nord |17.44 Ouest |");
  EXPECT_EQ(e->rowCount(), 3);
  EXPECT_EQ(currentRow(*e), 3);
}

// A refused change keeps the station it was made on.
TEST_F(EditStationDlgTest, ARefusedModifyKeepsTheRow) {
  const struct {
    const char* name;
    const char* latitude;
    int selected;  // the row selected afterwards
  } cases[] = {{"Dakar", "95", 1}, {"Paris", "10", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    load(kThree);
    auto e = open();
    const std::vector<std::string> before = shown(*e);
    type(e.get(), "StationName", c.name);
    type(e.get(), "StationCountry", std::string(c.name) == "Paris" ? "France" : "Senegal");
    type(e.get(), "Latitude", c.latitude);
    Shown error;
    if (std::string(c.latitude) == "95") answer(error);
    e->onModify(nullptr);
    EXPECT_EQ(shown(*e), before);
    EXPECT_EQ(currentRow(*e), c.selected);
  }
}

TEST_F(EditStationDlgTest, DeleteSelectsTheNextRowOrTheNewLastAndMayEmptyTheSheet) {
  load(kThree);
  auto e = open();
  e->onDelete(nullptr);
  EXPECT_EQ(currentRow(*e), 1);
  EXPECT_EQ(text(e.get(), "StationName"), "Paris");
  selectRow(*e, 2);
  e->onDelete(nullptr);
  EXPECT_EQ(currentRow(*e), 1);
  EXPECT_EQ(text(e.get(), "StationName"), "Paris");
  e->onDelete(nullptr);
  EXPECT_EQ(e->rowCount(), 0);
  EXPECT_EQ(currentRow(*e), 0);
  e->onDelete(nullptr);  // nothing left to delete
  EXPECT_EQ(e->sheet()->rowCount(), 1);
}

// A typed angle is the row's when it reads as the field showed it, to the hundredth: a
// hundredth away asks, a third decimal that rounds to the hundredth shown does not.
TEST_F(EditStationDlgTest, OkAsksOnlyWhenTheFieldsDifferFromTheRow) {
  const struct {
    const char* latitude;  // the row holds 14.69
    bool asked;
  } cases[] = {{"14.71", true},   {"14.67", true},   {"14.70", true},  {"14.68", true},
               {"14.694", false}, {"14.686", false}, {"14.696", true}, {"14.684", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.latitude);
    load(kThree);
    auto e = open();
    type(e.get(), "Latitude", c.latitude);
    Shown question;
    if (c.asked) answer(question, false);
    e->onApply(nullptr);
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    if (!c.asked) continue;
    EXPECT_EQ(question.title, "Demande de confirmation");
    EXPECT_EQ(question.message,
              "La station Dakar (Senegal) \xE0 \xE9t\xE9 modifi\xE9"
              "e,\nmais les changements n'ont pas \xE9t\xE9 valid\xE9s\navec le bouton Modifier.\n\n"
              "Voulez vous ignorer cette modification ?");
  }
}

// Every sample station in either unit: a latitude or a longitude typed one step of its
// last decimal away from what the field shows (a hundredth, a minute) and left without
// "Modifier" makes OK ask its question, however the stored value lies between two steps;
// the station untouched asks nothing.
TEST_F(EditStationDlgTest, OkAsksForEveryOneStepEditOfASampleStationAndForNoneUntouched) {
  loadSample();
  for (const int unit : {0, 1}) {
    auto e = open(unit);
    ASSERT_GT(e->rowCount(), 30);
    for (int row = 1; row <= e->rowCount(); ++row) {
      selectRow(*e, std::uint16_t(row));
      for (const char* field : {"Latitude", "Longitude"}) {
        const std::string before = text(e.get(), field);
        for (const int direction : {1, -1}) {
          const std::string typed = one_step::away(before, unit, direction);
          SCOPED_TRACE(text(e.get(), "StationName") + " " + field + " " + before + " -> " + typed + " unit " +
                       std::to_string(unit));
          ASSERT_FALSE(typed.empty());
          type(e.get(), field, typed.c_str());
          Shown question;
          answer(question, false);
          e->onApply(nullptr);
          ASSERT_EQ(ZamModalScript::pending(), 0u) << "OK asked nothing";
          EXPECT_EQ(question.title, "Demande de confirmation");
          e->rowSelected();
        }
      }
      // A question would fail the test, none being answered.
      e->onApply(nullptr);
    }
  }
}

TEST_F(EditStationDlgTest, AnsweringNoKeepsTheEditorAndTheFileYesSavesTheSheet) {
  load(kThree);
  const std::string before = contents(file);
  auto e = open();
  e->onDelete(nullptr);
  type(e.get(), "StationName", "Autre");
  ZamModalScript::pushCancel();
  e->onApply(nullptr);
  EXPECT_EQ(contents(file), before);
  EXPECT_EQ(stations.count(), 3u);
  ZamModalScript::pushApply();
  e->onApply(nullptr);
  EXPECT_EQ(stations.count(), 2u);
  EXPECT_NE(contents(file), before);
}

TEST_F(EditStationDlgTest, EscapeAndTheCloseBoxCancelAndF1OpensTheHelpPage) {
  load(kThree);
  auto e = open();
  ZamModalScript::pushApply([&e](ZamView*) { GuiDisplay::key(e.get(), ZamKeyEscape); });
  EXPECT_FALSE(e->get());
  GuiDisplay::key(e.get(), ZamKeyF1);
  e->onHelp(nullptr);
  EXPECT_EQ(e->helps, (std::vector<std::string>{"hlv_editeur_stations.htm", "hlv_editeur_stations.htm"}));
  EXPECT_EQ(stations.count(), 3u);
}

// A save that fails leaves the old file, shows the code with the system's error number,
// and keeps the editor open with the sheet: the user can retry once the cause is gone.
TEST_F(EditStationDlgTest, ASaveIntoAReadOnlyDirectoryIsShownAndTheEditorKeepsTheSheet) {
  file = files.file("ro/station.dat");
  std::filesystem::create_directories(files.file("ro"));
  load(kThree);
  const std::string before = contents(file);
  LockedDirectory locked(files.file("ro"));
  const bool passed = UnprivilegedChild::run([&] {
    const int refused = locked.error();
    ASSERT_NE(refused, 0) << "the directory is still writable";
    auto e = open();
    e->onDelete(nullptr);
    const std::vector<std::string> sheet = shown(*e);
    Shown error;
    const bool stillOpen = applyWhileShown(*e, error);
    locked.unlock();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(error.title, "Erreur");
    EXPECT_EQ(error.message,
              "Cr\xE9"
              "ation du fichier temporaire \"" +
                  file +
                  "\" pour la sauvegarde des stations impossible.\n"
                  "(disque plein ou prot\xE9g\xE9 en \xE9"
                  "criture ?)\n    (code 45 - " +
                  std::to_string(refused) + ")");
    EXPECT_EQ(contents(file), before);
    EXPECT_EQ(shown(*e), sheet);
    // Writable again, the same OK saves the sheet.
    e->onApply(nullptr);
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    StationList back;
    int count = 0;
    EXPECT_EQ(back.load(plat::SystemPath::fromText(file), count), 0);
    EXPECT_EQ(count, 2);
  });
  EXPECT_TRUE(passed) << UnprivilegedChild::failed();
}

TEST_F(EditStationDlgTest, ASaveWhoseDirectoryIsGoneShowsTheCodeAndTheReason) {
  file = files.file("gone/station.dat");
  std::filesystem::create_directories(files.file("gone"));
  load(kThree);
  std::filesystem::remove_all(files.file("gone"));
  files.write("gone", "a file where the directory was");
  auto e = open();
  Shown error;
  answer(error);
  e->onApply(nullptr);
  EXPECT_NE(error.message.find("(code 45 - " + std::to_string(ENOTDIR) + ")"), std::string::npos) << error.message;
  EXPECT_EQ(e->rowCount(), 3);
}

// A French user's editor shows its values as its fields read them back, in either unit,
// so that "Modifier" and OK take what it shows; a refusal quotes its bounds the same way.
TEST_F(EditStationDlgTest, InTheFrenchLocaleTheEditorTakesBackWhatItShows) {
  ScopedProgramLocale french(kFrenchLocale);
  ASSERT_TRUE(french.taken()) << kFrenchLocale << " is missing (the build generates it)";
  const struct {
    int unit;
    const char *latitude, *longitude;
  } cases[] = {{0, "36.75", "10.25"}, {1, "36.45", "10.15"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    load({{"Tunis", "Tunisie", 36.75, 10.25}});
    auto e = open(c.unit);
    EXPECT_EQ(text(e.get(), "Latitude"), c.latitude);
    EXPECT_EQ(text(e.get(), "Longitude"), c.longitude);
    EXPECT_EQ(shown(*e)[1], std::string("Tunis|Tunisie|") + c.latitude + " Nord |" + c.longitude + "   Est |");
    // No dialog: one would fail the test, none being answered.
    e->onModify(nullptr);
    EXPECT_EQ(shown(*e).size(), 2u);
    type(e.get(), "Latitude", "95");
    Shown error;
    answer(error);
    e->onAdd(nullptr);
    EXPECT_EQ(error.message, "La latitude doit \xEAtre comprise entre 0.00 et 90.00");
    type(e.get(), "Latitude", c.latitude);
    e->onApply(nullptr);
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    const auto saved = savedPosition("Tunis", "Tunisie");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->first, 36.75f);
    EXPECT_EQ(saved->second, 10.25f);
  }
}

// In degrees and minutes the sheet and the fields show whole minutes, those that round to
// 60 carried into the degree, and "Modifier" and OK take the station untouched as it
// stands: no refusal, no question, the position within half a minute of its own. A
// position that shows as zero is on the positive side in either unit, fields and sheet.
TEST_F(EditStationDlgTest, APositionNearAWholeDegreeIsShownInWholeMinutesAndModifiedUntouched) {
  const struct {
    int unit;
    double latitude, longitude;  // decimal degrees
    const char* row;             // as the sheet shows it
    const char *latitudeText, *longitudeText;
  } cases[] = {
      {1, 46.948, 1.993, "Issoudun|France|46.57 Nord |2.00   Est |", "46.57", "2.00"},
      {1, 48.9916, -2.9916, "Issoudun|France|48.59 Nord |2.59 Ouest |", "48.59", "2.59"},
      {1, 48.9999, -151.9999, "Issoudun|France|49.00 Nord |152.00 Ouest |", "49.00", "152.00"},
      {1, -0.9999, 0.9999, "Issoudun|France|1.00  Sud |1.00   Est |", "1.00", "1.00"},
      {1, -1.9925, -1.9925, "Issoudun|France|2.00  Sud |2.00 Ouest |", "2.00", "2.00"},
      {1, 89.9999, 89.9999, "Issoudun|France|90.00 Nord |90.00   Est |", "90.00", "90.00"},
      {1, -89.9999, -179.9999, "Issoudun|France|90.00  Sud |180.00 Ouest |", "90.00", "180.00"},
      {1, 12.5, -70.99966, "Issoudun|France|12.30 Nord |71.00 Ouest |", "12.30", "71.00"},
      {1, 0.0, 0.0, "Issoudun|France|0.00 Nord |0.00   Est |", "0.00", "0.00"},
      {0, 0.0, 0.0, "Issoudun|France|0.00 Nord |0.00   Est |", "0.00", "0.00"},
      {1, -0.0001, -0.0001, "Issoudun|France|0.00 Nord |0.00   Est |", "0.00", "0.00"},
      {0, -0.0001, -0.0001, "Issoudun|France|0.00 Nord |0.00   Est |", "0.00", "0.00"},
  };
  constexpr double kHalfMinute = 0.5 / 60.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " unit " + std::to_string(c.unit));
    load({{"Issoudun", "France", c.latitude, c.longitude}});
    auto e = open(c.unit);
    EXPECT_EQ(shown(*e)[1], c.row);
    EXPECT_EQ(text(e.get(), "Latitude"), c.latitudeText);
    EXPECT_EQ(text(e.get(), "Longitude"), c.longitudeText);
    EXPECT_EQ(chosen(e.get(), "LatRef"), std::string(c.row).find("Sud") != std::string::npos ? 1 : 0);
    EXPECT_EQ(chosen(e.get(), "LongRef"), std::string(c.row).find("Ouest") != std::string::npos ? 1 : 0);
    // OK asks nothing of the fields untouched; a dialog would fail the test, none being
    // answered.
    type(e.get(), "StationName", "Issoudun");
    e->onApply(nullptr);
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    const StationListNode* kept = stations.find(makeSortKey(StationListNode("Issoudun", "France", 0, 0, 0), " "));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->latitude(), float(c.latitude));
    EXPECT_EQ(kept->longitude(), float(c.longitude));
    e = open(c.unit);
    type(e.get(), "StationName", "Allouis");
    e->onModify(nullptr);
    ASSERT_EQ(e->rowCount(), 1);
    EXPECT_EQ(shown(*e)[1], "Allouis" + std::string(c.row).substr(std::string("Issoudun").size()));
    e->onApply(nullptr);
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    const auto saved = savedPosition("Allouis", "France");
    ASSERT_TRUE(saved);
    EXPECT_NEAR(saved->first, c.latitude, kHalfMinute);
    EXPECT_NEAR(saved->second, c.longitude, kHalfMinute);
  }
}

// What the sheet showed is what the model reads back from the saved file, in either unit.
TEST_F(EditStationDlgTest, TheSavedCatalogueReadsBackAsTheSheetShowedIt) {
  const struct {
    int unit;
    const char* latitude;
    const char* longitude;
  } cases[] = {{0, "12.5", "101.25"}, {1, "12.30", "101.15"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    load(kThree);
    auto e = open(c.unit);
    fill(*e, "Saint\r\nMalo \t", "France", c.latitude, 1, c.longitude, 1);
    e->onAdd(nullptr);
    EXPECT_EQ(text(e.get(), "StationName"), "Saint  Malo");
    fill(*e, "Rome", "", "41.54", 0, "12.3", 0);
    e->onAdd(nullptr);
    const std::vector<std::string> sheet = shown(*e);
    ASSERT_EQ(sheet.size(), 6u);
    e->onApply(nullptr);
    StationList back;
    int count = 0;
    ASSERT_EQ(back.load(plat::SystemPath::fromText(file), count), 0);
    EXPECT_EQ(count, 5);
    const StationListNode* added = back.find(makeSortKey(StationListNode("Saint  Malo", "France", 0, 0, 0), " "));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->latitude(), -12.5f);
    EditStationDlg reopened(back, d.display.get());
    EXPECT_EQ(shown(reopened), sheet);
  }
}

// The sheet scrolled by the arrows and the page keys shows every row it brings into sight
// and none of those it scrolled away: what it shows is what a fresh paint shows.
TEST_F(EditStationDlgTest, TheScrolledSheetShowsItsRowsAfresh) {
  std::unique_ptr<StationEditor> e = openShownOverNumberedStations(60);
  Matrix* sheet = e->sheet();
  ZamRect box;
  sheet->boundingBox(box, e->getTransformer());
  for (std::uint16_t key : {std::uint16_t(ZamKeyPageDown), std::uint16_t(ZamKeyDownArrow),
                            std::uint16_t(ZamKeyPageDown), std::uint16_t(ZamKeyPageUp), std::uint16_t(ZamKeyUpArrow)}) {
    SCOPED_TRACE(key);
    ZamEvent press = GuiDisplay::keyEvent(ZamKeyDown, key);
    sheet->handleEvent(press);
    EXPECT_TRUE(drawn::upToDate(e.get(), box));
  }
  // The scroll bar's lower arrow, then its trough below and above the thumb.
  const int right = box.x + int(box.width) - 8, bottom = box.y + int(box.height) - 8;
  for (int y : {bottom, bottom - 30, box.y + 30}) {
    SCOPED_TRACE(y);
    d.wait(1000);
    const std::uint16_t first = sheet->getFirstRow();
    drawn::clickAt(e.get(), right, y);
    EXPECT_NE(sheet->getFirstRow(), first) << "the click scrolls";
    EXPECT_TRUE(drawn::upToDate(e.get(), box));
  }
}

// Clicked again and again, with nothing painted in between, the lower arrow moves every
// row shown up, not only the one it brings into sight: the rows kept are copied whatever
// the last drawing clipped itself to.
TEST_F(EditStationDlgTest, TheSheetScrolledByArrowClicksInARowMovesEveryRow) {
  std::unique_ptr<StationEditor> e = openShownOverNumberedStations(30);
  Matrix* sheet = e->sheet();
  ZamRect box;
  sheet->boundingBox(box, e->getTransformer());
  const int right = box.x + int(box.width) - 8, bottom = box.y + int(box.height) - 8;
  for (int click = 0; click < 3; ++click) {
    d.wait(1000);
    drawn::clickAt(e.get(), right, bottom);
  }
  EXPECT_EQ(sheet->getFirstRow(), 4);
  EXPECT_TRUE(drawn::upToDate(e.get(), box));
}

// The wheel turned over the sheet scrolls its rows three a notch, and no further than
// where the last station fills the bottom row; what it shows is what a fresh paint shows.
TEST_F(EditStationDlgTest, TheWheelScrollsTheSheetThreeRowsANotch) {
  std::unique_ptr<StationEditor> e = openShownOverNumberedStations(30);
  Matrix* sheet = e->sheet();
  ZamRect box, inner;
  sheet->boundingBox(box, e->getTransformer());
  sheet->innerRect(inner, e->getTransformer());
  const ZamRect screen = e->globalBBox();
  const plat::Point over{screen.x + box.x + 60, screen.y + box.y + 60};
  turnWheelAt(over, -1);
  EXPECT_EQ(sheet->getFirstRow(), 4);
  EXPECT_TRUE(drawn::upToDate(e.get(), box));
  turnWheelAt(over, -20);
  ZamRect last;
  ASSERT_TRUE(sheet->rowBBox(30, last, e->getTransformer())) << "the last station is out of sight";
  EXPECT_LE(last.bottom(), inner.bottom());
  EXPECT_LT(inner.bottom() - last.bottom(), 22) << "a row's room left empty under the last station";
  EXPECT_TRUE(drawn::upToDate(e.get(), box));
  turnWheelAt(over, 30);
  EXPECT_EQ(sheet->getFirstRow(), 1);
  EXPECT_EQ(currentRow(*e), 1) << "the wheel selects nothing";
}

// Made smaller than its panel, the editor keeps its panel's size: its sheet never runs
// over its fields and buttons.
TEST_F(EditStationDlgTest, TheEditorIsNeverSmallerThanItsPanel) {
  load(kThree);
  auto e = open();
  expectKeepsPanelSize(*e, 487, 348);
}

// Tab goes through the fields in their order, each position with its side, then the
// buttons; Shift+Tab the other way round.
TEST_F(EditStationDlgTest, TabGoesThroughTheFieldsInTheirOrderThenTheButtons) {
  load(kThree);
  std::unique_ptr<StationEditor> e = open();
  e->show();
  ZamView::showPendingViews();
  ZamDispatchPending();
  const std::vector<std::string> order = {"StationName", "StationCountry", "Latitude",    "LatRef",    "Longitude",
                                          "LongRef",     "AddBtn",         "ModifyBtn",   "DeleteBtn", "(Aide)",
                                          "OkBtn",       "CancelBtn",      "StationSheet"};
  auto focusName = [&e]() -> std::string {
    ZamGraphic* focus = e->getFocus();
    const char* name = focus != nullptr ? e->getHolder()->getObjectName(focus) : nullptr;
    return focus == nullptr ? "(none)" : name != nullptr ? name : "(Aide)";
  };
  e->setFocus(e->getObject("StationName"), true);
  std::vector<std::string> forward{focusName()}, backward{focusName()};
  for (std::size_t i = 1; i < order.size(); ++i) {
    typed::type(plat::kKeyTab);
    forward.push_back(focusName());
  }
  EXPECT_EQ(forward, order);
  e->setFocus(e->getObject("StationName"), true);
  for (std::size_t i = 1; i < order.size(); ++i) {
    typed::type(plat::kKeyTab, {plat::kKeyShift});
    backward.push_back(focusName());
  }
  std::vector<std::string> reversed{order.front()};
  reversed.insert(reversed.end(), order.rbegin(), order.rend() - 1);
  EXPECT_EQ(backward, reversed);
}

// A name of 200 000 characters pasted into the name field is taken whole, and the keys that
// go to its end, select it back to its start and type over it each answer at once.
TEST_F(EditStationDlgTest, AVeryLongNamePastedIsTakenWholeAndEditedByTheKeys) {
  load(kThree);
  std::unique_ptr<StationEditor> e = open();
  e->show();
  ZamView::showPendingViews();
  ZamDispatchPending();
  auto* field = dynamic_cast<ZamTextField*>(e->getObject("StationName"));
  ASSERT_NE(field, nullptr);
  e->setFocus(field, true);
  std::string pasted;
  while (pasted.size() < 200000) pasted += "Saint-Rapha\xEBl ";
  pasted.resize(200000);
  d.display->putClipboard(pasted.c_str(), pasted.size());
  typed::type(plat::kKeyHome);
  typed::type(plat::kKeyEnd, {plat::kKeyShift});
  typed::type('V', {plat::kKeyControl});
  ASSERT_EQ(field->getLength(), 200000);
  EXPECT_EQ(text(e.get(), "StationName"), pasted);
  typed::type(plat::kKeyHome);
  typed::type(plat::kKeyEnd);
  EXPECT_EQ(field->getCursorPosition(), 200000);
  typed::type(plat::kKeyHome, {plat::kKeyShift});
  EXPECT_EQ(field->getSelectionStart(), 0);
  EXPECT_EQ(field->getSelectionEnd(), 200000);
  EXPECT_EQ(field->getFirstVisible(), 0);
  typed::type('B');
  EXPECT_EQ(text(e.get(), "StationName"), "b");
}
