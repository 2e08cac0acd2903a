#pragma once
// The ground a link end may take: "Autres" (typed conductivity and permittivity, no
// ground record) first, then every ground type of the loaded list in its order.
//
// Why a ground shows "Autres": when the step is shown, shownAs finds no listed type for
// the link (it names none, names a type the list no longer holds, or holds constants of
// its own, which the fields show as they are); while the step is open, a constant typed,
// key by key, validated or stepped by the arrows makes it "Autres" (the steps' typing
// callbacks), as the constants are then the user's own. Neither empties the link's type
// name by itself: the name is written, "Autres" as none, only when the type or a constant
// was changed, or when the list no longer holds it (ShownGround).

#include <string>
#include <vector>

class AppString;
class ComboBox;
class GroundType;
class ZamGadgetContainer;

struct GroundChoices {
  static const char* const kOther;

  // The loaded list's choices: labels[i] names records[i] (none for "Autres").
  static GroundChoices loaded();
  // The listed type a link's ground is shown as: the record of that name whose constants
  // are the link's, the conductivity as its field shows it (to decimals); none when the
  // list no longer holds the name or the constants are the link's own, which "Autres"
  // then shows as they are, so that a link applied unchanged keeps them.
  static const GroundType* shownAs(const std::vector<const GroundType*>& records, const AppString& name,
                                   float conductivity_s_per_m, int permittivity, int decimals);

  std::vector<const char*> labels;
  std::vector<const GroundType*> records;
};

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
