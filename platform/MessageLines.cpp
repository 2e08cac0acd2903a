#include "platform/MessageLines.h"

#include "platform/Font.h"

#include <algorithm>
#include <cstddef>

namespace plat {
namespace {

// The width of a line as drawn: the blanks at its end take no room.
int widthOf(const Font& font, const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ') + 1;
  return font.textWidth(text.c_str(), int(end));
}

std::string withoutEndBlanks(const std::string& line) { return line.substr(0, line.find_last_not_of(' ') + 1); }

// A line that no break fits is cut where it reaches the edge (a character at least).
void cutToWidth(std::vector<std::string>& lines, std::string& line, const Font& font, int width) {
  while (widthOf(font, line) > width) {
    std::size_t fits = 1;
    while (fits < line.size() && widthOf(font, line.substr(0, fits + 1)) <= width) ++fits;
    lines.push_back(line.substr(0, fits));
    line.erase(0, fits);
  }
}

void breakParagraph(std::vector<std::string>& lines, const std::string& paragraph, const Font& font, int width) {
  const std::size_t before = lines.size();
  std::string line;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    // A piece ends after a blank or after the "/" of a path, which stays on its line.
    std::size_t end = paragraph.find_first_of(" /", at);
    end = end == std::string::npos ? paragraph.size() : end + 1;
    std::string piece = paragraph.substr(at, end - at);
    at = end;
    if (!line.empty() && widthOf(font, line + piece) > width) {
      lines.push_back(withoutEndBlanks(line));
      line.clear();
    }
    // A line never starts with the blanks it was broken at; the paragraph's own indent stays.
    if (line.empty() && lines.size() > before) piece.erase(0, std::min(piece.size(), piece.find_first_not_of(' ')));
    line += piece;
    cutToWidth(lines, line, font, width);
  }
  lines.push_back(withoutEndBlanks(line));
}

// The first lines and the last, with one line "..." between them, count lines in all.
std::vector<std::string> withMiddleLeftOut(const std::vector<std::string>& lines, std::size_t count) {
  if (count < 3) return {lines.end() - std::ptrdiff_t(count), lines.end()};
  const std::size_t first = (count - 1) / 2;
  const std::size_t last = count - 1 - first;
  std::vector<std::string> shown(lines.begin(), lines.begin() + std::ptrdiff_t(first));
  shown.push_back("...");
  shown.insert(shown.end(), lines.end() - std::ptrdiff_t(last), lines.end());
  return shown;
}

}  // namespace

std::vector<std::string> breakLines(const std::string& text, const Font& font, int width) {
  width = std::max(width, 1);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    breakParagraph(lines, paragraph, font, width);
    start = end + 1;
  }
  return lines;
}

TextRoom messageTextRoom(const Box& screen, int besideWidth, int besideHeight, int lineHeight) {
  TextRoom room;
  const int across = (screen.right - screen.left) - 2 * kScreenMargin - besideWidth;
  const int down = (screen.bottom - screen.top) - 2 * kScreenMargin - besideHeight;
  room.width = std::clamp(across, 1, kMessageTextWidth);
  room.widest = std::max(room.width, across);
  room.lines = std::max(1, down / std::max(lineHeight, 1));
  return room;
}

std::vector<std::string> messageLines(const std::string& text, const Font& font, const TextRoom& room) {
  std::vector<std::string> lines = breakLines(text, font, room.width);
  if (room.lines <= 0 || lines.size() <= std::size_t(room.lines)) return lines;
  if (room.widest > room.width) lines = breakLines(text, font, room.widest);
  if (lines.size() <= std::size_t(room.lines)) return lines;
  return withMiddleLeftOut(lines, std::size_t(room.lines));
}

}  // namespace plat
