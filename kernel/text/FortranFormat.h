#pragma once
// Fixed-column number layouts of the kernel's texts: right-aligned fields of an exact width,
// filled with asterisks when the value does not fit (as a fixed-format writer does).

#include <string>

namespace kernel {

std::string formatI(long value, int width);                  // Iw
std::string formatTruncated(double value, int width);        // Iw of a real truncated toward zero
std::string formatI2_2(int value);                           // I2.2: two digits, leading zero
std::string formatF(double value, int width, int decimals);  // Fw.d, rounded
// The same fields appended to a line being built, which makes no string per field.
void appendI(std::string& line, long value, int width);
void appendF(std::string& line, double value, int width, int decimals);
void appendTruncated(std::string& line, double value, int width);
// The same fields written at `out`, which has room for them (a width from 0 to
// kLargeurChampEcrit): the end of the field. A text of many fields is built without a call
// into the string per field.
constexpr int kLargeurChampEcrit = 32;
char* writeI(char* out, long value, int width);
char* writeF(char* out, double value, int width, int decimals);
char* writeTruncated(char* out, double value, int width);

std::string withoutTrailingBlanks(const std::string& text);
std::string padRight(const std::string& text, int width);  // Aw: cut or blank padded

}  // namespace kernel
