// The script accessors of a notebook page.
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"

#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"

namespace {

// A value that gives no view or no colour is refused as none.
bool refuseAsNone() {
  ZamSetValueError(kZamValueNull, 0);
  return false;
}

}  // namespace

ZamClassInfo* ZamNotebookPage::getClassInfo() {
  static ZamClassInfo* record = new ZamPropClassInfo("ZamNotebookPage", nullptr, addOwnAccessors);
  return record;
}

const ZamPropertyTable<ZamNotebookPage>& ZamNotebookPage::propertyTable() {
  using P = ZamNotebookPage;
  using V = ZamValue;
  static const ZamPropertyTable<ZamNotebookPage> table{
      {"label", ZamTypeOf<ZamTypeCode::String>, [](P& p, V& v) { v = p.label_.c_str(); },
       [](P& p, V& v) { p.setLabel(v.toString()); }},
      {"sensitive", ZamTypeOf<ZamTypeCode::Boolean>, [](P& p, V& v) { v = p.sensitive_; },
       [](P& p, V& v) { p.sensitive_ = v.toBoolean(); }},
      {"fileName", ZamTypeOf<ZamTypeCode::String>, [](P& p, V& v) { v = p.fileName_.c_str(); },
       [](P& p, V& v) { p.setFileName(v.toString()); }},
      // A value that is no view is refused as none; a view that is no child
      // of the notebook's window is ignored.
      {"view", ZamTypeOf<ZamTypeCode::Object>, [](P& p, V& v) { v.setObject(p.view_, nullptr); }, nullptr,
       [](P& p, V& v) {
         // Only an object value holds an object: another's datum is no pointer.
         auto* view = v.getTypeCode() == ZamTypeCode::Object ? dynamic_cast<ZamView*>(v.getObject()) : nullptr;
         if (view == nullptr) return refuseAsNone();
         p.setView(view);
         return true;
       }},
      // A colour needs the notebook's display: refused as none before the
      // page is in a notebook, or for an unknown colour.
      {"background", ZamTypeOf<ZamTypeCode::Color>, [](P& p, V& v) { v.setColor(p.background_); }, nullptr,
       [](P& p, V& v) {
         auto* color = p.notebook_ ? dynamic_cast<ZamColor*>(v.toColor(p.notebook_->getDisplay())) : nullptr;
         if (color == nullptr) return refuseAsNone();
         p.setBackground(color);
         return true;
       }},
      {"notebook", ZamTypeOf<ZamTypeCode::Object>,
       [](P& p, V& v) { v.setObject(p.notebook_, p.notebook_ ? p.notebook_->getClassInfo() : nullptr); }, nullptr,
       [](P&, V&) {
         ZamSetValueError(kZamValueNotWritable, 0);
         return false;
       }},
  };
  return table;
}

void ZamNotebookPage::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamNotebookPage, ZamValueInterface)
