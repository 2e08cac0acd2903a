#pragma once
// The root of the catalogue antennas: what identifies an antenna in its catalogue and
// what a link keeps as its reference to it. Each kind stores itself in the catalogue's
// binary form and writes its own block of the kernel input text.

#include "model/AppString.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

class KernelFieldCheck;

// Category bits: the kind of antenna, and whether the user made it.
constexpr int32_t kAntennaUitr = 1;
constexpr int32_t kAntennaMeasured = 2;
constexpr int32_t kAntennaCustom = 4;

// Results of the binary read and write and of the diagram import.
constexpr int kAntennaOk = 0;
constexpr int kAntennaCannotOpen = 1;  // import only
constexpr int kAntennaBadStream = 2;   // input/output error
constexpr int kAntennaWriteFailed = 3;
constexpr int kAntennaBadFormat = 4;  // format error or end of data
constexpr int kAntennaBadRange = 5;   // a minimum above its maximum
constexpr int kAntennaTooLarge = 6;   // import only: more points than the kernel reads

// Every line of the kernel input text ends like the kernel's own records.
constexpr char kKernelLineEnd[] = "\r\n";

// The base alone is the antenna reference a link keeps: it has no record of its own
// beyond the base fields and writes only the block head.
class Antenna {
 public:
  explicit Antenna(int32_t category = 0);
  Antenna(int32_t category, const AppString& type, const AppString& name, int32_t omni);
  virtual ~Antenna() = default;

  virtual void setOmni(int32_t omni) { omni_ = omni; }
  virtual std::unique_ptr<Antenna> clone() const;

  // The binary record: base fields (category, id, name, type, omni), then the kind's own.
  // read returns kAntennaOk, kAntennaBadFormat, kAntennaBadStream or kAntennaBadRange and
  // changes nothing unless the whole record was read; write returns kAntennaOk or
  // kAntennaWriteFailed.
  virtual int read(std::istream& in);
  virtual int write(std::ostream& out) const;

  // The antenna's block of the kernel input text; true when the stream is still good.
  // A block with a value too wide for its field (KernelField.h) is not written: false.
  bool writeKernelText(std::ostream& out, int isTransmitter, const char* sessionCode, float conductivity,
                       int permittivity) const;
  // The block, its numeric fields formatted through fields, which keeps the first value
  // that does not fit (the text written then holds asterisks and must not be used).
  virtual void writeKernelBlock(std::ostream& out, int isTransmitter, const char* sessionCode, float conductivity,
                                int permittivity, KernelFieldCheck& fields) const;

  int32_t category() const { return category_; }
  int32_t isMeasured() const { return category_ & kAntennaMeasured; }
  int32_t id() const { return id_; }
  const AppString& type() const { return type_; }
  const AppString& name() const { return name_; }
  int32_t omni() const { return omni_; }
  void setCategory(int32_t category) { category_ = category; }
  void setId(int32_t id) { id_ = id; }
  void setType(const AppString& type) { type_ = type; }
  void setName(const AppString& name) { name_ = name; }

  Antenna(const Antenna&) = default;
  Antenna& operator=(const Antenna&) = default;

 protected:
  // Reads the base fields into the given antenna (a scratch copy of the caller's).
  static int readBase(std::istream& in, Antenna& into);
  // The block head shared by both kinds: tag, session line.
  static void writeKernelHead(std::ostream& out, int isTransmitter, const char* sessionCode);
  static int streamCode(const std::istream& in);

 private:
  int32_t category_;
  int32_t id_ = 0;
  AppString type_;
  AppString name_;
  int32_t omni_ = 0;
};

// The tag "#2n" of the transmitter's block or "#3n" of the receiver's, n = 0 to 3.
const char* kernelTag(int isTransmitter, int number);
