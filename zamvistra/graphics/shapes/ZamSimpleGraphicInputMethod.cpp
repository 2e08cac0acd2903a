// The input-method hooks of graphics that draw with a palette: each forwards
// to the input context of the window that shows the graphic, the context
// being found by the graphic's holder.
#include "zamvistra/display/views/ZamIC.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

namespace {

std::uintptr_t windowKeyOf(ZamGraphicHolder* holder) { return reinterpret_cast<std::uintptr_t>(holder); }

}  // namespace

void ZamSimpleGraphic::setHolder(ZamGraphicHolder* holder) {
  const bool inputMethod = usesInputMethod();
  if (inputMethod && inputHolder_ != nullptr && holder != inputHolder_) imClose();
  ZamGraphic::setHolder(holder);
  if (inputMethod && holder != nullptr && holder != inputHolder_) imOpen();
}

void ZamSimpleGraphic::imOpen() {
  ZamGraphicHolder* holder = getHolder();
  if (holder == nullptr) return;
  if (inputHolder_ != nullptr && inputHolder_ != holder) imClose();
  ZamRect area;
  boundingBox(area, holder->getTransformer());
  ZamICRegister(holder->getDisplay(), this, windowKeyOf(holder), holder->getView(), palette_, &area);
  inputHolder_ = holder;
}

// The context the graphic joined, which its holder record may no longer name.
void ZamSimpleGraphic::imClose() {
  ZamGraphicHolder* holder = inputHolder_ != nullptr ? inputHolder_ : getHolder();
  inputHolder_ = nullptr;
  if (holder != nullptr) ZamICUnregister(holder->getDisplay(), this, windowKeyOf(holder), holder->getView());
}

void ZamSimpleGraphic::imSetFocus(int count, const ZamICValue* values) {
  if (ZamGraphicHolder* holder = getHolder())
    ZamICSetFocus(holder->getDisplay(), this, windowKeyOf(holder), holder->getView(), count, values);
}

void ZamSimpleGraphic::imUnsetFocus() {
  if (ZamGraphicHolder* holder = getHolder())
    ZamICUnsetFocus(holder->getDisplay(), this, windowKeyOf(holder), holder->getView());
}

void ZamSimpleGraphic::imSetValues(int count, const ZamICValue* values) {
  if (ZamGraphicHolder* holder = getHolder())
    ZamICSetValues(holder->getDisplay(), this, windowKeyOf(holder), holder->getView(), count, values);
}

int ZamSimpleGraphic::imLookupString(const ZamEvent& event, char* buffer, int size, int* status) {
  ZamGraphicHolder* holder = getHolder();
  if (holder == nullptr) {
    if (status) *status = 0;
    return 0;
  }
  return ZamICLookupString(holder->getDisplay(), this, windowKeyOf(holder), holder->getView(), event, buffer, size,
                           status);
}
