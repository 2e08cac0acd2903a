// The script accessors of a notebook page.
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"

#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"

namespace {

struct PageSymbols {
  ZamSymbol* label = ZamGetSymbol("label", 1);
  ZamSymbol* sensitive = ZamGetSymbol("sensitive", 1);
  ZamSymbol* fileName = ZamGetSymbol("fileName", 1);
  ZamSymbol* view = ZamGetSymbol("view", 1);
  ZamSymbol* background = ZamGetSymbol("background", 1);
  ZamSymbol* notebook = ZamGetSymbol("notebook", 1);
};

const PageSymbols& symbols() {
  static const PageSymbols s;
  return s;
}

void addAccessors(ZamAccessorList& accessors) {
  const PageSymbols& s = symbols();
  accessors.add(s.label, ZamValueType(ZamTypeCode::String));
  accessors.add(s.sensitive, ZamValueType(ZamTypeCode::Boolean));
  accessors.add(s.fileName, ZamValueType(ZamTypeCode::String));
  accessors.add(s.view, ZamValueType(ZamTypeCode::Object));
  accessors.add(s.background, ZamValueType(ZamTypeCode::Color));
  accessors.add(s.notebook, ZamValueType(ZamTypeCode::Object));
}

}  // namespace

ZamClassInfo* ZamNotebookPage::getClassInfo() {
  static ZamClassInfo* record = new ZamPropClassInfo("ZamNotebookPage", nullptr, addAccessors);
  return record;
}

void ZamNotebookPage::queryValue(ZamValue& value) {
  const PageSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.label)
    value = label_.c_str();
  else if (name == s.sensitive)
    value = sensitive_;
  else if (name == s.fileName)
    value = fileName_.c_str();
  else if (name == s.view)
    value.setObject(view_, nullptr);
  else if (name == s.background)
    value.setColor(background_);
  else if (name == s.notebook)
    value.setObject(notebook_, notebook_ ? notebook_->getClassInfo() : nullptr);
  else
    ZamValueInterface::queryValue(value);
}

bool ZamNotebookPage::applyValue(ZamValue& value) {
  const PageSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.label) {
    setLabel(value.toString());
  } else if (name == s.sensitive) {
    sensitive_ = value.toBoolean();
  } else if (name == s.fileName) {
    setFileName(value.toString());
  } else if (name == s.background) {
    auto* color = notebook_ ? dynamic_cast<ZamColor*>(value.toColor(notebook_->getDisplay())) : nullptr;
    if (color == nullptr) {
      ZamSetValueError(kZamValueNull, 0);
      return false;
    }
    setBackground(color);
  } else if (name == s.view) {
    // A view that is no child of the notebook's window is ignored.
    auto* view = dynamic_cast<ZamView*>(value.getObject());
    if (view == nullptr) {
      ZamSetValueError(kZamValueNull, 0);
      return false;
    }
    setView(view);
  } else if (name == s.notebook) {
    ZamSetValueError(kZamValueNotWritable, 0);
    return false;
  } else {
    return ZamValueInterface::applyValue(value);
  }
  return true;
}
