#pragma once
// How every editor checks a typed number: the field itself says whether its text is a
// number within its own minimum and maximum; a refused value shows one modal input error
// dialog that quotes those bounds, and the keyboard focus goes back to the field. The
// checks answer the value, or the caller's refusal code after the dialog.

#include <string>

class ZamGadgetContainer;
class ZamGraphic;
class ZamNumberField;
class ZamView;

// The window a panel lies in: the panel itself when it is a window, else its top view.
ZamView* panelWindow(ZamGadgetContainer* panel);

// The input error dialog, titled "Erreur de saisie" with its one button "OK", centred
// over the window that holds the panel and waited for; then the focus goes to the gadget.
void showInputError(ZamGadgetContainer* panel, const std::string& message, ZamGraphic* focus);

// An integer field; format quotes the field's minimum and maximum with two "%d". With
// show off, an invalid field answers the field's own reading (0) and no dialog. focus:
// the gadget that takes the focus back (none: the field).
int checkIntField(ZamGadgetContainer* panel, ZamNumberField* field, const char* format, int refusal, bool show,
                  ZamGraphic* focus = nullptr);

// A floating field; format quotes the bounds with two floating conversions ("%.2f").
double checkFloatField(ZamGadgetContainer* panel, ZamNumberField* field, const char* format, double refusal, bool show,
                       ZamGraphic* focus = nullptr);
