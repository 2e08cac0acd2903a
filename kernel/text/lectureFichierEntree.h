#pragma once
// Reader of the kernel's input text: the head (sections "#10" and "#11", once per input) and,
// for each link, sections "#12" to "#16" and the end tag, with every value check. A failure
// raises the input's code through erreur and nothing of the link is kept.

#include "kernel/run/parametresLiaison.h"
#include "kernel/text/InputText.h"

#include <string>

namespace kernel {

// Returns when the tag character is "#" and number is expected; else code (message 1010).
void testBalise(char character, int number, int expected, int code);

// Reads the next line, or raises 1001 with the line number (routine "lectureFichierEntree").
void lireLigne(InputText& in);
// Reads a tag line (A1, I2) and checks it; tagCode is raised by testBalise on a wrong tag.
void lireBalise(InputText& in, int expected, int tagCode);
// Returns the tag number of a tag line without checking it against an expected number.
int lireNumeroBalise(InputText& in, char& character);

// Sections "#10" and "#11": the session number and the three output file names.
void lectureEnTete(InputText& in, parametresLiaison& liaison);

// Sections "#12" to "#16" and the end tag of one link.
void lectureFichierEntree(InputText& in, parametresLiaison& liaison);

// The read-failure message of a line: "(name), ligne n" + I4 + ", erreur retournee ...".
std::string messageLecture(const std::string& name, int lineNumber);

}  // namespace kernel
