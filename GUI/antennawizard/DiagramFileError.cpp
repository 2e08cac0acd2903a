/*
 * Turns the code of a diagram file's import into a French message and puts that message in an
 * error dialog. The text can be had without a dialog; the dialog is built on the same function,
 * then positioned and returned unshown, still to be run and deleted by its caller.
 */
#include "GUI/antennawizard/DiagramFileError.h"

#include "GUI/common/MessageText.h"
#include "model/MeasuredAntenna.h"

std::string diagramFileErrorText(int code, const char* fileName, int line) {
  // A null name becomes empty quotes in the message, since %s needs a string.
  const char* name = fileName != nullptr ? fileName : "";
  switch (code) {
    case 1:
      return formatMessage("Ouverture du fichier \"%s\" impossible.\n    (code %d)", name, code);
    case 2:
      return formatMessage("Erreur de lecture du fichier \"%s\".\n    (code %d)", name, code);
    case 3:
      // The literal is split after \xE9 because the "c" that follows is a hexadecimal digit and
      // would be read as part of the escape.
      return formatMessage(
          "Erreur d'\xE9"
          "criture du fichier \"%s\".\n    (code %d)",
          name, code);
    case 4:
    case 5:
      if (line > 0)
        return formatMessage("Format du fichier \"%s\" incorrect (ligne %d).\n    (code %d)", name, line, code);
      return formatMessage("Format du fichier \"%s\" incorrect.\n    (code %d)", name, code);
    case 6:
      return formatMessage(
          "Le diagramme du fichier \"%s\" d\xE9passe ce que le noyau accepte : %d fr\xE9quences, %d azimuts "
          "et %d \xE9l\xE9vations au plus (ligne %d).\n    (code %d)",
          name, MeasuredAntenna::kKernelMaxFrequencies, MeasuredAntenna::kKernelMaxAzimuths,
          MeasuredAntenna::kKernelMaxElevations, line, code);
    default:
      return formatMessage("Erreur sur le fichier \"%s\".\n    (code %d)", name, code);
  }
}

AntErrorDialog* makeDiagramFileErrorDialog(ZamDisplay* display, const ZamAbstractView* owner, int code,
                                           const char* fileName, int line) {
  auto* dialog = new AntErrorDialog(display, owner);
  dialog->setMessage(diagramFileErrorText(code, fileName, line).c_str());
  dialog->moveToScreen(16, 0, 0, true);
  return dialog;
}
