// The text field and the input method of its window: it joins the method
// while it is editable, keeps it told where the cursor is, which font and
// colours it draws with and where the field lies, takes the method's focus
// with the keyboard focus, and reads the text of a typed key from it.
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamIC.h"

#include <cstring>
#include <vector>

namespace {

// The buffer a typed key's text is first read into, one byte kept for the
// terminating zero, and the longest text one key may give, asked for when the
// first did not hold it.
constexpr int kTypedTextBuffer = 128;
constexpr int kLongestTypedText = 32767;

}  // namespace

void ZamTextField::setUsesInputMethod(bool flag) {
  usesInputMethod_ = flag;
  if (flag)
    openInputMethod();
  else
    imClose();
}

void ZamTextField::openInputMethod() {
  imOpen();
  tellInputMethod({"imPoint", "imFont", "imBackground", "imForeground", "imArea"});
}

void ZamTextField::tellInputMethod(std::initializer_list<const char*> attributes, bool focus) {
  if (!usesInputMethod_ || getHolder() == nullptr) return;
  // Both in the coordinates of the holder's view, as the context was given
  // the field's area when the field joined it.
  ZamPoint point = cursorPoint();
  ZamRect area;
  boundingBox(area, getTransformer());
  ZamPalette* palette = getPalette();
  std::vector<ZamICValue> values;
  for (const char* name : attributes) {
    std::uintptr_t value = 0;
    if (std::strcmp(name, "imPoint") == 0)
      value = reinterpret_cast<std::uintptr_t>(&point);
    else if (std::strcmp(name, "imArea") == 0)
      value = reinterpret_cast<std::uintptr_t>(&area);
    else if (std::strcmp(name, "imFont") == 0)
      value = reinterpret_cast<std::uintptr_t>(palette->font());
    else if (std::strcmp(name, "imBackground") == 0)
      value = reinterpret_cast<std::uintptr_t>(palette->background());
    else if (std::strcmp(name, "imForeground") == 0)
      value = reinterpret_cast<std::uintptr_t>(palette->foreground());
    values.emplace_back(name, value);
  }
  if (focus)
    imSetFocus(int(values.size()), values.data());
  else
    imSetValues(int(values.size()), values.data());
}

int ZamTextField::lookUpTypedText(const ZamEvent& event, char* buffer, int size, int* status) {
  if (getHolder() != nullptr) return imLookupString(event, buffer, size, status);
  // Shown in no window (a matrix's editor driven directly), the field has no
  // input context: the key gives its own text.
  return ZamICLookupString(getDisplay(), this, 0, nullptr, event, buffer, size, status);
}

std::string ZamTextField::typedText(const ZamEvent& event) {
  std::vector<char> buffer(kTypedTextBuffer, 0);
  int status = 0;
  int length = lookUpTypedText(event, buffer.data(), kTypedTextBuffer - 1, &status);
  if (status == 1) {
    // It did not fit: again with room for the longest text a key gives.
    buffer.assign(kLongestTypedText + 1, 0);
    length = lookUpTypedText(event, buffer.data(), kLongestTypedText, &status);
  }
  if (status != 0 || length <= 0) return std::string();
  return std::string(buffer.data(), std::size_t(length));
}
