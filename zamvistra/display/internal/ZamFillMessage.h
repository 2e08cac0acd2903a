// Completing a message of the message database with its arguments. The text
// comes from a data file (a translation), so it never drives a printf format:
// each "%s" takes the next argument, and any other "%" (or a "%s" past the
// last argument) stays as it is.
#pragma once

#include <initializer_list>
#include <string>

std::string ZamFillMessage(const char* text, std::initializer_list<const char*> arguments);
