#pragma once
// The numeric fields of the kernel's input text. The kernel reads each value from its own
// columns and nothing beyond them: a wider text would come back cut to another value, or
// as a line the kernel cannot read. Such a value is never written; the writers format
// through KernelFieldCheck, which keeps the first value that does not fit, so that the
// whole text is refused, naming that value, before any of it is written.

#include <string>

// One field: its name in messages, the decimals and the width it is written with
// (right-aligned), and the columns the kernel reads, which may be more than the width.
struct KernelField {
  const char* name;
  int decimals;
  int width;
  int columns;
};

// The value as the field writes it; a text wider than the width is not cut.
std::string kernelFieldText(const KernelField& field, double value);
bool fitsKernelField(const KernelField& field, double value);

class KernelFieldCheck {
 public:
  // The field's text of value. A text wider than the field's columns is kept as the
  // refusal when it is the first, as is a value that is not a number; either comes back
  // as asterisks, never to be written.
  std::string operator()(const KernelField& field, double value);
  bool fits() const { return refusal_.empty(); }
  // Names the first value refused (too wide, or not a number): the field, the value as
  // written and the columns.
  const std::string& refusal() const { return refusal_; }

 private:
  std::string refusal_;
};

// The link's fields, in the kernel's columns (each file its own copy: no name clashes
// with the program's other globals).
constexpr KernelField kInputYearField{
    "ann\xE9"
    "e",
    0, 4, 4};
constexpr KernelField kInputMonthField{"mois", 0, 2, 2};
constexpr KernelField kInputIr5Field{"indice solaire", 0, 3, 3};
constexpr KernelField kInputHourField{"heure", 0, 2, 2};
constexpr KernelField kInputMaxLossField{"affaiblissement maximal", 0, 2, 3};
constexpr KernelField kInputRequiredSnrField{"signal sur bruit requis", 0, 2, 3};
constexpr KernelField kInputBandwidthField{"largeur de bande", 0, 5, 5};
constexpr KernelField kInputConductivityField{"conductivit\xE9 du sol", 5, 7, 7};
constexpr KernelField kInputPermittivityField{"permittivit\xE9 du sol", 0, 2, 2};
constexpr KernelField kInputLatitudeField{"latitude", 2, 6, 6};
constexpr KernelField kInputLongitudeField{"longitude", 2, 7, 7};
constexpr KernelField kInputPowerField{"puissance", 3, 8, 8};
constexpr KernelField kInputElevationField{"angle d'\xE9l\xE9vation minimum", 1, 4, 4};
constexpr KernelField kInputGainField{"gain de l'antenne", 0, 2, 3};
constexpr KernelField kInputAlphaField{"angle alpha", 1, 4, 5};
constexpr KernelField kInputFrequencyField{"fr\xE9quence", 1, 4, 4};
