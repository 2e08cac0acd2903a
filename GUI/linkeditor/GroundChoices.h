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

#include <vector>

class AppString;
class GroundType;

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
