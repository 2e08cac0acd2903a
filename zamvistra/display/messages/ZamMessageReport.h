// Errors and warnings named by a message key ("&ZamMsg...") are reported
// in the display's language, or in English when the message database has
// no text for the key. A translation comes from a data file: it is used as
// a format only when its conversions are exactly the "%s" the key promises.
#pragma once

class ZamDisplay;

void ZamReportError(ZamDisplay* display, const char* key, const char* english, const char* first = nullptr,
                    const char* second = nullptr);
void ZamReportWarning(ZamDisplay* display, const char* key, const char* english, const char* first = nullptr,
                      const char* second = nullptr);
