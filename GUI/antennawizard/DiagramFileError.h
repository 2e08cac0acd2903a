#pragma once
// The error dialog of a radiation diagram file that could not be imported: an error
// dialog whose text is chosen by the import's code (1 to 5), centred on the screen, with
// the toolkit's own button label and title. The caller shows it modally and deletes it.

#include "GUI/common/AntErrorDialog.h"

#include <string>

// The message of an import code; other codes get a general one. A format error names the
// line refused when it is known (line > 0).
std::string diagramFileErrorText(int code, const char* fileName, int line = 0);

AntErrorDialog* makeDiagramFileErrorDialog(ZamDisplay* display, const ZamAbstractView* owner, int code,
                                           const char* fileName, int line = 0);
