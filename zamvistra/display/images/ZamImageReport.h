// What went wrong while an image was decoded, kept apart from the decoding so
// that decoders stay pure and the caller decides where the messages go.
#pragma once

#include <string>
#include <vector>

class ZamDisplay;

// Outcome of a reader that shares its input with other formats: the data may
// be of another format altogether (and the next reader gets its turn), be of
// this format and wrong, or be read.
enum class ZamDecodeResult { NotThisFormat, Failed, Decoded };

struct ZamImageMessage {
  bool warning = false;
  // A message key beginning with "&" (translated, completed with the file
  // name or the number) or a plain text passed on as it stands.
  std::string text;
  // Completes the key instead of the file name when not negative.
  long number = -1;
};

class ZamImageReport {
 public:
  void error(const std::string& text, long number = -1) { messages_.push_back({false, text, number}); }
  void warning(const std::string& text) { messages_.push_back({true, text, -1}); }

  bool hasError() const;
  // The text of the first error, or "" when there is none.
  std::string firstError() const;
  const std::vector<ZamImageMessage>& messages() const { return messages_; }
  void clear() { messages_.clear(); }

  // Sends every message to the toolkit's error sink: keys through the
  // display's message database (an English fallback when it has none),
  // completed with the name; plain texts as they stand.
  void send(ZamDisplay* display, const char* name) const;

  // The English text of a message key, with its "%s" or "%d"; none for an
  // unknown key.
  static const char* fallback(const std::string& key);

 private:
  std::vector<ZamImageMessage> messages_;
};
