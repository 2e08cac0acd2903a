#pragma once
// Fills the description template of an ITU-R antenna. The template comes from a
// catalogue file, so it is never handed to printf: this formatter knows only the
// conversions a description needs and writes every other character as it stands.
//   %d            the value truncated to an integer (flags and width allowed)
//   %s            "centre" when the truncated value is 0, else "extr\xE9mit\xE9s"
//   %f %e %g ...  the value as a real (flags, width and precision allowed)
//   %%            a percent sign
// Conversion n (counted from 1) takes valueOfSlot(n); a slot without a value shows "?".
// The result is cut to kMaxDescriptionLength characters.

#include <functional>
#include <optional>
#include <string>

constexpr size_t kMaxDescriptionLength = 255;

std::string formatDescription(const std::string& templateText,
                              const std::function<std::optional<double>(int)>& valueOfSlot);
