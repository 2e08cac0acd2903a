#pragma once
// The station catalogue editor: the whole catalogue as a sheet (name, country, latitude,
// longitude), rows added, changed and deleted through the editing fields below it, and
// on OK the catalogue rebuilt from the sheet and written to its file. Until then only
// the sheet changes; a failed write is shown and the editor stays open with the sheet.

#include "GUI/generated/GEditStationDlg.h"
#include "model/AppString.h"

#include <cstdint>
#include <string>

class Matrix;
class StationList;
class StationListNode;

class EditStationDlg : public GEditStationDlg {
 public:
  // One sheet row: the angles signed, in the entry unit.
  struct Row {
    AppString name;
    AppString country;
    double latitude = 0.0;
    double longitude = 0.0;
  };

  EditStationDlg(StationList& stations, ZamDisplay* display, const char* name = "stEditor", const char* title = "",
                 const ZamRect* rect = nullptr, plat::WindowHandle owner = 0);
  ~EditStationDlg() override;

  void onApply(ZamGraphic* graphic) override;
  void onDelete(ZamGraphic* graphic) override;
  void onAdd(ZamGraphic* graphic) override;
  void onCancel(ZamGraphic* graphic) override;
  void onModify(ZamGraphic* graphic) override;
  void onHelp(ZamGraphic* graphic) override;
  // Copies the selected station row into the editing fields.
  virtual void rowSelected();
  // Opens the editor's help page (tests record it instead).
  virtual void showHelp(const char* page);

  // The signed angles of the fields in the entry unit; a refusal sets error and answers
  // -360 (reported in its dialog when report is set).
  double readLatitude(bool& error, bool report);
  double readLongitude(bool& error, bool report);

  Matrix* sheet() const { return sheet_; }
  int rowCount() const;  // station rows
  Row row(std::uint16_t index) const;
  // The station as the catalogue will store it: control characters become blanks and
  // trailing blanks go (they would not tell two catalogue keys apart).
  static AppString storedText(const char* typed);

 private:
  void setUpFields();
  void fillSheet();
  static AppString keyOf(const Row& row);
  // The station row of the catalogue key; 0 when there is none.
  std::uint16_t findRow(const AppString& key) const;
  // Inserts the row at its sorted place unless a row with the same catalogue key is
  // there; answers the row that holds it.
  std::uint16_t insertRow(const Row& row);
  void setRow(std::uint16_t index, const Row& row);
  bool fieldsDifferFromRow(std::uint16_t index);
  void rebuildCatalogue();
  static void sheetSelected(ZamGraphic* sheet, std::uintptr_t editor);

  StationList& stations_;
  Matrix* sheet_ = nullptr;
  int unit_ = 0;
};
