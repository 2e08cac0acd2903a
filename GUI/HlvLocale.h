#pragma once
// The locale the program runs in: the user's, as the toolkit takes it at start (its
// language and character set, the keyboard's characters, the order of names), except
// for numbers. Those hlv writes and reads with a decimal point whatever the locale says:
// its number fields read ".", the kernel's texts and the catalogues hold ".", and each
// window shows every number (fields, sheets, tables, messages) in the form its fields
// read, so that a value shown can be typed back as it stands.

// Sets the user's locale through the toolkit, then the numbers' conventions of "C".
void setHlvLocale();
