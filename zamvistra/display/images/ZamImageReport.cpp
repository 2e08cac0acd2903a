/*
 * Holds the messages gathered while an image is decoded and sends them as warnings or errors. A
 * text starting with '&' is a key: send has it translated, with an English text from the table as
 * the default, and fills in the file name or a number. Other texts go out as they are.
 */
#include "zamvistra/display/images/ZamImageReport.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <cstring>

namespace {

struct KeyText {
  const char* key;
  const char* text;
};

// Each text has exactly one conversion, the form send accepts: %d for a message with a number, %s
// for the file name.
const KeyText kFallbacks[] = {
    {"&ZamDRBCannotOpenFileError", "Couldn't open file %s"},
    {"&ZamDRBUnknownFmtError", "Unknown bitmap format in %s"},
    {"&ZamBRCannotOpenError", "Couldn't open bitmap file %s"},
    {"&ZamBRUnknownFmtError", "Unknown bitmap format in %s"},
    {"&ZamBRFmtError", "Bad bitmap format in %s"},
    {"&ZamBRUnColIdxError", "Unknown colour index %d"},
    {"&ZamBSNoDataError", "No image data to save in %s"},
    {"&ZamBSCannotOpenError", "Couldn't open %s for writing"},
    {"&ZamRMBBadFormatError", "Bad format in bitmap file %s"},
    {"&ZamRMBBadTypeError", "Unknown type of bitmap file %s"},
    {"&ZamRACBNotXPMError", "%s is not an XPM file"},
    {"&ZamRACBXPMBadHeaderError", "Bad XPM header in %s"},
    {"&ZamRACBXPMBadColDescError", "Bad XPM colour description in %s"},
};

}  // namespace

bool ZamImageReport::hasError() const {
  for (const ZamImageMessage& message : messages_)
    if (!message.warning) return true;
  return false;
}

// Gives the stored text, so a key comes back untranslated; empty when there are only warnings.
std::string ZamImageReport::firstError() const {
  for (const ZamImageMessage& message : messages_)
    if (!message.warning) return message.text;
  return "";
}

const char* ZamImageReport::fallback(const std::string& key) {
  for (const KeyText& entry : kFallbacks)
    if (key == entry.key) return entry.text;
  return nullptr;
}

void ZamImageReport::send(ZamDisplay* display, const char* name) const {
  const char* fileName = name ? name : "";
  for (const ZamImageMessage& message : messages_) {
    void (*sink)(const char*, ...) = message.warning ? ZamWarning : ZamError;
    if (message.text.empty() || message.text[0] != '&') {
      // Passed as an argument, not as the format, so percent signs in the text stay plain.
      sink("%s", message.text.c_str());
      continue;
    }
    const char* english = fallback(message.text);
    // A key without an entry serves as its own text, followed by the number if it has one (0 or
    // more) and by the file name otherwise.
    std::string unknown = message.text + (message.number >= 0 ? " %d" : " %s");
    const char* format = ZamDisplay::translate(display, message.text.c_str(), english ? english : unknown.c_str());
    // A translation comes from a data file: only the one conversion the key
    // promises is honoured, anything else is shown as plain text.
    const char* conversion = std::strchr(format, '%');
    // The first percent sign must start the conversion and be the only one: "colour %d" passes,
    // while "%d%%" and "%5d" are shown as they stand.
    bool wantsNumber = conversion && conversion[1] == 'd' && !std::strchr(conversion + 1, '%');
    bool wantsText = conversion && conversion[1] == 's' && !std::strchr(conversion + 1, '%');
    if (message.number >= 0 && wantsNumber)
      sink(format, static_cast<int>(message.number));
    else if (message.number < 0 && wantsText)
      sink(format, fileName);
    else
      sink("%s", format);
  }
}
