// The first toolkit call of the program: the run-time library takes the
// user's default locale and the toolkit's locale object learns its name.
#pragma once

// Non-zero on success; 0 (after a warning) when the run-time library cannot
// load the user's locale or the locale object refuses its name.
int ZamSetLanguage();
