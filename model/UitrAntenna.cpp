/*
 * Keeps an antenna's model and parameter list, stores them as a binary record and writes them as
 * text for the kernel. The record is the base antenna's part, the model, the parameter count and
 * then seven values per parameter; read and write must keep the same order. The count is the size
 * of the vector itself, so the two cannot drift apart.
 */
#include "model/UitrAntenna.h"

#include "model/BinaryIO.h"
#include "model/DescriptionFormat.h"
#include "model/KernelField.h"
#include "model/NumberText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>

UitrAntenna::UitrAntenna() : Antenna(kAntennaUitr) {}

UitrAntenna::UitrAntenna(const AppString& type, const AppString& name, int32_t paramCount)
    : Antenna(kAntennaUitr, type, name, 0) {
  setParamCount(paramCount);
}

std::unique_ptr<Antenna> UitrAntenna::clone() const { return std::make_unique<UitrAntenna>(*this); }

// A changed count discards the old values instead of resizing: going from 2 to 3 gives three
// default parameters. An equal count keeps the values, and a negative one is taken as 0.
void UitrAntenna::setParamCount(int32_t n) {
  if (n < 0) {
    n = 0;
  }
  if (n != paramCount()) {
    params_.assign(static_cast<size_t>(n), UitrParameter{});
  }
}

// The name stays as it was, and the custom bit is added to this antenna's own category, not to
// that of the source.
void UitrAntenna::copyFrom(const UitrAntenna& source, bool makeCustom) {
  model_ = source.model_;
  setType(source.type());
  params_ = source.params_;
  if (makeCustom) {
    setCategory(category() | kAntennaCustom);
  }
}

const UitrParameter& UitrAntenna::param(int i) const {
  // Static, because the function returns a reference that must outlive the call.
  static const UitrParameter kNone;
  return i >= 0 && i < paramCount() ? params_[static_cast<size_t>(i)] : kNone;
}

void UitrAntenna::setParam(int i, const UitrParameter& parameter) {
  if (i >= 0 && i < paramCount()) {
    params_[static_cast<size_t>(i)] = parameter;
  }
}

AppString UitrAntenna::describe() const {
  const auto valueOfSlot = [this](int slot) -> std::optional<double> {
    // When two parameters share a slot, the first in the list supplies the value.
    for (const UitrParameter& p : params_) {
      if (p.slot == slot) {
        return p.value;
      }
    }
    return std::nullopt;
  };
  return AppString(formatDescription(model_.str(), valueOfSlot));
}

int UitrAntenna::write(std::ostream& out) const {
  Antenna::write(out);
  writeString(out, model_);
  writeInt32(out, paramCount());
  for (const UitrParameter& p : params_) {
    writeString(out, p.name);
    writeString(out, p.text);
    writeFloat32(out, p.min);
    writeFloat32(out, p.max);
    writeFloat32(out, p.value);
    writeInt32(out, p.decimals);
    writeInt32(out, p.slot);
  }
  // A failed stream stays failed and ignores later writes, so one test at the end covers the whole
  // record.
  return out ? kAntennaOk : kAntennaWriteFailed;
}

int UitrAntenna::read(std::istream& in) {
  // Everything is read into a copy, which replaces this antenna only after the last parameter has
  // been read. A record cut short therefore leaves the antenna as it was.
  UitrAntenna scratch(*this);
  int code = readBase(in, scratch);
  int32_t count = 0;
  if (code == kAntennaOk) {
    readString(in, scratch.model_);
    readInt32(in, count);
    code = streamCode(in);
  }
  // The count is checked before the loop, so a damaged number cannot drive it: 1000 is accepted,
  // 1001 is refused.
  if (code == kAntennaOk && (count < 0 || count > kMaxParams)) {
    code = kAntennaBadFormat;
  }
  if (code != kAntennaOk) {
    return code;
  }
  scratch.params_.clear();
  for (int32_t i = 0; i < count && in; ++i) {
    UitrParameter p;
    readString(in, p.name);
    readString(in, p.text);
    readFloat32(in, p.min);
    readFloat32(in, p.max);
    readFloat32(in, p.value);
    readInt32(in, p.decimals);
    readInt32(in, p.slot);
    scratch.params_.push_back(p);
  }
  code = streamCode(in);
  if (code == kAntennaOk) {
    *this = scratch;
  }
  return code;
}

void UitrAntenna::writeKernelBlock(std::ostream& out, int isTransmitter, const char* sessionCode, float conductivity,
                                   int permittivity, KernelFieldCheck& fields) const {
  writeKernelHead(out, isTransmitter, sessionCode);
  out << "U               Antenne UIT-R" << kKernelLineEnd;
  out << kernelTag(isTransmitter, 1) << kKernelLineEnd;
  out << type() << kKernelLineEnd;
  out << name() << kKernelLineEnd;
  out << kernelTag(isTransmitter, 2) << kKernelLineEnd;
  out << fields(kInputConductivityField, conductivity) << " Conductivite" << kKernelLineEnd;
  out << fields(kInputPermittivityField, permittivity) << " Permittivite" << kKernelLineEnd;
  out << kernelTag(isTransmitter, 3) << kKernelLineEnd;
  for (const UitrParameter& p : params_) {
    // The catalogue gives each parameter its decimals, and so its field: two digits, the
    // point and the decimals (13 when the catalogue's number is not one of 0 to 12). The
    // decimals come from a file: the width must not overflow.
    const int width = static_cast<int>(std::min<int64_t>(int64_t(p.decimals) + 3, INT32_MAX));
    const int decimals = p.decimals >= 0 && p.decimals <= 12 ? p.decimals : 13;
    // With 1 decimal the width is 4 and the last member is max(4, 4) = 4. With -1 the width is
    // only 2, but 13 decimals are used, so the last member becomes max(2, 16) = 16. The field
    // points into p.name, which lives as long as the loop step.
    const KernelField field{p.name.c_str(), p.decimals, width, std::max(width, decimals + 3)};
    out << fields(field, p.value) << ' ' << p.name << kKernelLineEnd;
  }
  out << (isTransmitter != 0 ? "#92" : "#93") << kKernelLineEnd;
}
