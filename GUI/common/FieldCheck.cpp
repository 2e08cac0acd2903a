/*
 * Checks a typed number and reports a refused one. The integer and floating checks share one
 * template, which reads the field through member pointers and, on a refusal to be shown, passes a
 * message with the field's bounds to showInputError. That call returns once the dialog is closed
 * and the focus given back, so the caller gets its refusal code after the user has answered.
 */
#include "GUI/common/FieldCheck.h"

#include "GUI/common/InputErrorDialog.h"
#include "GUI/common/MessageText.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"

ZamView* panelWindow(ZamGadgetContainer* panel) {
  ZamAbstractView* view = panel;
  while (view != nullptr && !view->isTopView() && view->getParent() != nullptr) view = view->getParent();
  // The climb may end on a view that is not a ZamView; the panel itself then serves as owner.
  auto* window = dynamic_cast<ZamView*>(view);
  return window != nullptr ? window : panel;
}

void showInputError(ZamGadgetContainer* panel, const std::string& message, ZamGraphic* focus) {
  ZamView* owner = panelWindow(panel);
  InputErrorDialog dialog(panel->getDisplay(), message.c_str(), owner);
  if (auto* apply = dynamic_cast<ZamButton*>(dialog.getObject("apply"))) apply->setLabel("OK");
  dialog.setTitle("Erreur de saisie");
  dialog.moveToView(owner, ZamCenter, 0, 0, true);
  dialog.get();
  panel->setFocus(focus, true);
}

namespace {

// The field's value when it reads within its bounds; otherwise, when asked,
// the bounds shown through the format and the focus given back, and the
// refusal answered.
template <typename Number>
Number checkField(ZamGadgetContainer* panel, ZamNumberField* field, const char* format, Number refusal, bool show,
                  ZamGraphic* focus, Number (ZamNumberField::*read)(bool&) const, Number (ZamNumberField::*low)() const,
                  Number (ZamNumberField::*high)() const) {
  // Stays true when there is no field to read, so a null field answers 0 with no dialog, even with
  // show set.
  bool error = true;
  const Number value = field != nullptr ? (field->*read)(error) : Number{};
  // With show off the reading comes back without any sign of the error. With bounds 0 to 10, show
  // on and 12 typed, the message quotes 0 and 10 and the refusal code is returned.
  if (!error || !show || field == nullptr) return value;
    // The formats are the editors' own texts, each with two conversions of the field's type.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  showInputError(panel, formatMessage(format, (field->*low)(), (field->*high)()), focus ? focus : field);
#pragma GCC diagnostic pop
  return refusal;
}

}  // namespace

int checkIntField(ZamGadgetContainer* panel, ZamNumberField* field, const char* format, int refusal, bool show,
                  ZamGraphic* focus) {
  return checkField<std::int32_t>(panel, field, format, refusal, show, focus, &ZamNumberField::getIntValue,
                                  &ZamNumberField::getMinInt, &ZamNumberField::getMaxInt);
}

double checkFloatField(ZamGadgetContainer* panel, ZamNumberField* field, const char* format, double refusal, bool show,
                       ZamGraphic* focus) {
  return checkField<double>(panel, field, format, refusal, show, focus, &ZamNumberField::getFloatValue,
                            &ZamNumberField::getMinFloat, &ZamNumberField::getMaxFloat);
}
