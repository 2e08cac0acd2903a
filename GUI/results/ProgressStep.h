#pragma once
// How the kernel's progress lines move the progress gauge. The lines are Latin-1 bytes,
// compared and read as such.

#include <string>

// The gauge step after a phase line, from the step before it: "Etude du mod\xE8le
// g\xE9om\xE9trique" gives 1 and "Etude des diff\xE9rents chemins" 2; while the step is 2 to
// 28 a path line gives its number + 3 (the number read at byte 15), while it is 29 to 52
// a reliability line gives its hour + 30 (read at byte 23); a number that cannot be read
// there (the line too short, no digits) or lies outside 0 to 40 counts as 0. The line
// "Etude de la fiabilite" then gives 29 whatever came before.
int nextProgressStep(const std::string& line, int step);
