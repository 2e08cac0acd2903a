/*
 * Saves named callbacks as text and resolves them by name at the moment of the call. Function
 * callbacks need no text, so the base write does nothing.
 */
#include "zamvistra/graphics/ZamCallback.h"

#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/internal/ZamNamedCallback.h"

#include <ostream>

ZamCallback::~ZamCallback() = default;

void ZamCallback::write(std::ostream&) const {}

// The optional parts come first, each led by its letter, V for the value and S for the language;
// the name always ends the record.
void ZamNamedCallback::write(std::ostream& out) const {
  const ZamValue& value = getValue();
  if (value.getTypeCode() != ZamTypeCode::None) {
    out << 'V';
    ZamWriteQuoted(out, value.getType()->getName());
    ZamWriteQuoted(out, value.toString());
    out << ' ';
  }
  if (language_ != nullptr) {
    out << 'S';
    ZamWriteQuoted(out, language_->getName());
    out << ' ';
  }
  ZamWriteQuoted(out, name_->getName());
}

// The nearest holder that knows the name wins over those around it. With no match nothing is
// called.
void ZamNamedCallback::call(ZamGraphic* graphic, ZamGraphicHolder* holder, ZamWord data) {
  for (ZamGraphicHolder* h = holder; h != nullptr; h = h->getParent())
    if (ZamCallbackFunction function = h->getCallback(name_->getName())) {
      function(graphic, data);
      return;
    }
}
