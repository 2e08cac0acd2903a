/*
 * Reads numbers from fields and, when one is refused, explains the permitted range in a dialog.
 * The integer and floating-point checks follow the same path: read the value, format the field's
 * limits into the caller's text, show the dialog, put the focus back and return the caller's
 * refusal value.
 */
#include "GUI/FieldCheck.h"

#include "GUI/InputErrorDialog.h"
#include "GUI/MessageText.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamNumberField.h"

namespace {

// Toolkit position code: centred on both axes.
constexpr int kCentred = 16;

}  // namespace

// Climbs the parents up to a top view or a view without parent. If what it reaches is not a
// ZamView, the panel itself serves as the window to centre on.
ZamView* panelWindow(ZamGadgetContainer* panel) {
  ZamAbstractView* view = panel;
  while (view != nullptr && !view->isTopView() && view->getParent() != nullptr) view = view->getParent();
  auto* window = dynamic_cast<ZamView*>(view);
  return window != nullptr ? window : panel;
}

void showInputError(ZamGadgetContainer* panel, const std::string& message, ZamGraphic* focus) {
  InputErrorDialog dialog(panel->getDisplay(), message.c_str());
  if (auto* apply = dynamic_cast<ZamButton*>(dialog.getObject("apply"))) apply->setLabel("OK");
  dialog.setTitle("Erreur de saisie");
  dialog.moveToView(panelWindow(panel), kCentred, 0, 0, true);
  dialog.get();
  // Done after get() returns, so the focus lands on the field once the dialog has been answered.
  panel->setFocus(focus, true);
}

// With refusal -1, limits 1 to 10 and an entry the field reports as an error, the dialog quotes 1
// and 10 and -1 is returned. With show false the value read comes back even on error, and refusal
// is not used. A null field gives 0 without a dialog.
int checkIntField(ZamGadgetContainer* panel, ZamNumberField* field, const char* format, int refusal, bool show,
                  ZamGraphic* focus) {
  bool error = true;
  const int value = field != nullptr ? field->getIntValue(error) : 0;
  if (!error || !show || field == nullptr) return value;
    // The formats are the editors' own texts, each with two integer conversions.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  showInputError(panel, formatMessage(format, field->getMinInt(), field->getMaxInt()), focus ? focus : field);
#pragma GCC diagnostic pop
  return refusal;
}

double checkFloatField(ZamGadgetContainer* panel, ZamNumberField* field, const char* format, double refusal, bool show,
                       ZamGraphic* focus) {
  bool error = true;
  const double value = field != nullptr ? field->getFloatValue(error) : 0.0;
  if (!error || !show || field == nullptr) return value;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  // The format needs two floating-point conversions here, minimum first; integer ones would not
  // match the arguments.
  showInputError(panel, formatMessage(format, field->getMinFloat(), field->getMaxFloat()), focus ? focus : field);
#pragma GCC diagnostic pop
  return refusal;
}
