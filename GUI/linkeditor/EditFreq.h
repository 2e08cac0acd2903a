#pragma once
// The last step of the link editor: the table of up to 39 frequencies (MHz), typed, filled
// from a minimum, a maximum and a step, cleared, or imported from and exported to a
// frequency plan file. The list is the run of rows from the first that hold a frequency;
// leaving the step checks it, sorts it, drops repeated values and writes it to the link,
// once the rows are changed: a table left as the step showed it leaves the link's
// frequencies as they are, to the last digit, whatever the table can show.

#include "GUI/common/WizardStepPanel.h"
#include "GUI/generated/GEditFreq.h"

#include <vector>

class Link;
class Matrix;

class EditFreq : public GEditFreq, public WizardStepPanel {
 public:
  static constexpr int kRowCount = 39;

  EditFreq(ZamAbstractView* parent, const ZamRect* rect, Link* link);

  // Puts the table in its place, sets the fill fields, then shows the link's frequencies.
  void load(Link* link);
  // The list checked, sorted and freed of repeated values into the link: 0 when
  // accepted, -1 when a frequency is out of range or the list is empty. Rows that still
  // hold what the step showed, and list a frequency, write nothing.
  int apply() override;

  void onExport(ZamGraphic* graphic) override;
  void onImport(ZamGraphic* graphic) override;
  void onCleanAll(ZamGraphic* graphic) override;
  void onFill(ZamGraphic* graphic) override;

  Matrix* table() const { return table_; }
  // The frequency of a row, 0 when it holds none.
  float rowValue(int row) const;
  void setRowValue(int row, float frequency_mhz);
  // The rows from the first up to the first without frequency.
  std::vector<float> listedFrequencies() const;

  // The fill fields' checks: the value, or -1.0 when refused.
  double checkMinimum(bool show);
  double checkMaximum(bool show);
  double checkStep(bool show);

 private:
  void makeTable();
  std::vector<float> rows() const;
  // The list checked, sorted and freed of repeated values; false when refused.
  bool readFrequencyList(std::vector<float>& list);
  void showRows(const std::vector<float>& frequencies);
  void redrawTable();
  std::string chooseFile(const char* title, int mode);
  void showFileError(const std::string& message, const char* title);

  Link* link_ = nullptr;
  Matrix* table_ = nullptr;
  // The rows as the step showed the link's frequencies.
  std::vector<float> shownRows_;
};
