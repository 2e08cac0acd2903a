#pragma once

#include <string>
#include <vector>

class AppString;
class ComboBox;
class GroundType;
class ZamGadgetContainer;

// A link's ground as a step shows it, in its type list and its "Cond" and "Perm" fields,
// with the texts it showed. A field whose text is still the one shown was not edited and
// writes nothing back: a link's own constants stay as they are, to the last digit,
// whatever the field can show (a value out of its bounds or beyond its decimals is shown
// as it is, never as the field's bound or rounded), and the type's name stays while
// neither the type nor a constant changed. A link validated unchanged keeps its file; but
// a name the list no longer holds, which the step cannot show and for which the
// calculation asks the user to check the ground, goes with the step's "Autres".
struct ShownGround {
  // The type shownAs gives (else "Autres") and the link's constants as they are; records
  // are the list's, as GroundChoices gives them.
  void show(ZamGadgetContainer* panel, ComboBox& list, const std::vector<const GroundType*>& records,
            const AppString& name, float conductivity_s_per_m, int permittivity);
  bool conductivityEdited(ZamGadgetContainer* panel) const;
  bool permittivityEdited(ZamGadgetContainer* panel) const;
  // The type or either constant changed, or the name is no longer listed: the type's name
  // is then the list's.
  bool edited(ZamGadgetContainer* panel, const ComboBox& list) const;
  // The name the link takes from the list: none for "Autres".
  static std::string typeName(const ComboBox& list);
  // The list's name written: it now stands for the link's.
  void typeWritten(const ComboBox& list);

  // What the step shows for the link's values; once a field is written, its new text.
  std::string type, conductivity, permittivity;
  bool unlisted = false;
};
