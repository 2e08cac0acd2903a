/*
 * Turns the result code of a failed catalogue operation into a French message and shows it in an
 * error dialog. The constructor asks databaseErrorText for the message; that function searches a
 * fixed table by code and fills the format it finds with the file name and the two numbers, or
 * with the numbers alone. Codes without an entry get a general text, so a message comes back for
 * any code.
 */
#include "GUI/catalogues/DatabaseErrorDialog.h"

#include "GUI/common/MessageText.h"
#include "zamvistra/gadgets/ZamButton.h"

namespace {

// One table row. The flag and the format must agree: named goes with %s then two %d, otherwise
// with two %d only. A mismatch would make the formatting read an argument as the wrong type, and
// the compiler cannot warn, since that warning is switched off where the format is used.
struct CodeText {
  int code;
  bool named;  // the format names the file before the two numbers
  // Accented letters are single-byte hex escapes. A literal is split after one when the next
  // letter is a hex digit, as in "Cr\xE9" "ation", or that letter would become part of the escape.
  const char* format;
};

// The texts by result code: 1-14 the antenna database and its index (index codes are the
// file codes plus 10), 31-32 antenna lookup and duplicates, 41-49 stations, 50-59 IR5.
const CodeText kTexts[] = {
    {1, true, "Ouverture du fichier \"%s\" impossible.\n    (code %d - %d)"},
    {2, true, "Erreur de lecture du fichier \"%s\".\n    (code %d - %d)"},
    {3, true,
     "Erreur d'\xE9"
     "criture du fichier \"%s\".\n    (code %d - %d)"},
    {4, true, "Erreur de lecture du fichier \"%s\".\n    (code %d - %d)"},
    {11, true, "Ouverture du fichier index (%s) impossible.\n    (code %d - %d)"},
    {12, true, "Erreur de lecture du fichier index (%s).\n    (code %d - %d)"},
    {13, true,
     "Erreur d'\xE9"
     "criture du fichier index (%s).\n    (code %d - %d)"},
    {14, true, "Erreur de lecture du fichier index (%s).\n    (code %d - %d)"},
    {31, true, "Antenne introuvable dans le fichier \"%s\".\n    (code %d - %d)"},
    {32, false,
     "Il existe d\xE9ja une antenne de m\xEAme nom et de m\xEAme type\ndans la base de donn\xE9"
     "e.\n"
     "    (code %d - %d)"},
    {41, true, "Ouverture du fichier de stations (%s) impossible.\n    (code %d - %d)"},
    {42, true, "Erreur de lecture du fichier de stations (%s).\n    (code %d - %d)"},
    {45, true,
     "Cr\xE9"
     "ation du fichier temporaire \"%s\" pour la sauvegarde des stations impossible.\n"
     "(disque plein ou prot\xE9g\xE9 en \xE9"
     "criture ?)\n    (code %d - %d)"},
    {46, true,
     "Erreur d'\xE9"
     "criture du fichier temporaire \"%s\" pour la sauvegarde des stations impossible.\n"
     "    (code %d - %d)"},
    {47, true,
     "Impossible d'\xE9"
     "craser le fichier de stations \"%s\".\n(fichier prot\xE9g\xE9 en \xE9"
     "criture ?)\n"
     "    (code %d - %d)"},
    {49, false,
     "Stations d\xE9ja pr\xE9sente dans la base de donn\xE9"
     "es de stations.\n    (code %d - %d)"},
    {50, true, "Ouverture du fichier d'IR5 (%s) impossible.\n    (code %d - %d)"},
    {51, true, "Erreur de lecture du fichier d'IR5 (%s).\n    (code %d - %d)"},
    {55, true,
     "Cr\xE9"
     "ation du fichier temporaire \"%s\" pour la sauvegarde des IR5 impossible.\n"
     "(disque plein ou prot\xE9g\xE9 en \xE9"
     "criture ?)\n    (code %d - %d)"},
    {56, true,
     "Erreur d'\xE9"
     "criture du fichier temporaire \"%s\" pour la sauvegarde des IR5 impossible.\n"
     "    (code %d - %d)"},
    {57, true,
     "Impossible d'\xE9"
     "craser le fichier d'IR5 \"%s\".\n(fichier prot\xE9g\xE9 en \xE9"
     "criture ?)\n"
     "    (code %d - %d)"},
    {59, false,
     "IR5 d\xE9ja pr\xE9sent dans la base de donn\xE9"
     "es d'IR5.\n    (code %d - %d)"},
};

// The text of a code the table does not know: the file and the numbers still tell what
// failed where.
const char kOtherText[] = "Erreur sur le fichier \"%s\".\n    (code %d - %d)";

}  // namespace

// For example, code 11 with second 5 and file "a.idx" gives "Ouverture du fichier index (a.idx)
// impossible." and, on the next line, "(code 11 - 5)". Code 32 leaves the file out and prints only
// its two numbers.
std::string databaseErrorText(int code, int second, const char* fileName) {
  // A null pointer must not reach %s, so it becomes an empty name between the quotes or brackets.
  const char* name = fileName != nullptr ? fileName : "";
  for (const CodeText& text : kTexts) {
    if (text.code != code) continue;
      // The formats come from the table above, each with the arguments its kind needs.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    return text.named ? formatMessage(text.format, name, code, second) : formatMessage(text.format, code, second);
#pragma GCC diagnostic pop
  }
  // Reached when no row matches, for instance with code 48. This format names the file, so the
  // name comes first here too.
  return formatMessage(kOtherText, name, code, second);
}

DatabaseErrorDialog::DatabaseErrorDialog(ZamDisplay* display, const ZamAbstractView* owner, int code, int second,
                                         const char* fileName)
    : AntErrorDialog(display, owner) {
  // The text is fixed at construction, after the base dialog has been built; code is expected to
  // be a failure, as 0 would also get the general text.
  setMessage(databaseErrorText(code, second, fileName).c_str());
  // The cast gives null when "apply" is absent or is not a button, and the label is then left
  // alone.
  if (auto* apply = dynamic_cast<ZamButton*>(getObject("apply"))) apply->setLabel("OK");
  setTitle("Erreur");
}

DatabaseErrorDialog::~DatabaseErrorDialog() = default;
