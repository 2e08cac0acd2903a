#pragma once
// The primitives every catalogue and link file is written with: numbers in network byte
// order (big-endian) and strings with a length prefix. They work on decoded data (see
// ByteForm.h) and report only through the stream state: callers test the stream after
// a group of fields. A read that runs out of data fails the stream and leaves its target
// unchanged.

#include "model/AppString.h"

#include <cstdint>
#include <iosfwd>

void writeInt32(std::ostream& out, int32_t value);
void writeFloat32(std::ostream& out, float value);
void writeInt16(std::ostream& out, int16_t value);
// int32 length, the characters up to the first NUL, and one NUL; the length counts the
// characters written.
void writeString(std::ostream& out, const AppString& text);
// The characters up to the first NUL and the NUL, no length.
void writeCText(std::ostream& out, const char* text);

bool readInt32(std::istream& in, int32_t& value);
bool readFloat32(std::istream& in, float& value);
bool readInt16(std::istream& in, int16_t& value);
// int32 length, then length + 1 bytes. A negative length, or one the stream cannot
// satisfy, fails the stream and leaves text unchanged.
bool readString(std::istream& in, AppString& text);
// At most capacity - 1 characters up to and including their NUL; the rest of a longer
// text stays on the stream and the stream fails. capacity must be at least 1.
bool readCText(std::istream& in, char* text, int capacity);
