#include "model/KernelField.h"

#include "model/NumberText.h"

#include <cmath>

std::string kernelFieldText(const KernelField& field, double value) {
  return formatDouble(value, field.decimals, field.width);
}

namespace {

// A value that is not a number would be written "nan" or "inf", which the kernel cannot read.
bool textFits(const KernelField& field, double value, const std::string& text) {
  return std::isfinite(value) && static_cast<int>(text.size()) <= field.columns;
}

}  // namespace

bool fitsKernelField(const KernelField& field, double value) {
  return textFits(field, value, kernelFieldText(field, value));
}

std::string KernelFieldCheck::operator()(const KernelField& field, double value) {
  const std::string text = kernelFieldText(field, value);
  if (textFits(field, value, text)) return text;
  if (refusal_.empty()) {
    // The value without the blanks that align it ("nan" in a wider field has some).
    const size_t start = text.find_first_not_of(' ');
    refusal_ =
        "Valeur trop large pour l'entr\xE9"
        "e du noyau : " +
        std::string(field.name) + " " + text.substr(start == std::string::npos ? 0 : start) + " (" +
        std::to_string(field.columns) + " caract\xE8res au plus)";
  }
  return std::string(static_cast<size_t>(field.columns), '*');
}
