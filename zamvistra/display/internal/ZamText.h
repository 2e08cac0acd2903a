// Small text helpers shared by the toolkit (ASCII letter case only: the
// toolkit's keywords and settings are plain ASCII).
#pragma once

// True when both texts are equal ignoring letter case; none equals only none.
bool ZamEqualIgnoringCase(const char* a, const char* b);
// A new copy of the text made with new[], or none for none.
char* ZamStrDup(const char* text);
