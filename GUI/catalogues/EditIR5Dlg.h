#pragma once
// The IR5 catalogue editor: every month of the solar index table as a sheet (year,
// month, IR5, observed or predicted), kept in (year, month) order, coloured by the age
// and type of each entry; months added, changed and deleted through the fields below
// it. On OK the table is rebuilt from the sheet and written to its file; a failed write
// is shown and the editor stays open with the sheet.

#include "GUI/generated/GEditIR5Dlg.h"

#include <cstdint>

class IR5Table;
class Matrix;

class EditIR5Dlg : public GEditIR5Dlg {
 public:
  struct Entry {
    int year = 0;
    int month = 0;
    int ir5 = 0;
    int type = 0;  // 0 observed, other predicted
  };

  EditIR5Dlg(IR5Table& table, ZamDisplay* display, const char* name = "ir5Editor", const char* title = "",
             const ZamRect* rect = nullptr, plat::WindowHandle owner = 0);
  ~EditIR5Dlg() override;

  void onApply(ZamGraphic* graphic) override;
  void onDelete(ZamGraphic* graphic) override;
  void onAdd(ZamGraphic* graphic) override;
  void onCancel(ZamGraphic* graphic) override;
  void onModify(ZamGraphic* graphic) override;
  void onHelp(ZamGraphic* graphic) override;
  void onChangeIR5Type(ZamGraphic* graphic) override;
  // Shows the entry of the selected row in the fields (nothing for the header).
  virtual void showSelectedRow(ZamGraphic* sheet);
  // Opens the editor's help page (tests record it instead).
  virtual void showHelp(const char* page);

  void showRecord(int year, int month, int ir5, int type);
  // The fields' values; a refused one answers -1 after its dialog when report is set,
  // the field's own reading otherwise.
  int readYear(bool report);
  int readMonth(bool report);
  int readIR5(bool report);
  // Sets the month's name beside its number when the number is valid.
  void updateMonthName();

  // Inserts the entry at its (year, month) place unless that month is in the sheet;
  // answers the row that holds the month.
  std::uint16_t insertRecord(int year, int month, int ir5, int type);
  void setRow(std::uint16_t row, int year, int month, int ir5, int type);
  // The row the month has, or would have once inserted; present tells which.
  std::uint16_t placeOf(int year, int month, bool& present) const;

  Matrix* sheet() const { return sheet_; }
  int rowCount() const;  // entry rows
  Entry entry(std::uint16_t row) const;
  // The colour name an entry is shown in, aged against the month the editor opened in.
  const char* colourOf(int year, int month, int type) const;

 private:
  void setUpCallbacks();
  void monthNameOnWhite();
  void colourPredictedToggle();
  void setUpSheet();
  void fillSheet();
  void colourFields(int year, int month, int type);
  int selectedType() const;
  bool fieldsDifferFromRow(std::uint16_t row);
  void rebuildTable();
  static void sheetSelected(ZamGraphic* sheet, std::uintptr_t editor);
  static void monthStepped(ZamGraphic* graphic, std::uintptr_t editor);
  static void monthTyped(ZamGraphic* graphic, std::uintptr_t editor);
  void showMonthName(int month);

  IR5Table& table_;
  Matrix* sheet_ = nullptr;
  int currentYear_ = 0;
  int currentMonth_ = 0;
};
