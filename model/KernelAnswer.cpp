/*
 * Checks the kernel's output for its end record, words the messages for a kernel that stopped
 * early, and passes a complete output to KernelOutputReader in one piece. The reader, not this
 * code, decides the answer and fills the link.
 */
#include "model/KernelAnswer.h"

#include "model/KernelOutputLines.h"
#include "model/KernelOutputReader.h"

#include <cstdio>
#include <cstring>

bool hasEndRecord(const std::string& text) {
  KernelOutputLines lines;
  lines.append(text);
  lines.append("\n");
  std::string line;
  while (lines.next(line)) {
    // The first "#50" decides: if four lines and "#95" do not follow it, the answer is false and
    // no later one is tried.
    if (line != "#50") continue;
    int i = 0;
    while (i < 4 && lines.next(line)) ++i;
    // The line end added above stands for a last line without one.
    return i == 4 && lines.next(line) && line == "#95";
  }
  return false;
}

std::string missingEndRecordText() {
  return "R\xE9sultats du noyau incomplets : l'enregistrement de fin (#50 ... #95) manque, "
         "le noyau s'est arr\xEAt\xE9 avant la fin";
}

std::string kernelSignalText(int signalNumber) {
  // Null for a signal without a known abbreviation; the message then ends with the number alone.
  const char* name = sigabbrev_np(signalNumber);
  char text[120];
  std::snprintf(text, sizeof text, "Le noyau a \xE9t\xE9 arr\xEAt\xE9 par le signal %d%s%s", signalNumber,
                name ? " SIG" : "", name ? name : "");
  return text;
}

std::string kernelTimeLimitText(int seconds) {
  char text[200];
  std::snprintf(text, sizeof text,
                "Le noyau n'a pas termin\xE9 en %d s (cl\xE9 \"delaiNoyau\" de la section HLV de brak.ini) : "
                "il a \xE9t\xE9 arr\xEAt\xE9",
                seconds);
  return text;
}

KernelAnswer readKernelOutput(const std::string& output, int exitStatus, Link& link) {
  KernelOutputReader reader;
  reader.take(output);
  return reader.finish(KernelEnd{exitStatus, 0, false}, link);
}
