/*
 * Stores an antenna's base fields as a binary record, reads them back, and writes the head of its
 * kernel text block. Reading fills a scratch copy and kernel text is built in a string stream, so
 * an incomplete record or a value too wide for its field changes neither the antenna nor the
 * output. writeKernelText drives the virtual writeKernelBlock, which lets each kind supply its own
 * block.
 */
#include "model/Antenna.h"

#include "model/BinaryIO.h"
#include "model/KernelField.h"

#include <istream>
#include <ostream>
#include <sstream>

Antenna::Antenna(int32_t category) : category_(category) {}

Antenna::Antenna(int32_t category, const AppString& type, const AppString& name, int32_t omni)
    : category_(category), type_(type), name_(name), omni_(omni) {}

// Name goes before type, the order readBase expects; the index entry stores type first.
int Antenna::write(std::ostream& out) const {
  writeInt32(out, category_);
  writeInt32(out, id_);
  writeString(out, name_);
  writeString(out, type_);
  writeInt32(out, omni_);
  return out ? kAntennaOk : kAntennaWriteFailed;
}

std::unique_ptr<Antenna> Antenna::clone() const { return std::make_unique<Antenna>(*this); }

int Antenna::read(std::istream& in) {
  Antenna scratch(*this);
  const int code = readBase(in, scratch);
  if (code == kAntennaOk) {
    *this = scratch;
  }
  return code;
}

bool Antenna::writeKernelText(std::ostream& out, int isTransmitter, const char* sessionCode, float conductivity,
                              int permittivity) const {
  KernelFieldCheck fields;
  std::ostringstream block;
  writeKernelBlock(block, isTransmitter, sessionCode, conductivity, permittivity, fields);
  if (!fields.fits()) return false;
  out << block.str();
  return static_cast<bool>(out);
}

void Antenna::writeKernelBlock(std::ostream& out, int isTransmitter, const char* sessionCode, float, int,
                               KernelFieldCheck&) const {
  writeKernelHead(out, isTransmitter, sessionCode);
}

// No read is tested singly: after one fails the stream stays failed, so the later ones fail too
// and streamCode sees it at the end.
int Antenna::readBase(std::istream& in, Antenna& into) {
  readInt32(in, into.category_);
  readInt32(in, into.id_);
  readString(in, into.name_);
  readString(in, into.type_);
  readInt32(in, into.omni_);
  return streamCode(in);
}

int Antenna::streamCode(const std::istream& in) {
  // bad() comes first because fail() is also true for a bad stream.
  if (in.bad()) {
    return kAntennaBadStream;
  }
  return in.fail() ? kAntennaBadFormat : kAntennaOk;
}

void Antenna::writeKernelHead(std::ostream& out, int isTransmitter, const char* sessionCode) {
  out << kernelTag(isTransmitter, 0) << kKernelLineEnd;
  out << (sessionCode != nullptr ? sessionCode : "") << "            Session" << kKernelLineEnd;
}

const char* kernelTag(int isTransmitter, int number) {
  static const char* const kTransmitter[] = {"#20", "#21", "#22", "#23"};
  static const char* const kReceiver[] = {"#30", "#31", "#32", "#33"};
  // Number 2 gives "#22" for a transmitter and "#32" for a receiver.
  if (number < 0 || number > 3) {
    return "";
  }
  return isTransmitter != 0 ? kTransmitter[number] : kReceiver[number];
}
