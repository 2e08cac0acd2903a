/*
 * Checks characters against a text split at the cursor, reading each side as seldom as it can. For
 * each insertion follow comes first, then accepts and take for each character, then inserted,
 * which moves the memo on without a new scan.
 */
#include "zamvistra/gadgets/fields/ZamNumberTypingMemo.h"

void ZamNumberTypingMemo::follow(const ZamNumberScanner& scanner, const std::string& text, std::uint64_t revision,
                                 std::size_t at) {
  if (valid_ && revision == revision_ && at == cursor_ && scanner.format() == format_) return;
  valid_ = true;
  revision_ = revision;
  cursor_ = at;
  format_ = scanner.format();
  before_ = scanner.scan(ZamNumberScanner::kStart, text.data(), text.data() + at);
  // One slot per state: a precision of 2 gives 9, enough for the last fraction state, 8.
  after_.assign(scanner.stateCount(), kUnknown);
}

bool ZamNumberTypingMemo::accepts(const ZamNumberScanner& scanner, const std::string& text, char c) {
  // Kept in next_ for take, which must follow an accepted character before another is checked.
  next_ = scanner.step(before_, c);
  if (next_ == ZamNumberScanner::kRefused) return false;
  Verdict& verdict = after_[next_];
  if (verdict == kUnknown) {
    const char* rest = text.data() + cursor_;
    bool accepted = scanner.scan(next_, rest, text.data() + text.size()) != ZamNumberScanner::kRefused;
    verdict = accepted ? kYes : kNo;
  }
  return verdict == kYes;
}

void ZamNumberTypingMemo::inserted(std::uint64_t revision, std::size_t count) {
  revision_ = revision;
  cursor_ += count;
}
