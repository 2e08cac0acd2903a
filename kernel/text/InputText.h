#pragma once
// Line-by-line reader of the kernel's fixed-column input text. Every read takes exactly one
// line (CR LF or LF); a line shorter than its fields is taken as padded with blanks. A field
// that is not a number, or a read past the end, is a read failure of that line: the caller
// raises its own code with the line number kept here.

#include "platform/InputFile.h"

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace kernel {

// No input text, antenna file or settings file comes near these sizes; a stream that goes
// on past them (a runaway writer of the standard input, a runaway file) is cut there.
constexpr std::size_t kMaxInputTextBytes = std::size_t{16} << 20;
constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;

// Opens a file of the kernel (its name as the system spells it) for reading; false when it
// cannot be opened or is no regular file: a named pipe, which would hold the kernel until
// some writer came, a socket, a device or a directory.
bool openInputFile(plat::InputFile& file, const std::string& name);

class InputText {
 public:
  InputText(std::istream& in, std::string name, std::size_t maxBytes = kMaxInputTextBytes)
      : in_(in), name_(std::move(name)), bytesLeft_(maxBytes) {}

  // Reads the next line; false at the end of the text, on a read error or once the text
  // has gone past its size limit (the line number still advances).
  bool next();
  bool tooLong() const { return tooLong_; }
  const std::string& line() const { return line_; }
  int lineNumber() const { return lineNumber_; }     // number of the last line read, from 1
  const std::string& name() const { return name_; }  // "stdin" or the file name

  // Fields of the current line; columns from 1. Each returns false when the field is not
  // a number in its layout.
  bool integer(int column, int width, int& value) const;                // Iw
  bool real(int column, int width, int decimals, double& value) const;  // Fw.d
  std::string text(int column, int width) const;                        // Aw, blank padded
  std::string whole() const;                                            // A: up to 255 characters

 private:
  bool readLine();  // true when any character was read
  std::string_view field(int column, int width) const;

  std::istream& in_;
  std::string name_;
  std::string line_;
  int lineNumber_ = 0;
  std::size_t bytesLeft_;
  bool tooLong_ = false;
};

// Field parsers on a field's characters: blanks are ignored, an empty field reads 0; a real
// without a decimal point is an integer scaled by 10^-decimals; an exponent is allowed.
bool parseIntegerField(std::string_view field, int& value);
bool parseRealField(std::string_view field, int decimals, double& value);

}  // namespace kernel
