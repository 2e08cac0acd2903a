#pragma once
// The number fields of the editors' panels, each inside a spin box of the panel named for
// it (the field is the spin box's object 0, or 1 where a label precedes it): reading them
// through their checks, setting them, and making them sensitive or not.

#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <map>
#include <string>
#include <utility>

class ZamGadgetContainer;
class ZamNumberField;
class ZamSpinBox;

ZamSpinBox* spinBox(ZamGadgetContainer* panel, const char* name);
ZamNumberField* spinField(ZamGadgetContainer* panel, const char* name, int index = 0);

// The field's integer through its check (FieldCheck.h): a refused value shows its dialog,
// when show is set, and gives the focus back to the spin box.
int checkSpinInt(ZamGadgetContainer* panel, const char* name, const char* format, int refusal, bool show,
                 int index = 0);
// The same that tells a refusal through error, for fields where every integer is legal.
int checkSpinInt(ZamGadgetContainer* panel, const char* name, const char* format, bool& error, int index = 0);

// The field's real through its check, as checkSpinInt.
double checkSpinFloat(ZamGadgetContainer* panel, const char* name, const char* format, double refusal, bool show,
                      int index = 0);

void setSpinInt(ZamGadgetContainer* panel, const char* name, int value, int index = 0);
void setSpinFloat(ZamGadgetContainer* panel, const char* name, double value, int index = 0);
// A value a file holds, shown as it is: in the field's own format where that reads back as
// the same value, else as the shortest text that does (a value outside the field's bounds,
// or beyond its decimals), which the field's bounds never replace. The text shown.
std::string showSpinFloatAsHeld(ZamGadgetContainer* panel, const char* name, float value, int index = 0);
std::string showSpinIntAsHeld(ZamGadgetContainer* panel, const char* name, int value, int index = 0);
// The field's text; empty when the panel has no such field.
std::string spinText(ZamGadgetContainer* panel, const char* name, int index = 0);
// The texts a step showed for a link's values, field by field. A field whose text is
// still the one shown was not edited: the step writes nothing back from it, so that the
// link's value stays as it is, to the last digit, whatever the field can show (a value out
// of its bounds or beyond its decimals is shown as it is, never as a bound or rounded). A
// field never shown this way counts as edited, and is read through its check.
class ShownFields {
 public:
  void showFloat(ZamGadgetContainer* panel, const char* name, float value, int index = 0);
  void showInt(ZamGadgetContainer* panel, const char* name, int value, int index = 0);
  bool edited(ZamGadgetContainer* panel, const char* name, int index = 0) const;
  // The field's text as it is now stands for the link's value: the link's value shown
  // there, or the field's value just written to the link.
  void record(ZamGadgetContainer* panel, const char* name, int index = 0);
  // The field's text stands for no value of the link's: it counts as edited.
  void forget(const char* name, int index = 0);

 private:
  std::map<std::pair<std::string, int>, std::string> texts_;
};
// A real field typed with "." and stepped by increment, showing value.
void setUpFloatSpin(ZamGadgetContainer* panel, const char* name, double value, double increment, int index = 0);
// Tells function (with data) each change of the field: its own callback (the text
// typed) and the spin box's arrows.
void onSpinChange(ZamGadgetContainer* panel, const char* name, ZamCallbackFunction function, ZamWord data,
                  int index = 0);
// Tells function (with data) each change of the field's text as it comes, key by key: a
// value typed then counts however the field is left (Tab, a click elsewhere, a button of
// the window, its letter with Alt), not only when Return validates it, which a wizard's
// Return never does. The changes the panel makes itself come too: the panel tells them
// apart. Half-typed texts come as well: a function that shows an error must not run here.
void onSpinTyped(ZamGadgetContainer* panel, const char* name, ZamCallbackFunction function, ZamWord data,
                 int index = 0);
// The spin box and its fields sensitive or not, redrawn.
void setSpinSensitive(ZamGadgetContainer* panel, const char* name, bool sensitive);
