#pragma once
// The second step of the link editor: the month and year the prediction is for, one hour
// or all 24, and the solar index IR5, typed or taken from the IR5 catalogue for that
// month (its colour then tells whether the value was observed or predicted, and how old
// a prediction is).

#include "GUI/common/StepFields.h"
#include "GUI/common/WizardStepPanel.h"
#include "GUI/generated/GEditPropagParam.h"

class IR5Record;
class Link;

class EditPropagParam : public GEditPropagParam, public WizardStepPanel {
 public:
  // What the IR5 check answers when the field is refused (-1 means the catalogue's value).
  static constexpr int kIr5Refused = -2;

  EditPropagParam(ZamAbstractView* parent, const ZamRect* rect, Link* link);

  // Binds the fields' changes, then shows the link's values (none: the panel's own).
  void load(Link* link);
  // Checks and writes month, year, hour and IR5 in turn, of the month, year and IR5 those
  // the user changed (ShownFields): 0 when accepted, -1 at the first refusal (the values
  // before it are written).
  int apply() override;

  void onUseBrakIR5(ZamGraphic* graphic) override;
  void on24Hours(ZamGraphic* graphic) override;
  void onMonthChanged();
  void onMonthYearChanged();
  void onIR5Typed();

  // The field checks: the value, or -1 when refused (the IR5: kIr5Refused, and -1 for the
  // catalogue's value when it is used and unchanged). show: whether a refusal is told.
  int checkMonth(bool show);
  int checkYear(bool show);
  int checkHour(bool show);
  int checkIr5(bool show);

 private:
  void showLink();
  void showMonthName(int month);
  // Shows an IR5 value, or with -1 the catalogue's for the month shown.
  void setIR5Display(int value);
  void colourIr5(const char* colour);
  void setTypeText(const char* text);
  // The catalogue's record for the year and month shown (none when either is refused).
  const IR5Record* catalogueRecord();
  bool catalogueToggleUsable();

  static void monthChanged(ZamGraphic* graphic, ZamWord data);
  static void yearChanged(ZamGraphic* graphic, ZamWord data);
  // Each key typed in the month or year field: a value in range is shown at once.
  static void monthTyped(ZamGraphic* graphic, ZamWord data);
  static void yearTyped(ZamGraphic* graphic, ZamWord data);
  static void ir5Typed(ZamGraphic* graphic, ZamWord data);

  Link* link_ = nullptr;
  // Set while the panel itself shows an IR5: that one is not typed.
  bool showingIr5_ = false;
  // The link's month, year and IR5 as shown; the IR5 only where the link holds its own.
  ShownFields shown_;
};
