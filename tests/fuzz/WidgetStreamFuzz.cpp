// One widget's form inside a panel entry, read alone: the first byte chooses what (a menu
// item, a matrix item, a notebook page, or the fields of a spin box, combo box, option
// menu, popup menu, notebook, matrix or sheet, the program's own combo box and matrix
// among them), the rest is its form. What read without a fault is written, then read and
// written again a few rounds, each writing the same as the first (a reading that loses or
// adds a little each time shows by its second round); each graphic read is also shown in a
// panel, given keys and a click, and taken out again.
#include "FuzzDisplay.h"
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/menus/matrix/ZamMatrixItemFactory.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

ZamGadgetContainer* panel() {
  static std::unique_ptr<ZamGadgetContainer> made = [] {
    auto shown = std::make_unique<ZamGadgetContainer>(fuzz::display(), "panel", nullptr, ZamRect{0, 0, 240, 160},
                                                      ZamViewPopup, true, 0);
    ZamView::showPendingViews();
    return shown;
  }();
  return made.get();
}

// One kind of form: read from an input file (none when nothing was made), and written.
struct Form {
  virtual ~Form() = default;
  virtual bool read(ZamInputFile& input) = 0;
  virtual void write(ZamOutputFile& output) const = 0;
  virtual void show() {}
};

struct MenuItemForm : Form {
  std::unique_ptr<ZamMenuItem> item;
  bool read(ZamInputFile& input) override {
    item = std::make_unique<ZamMenuItem>(input, fuzz::display()->getDefaultPalette());
    return true;
  }
  void write(ZamOutputFile& output) const override { item->write(output); }
};

struct MatrixItemForm : Form {
  std::unique_ptr<ZamAbstractMatrixItem> item;
  std::uint32_t flags = 0;
  bool read(ZamInputFile& input) override {
    item.reset(ZamMatrixItemFactory::read(fuzz::display(), input, &flags));
    return item != nullptr;
  }
  void write(ZamOutputFile& output) const override { ZamMatrixItemFactory::write(output, item.get(), flags); }
};

struct NotebookPageForm : Form {
  std::unique_ptr<ZamNotebookPage> page;
  bool read(ZamInputFile& input) override {
    page.reset(ZamNotebookPage::read(input));
    return page != nullptr;
  }
  void write(ZamOutputFile& output) const override { page->write(output); }
};

// The class fields of a graphic, read by its class's reader.
struct GraphicForm : Form {
  explicit GraphicForm(const char* name) : className(name) {}
  const char* className;
  std::unique_ptr<ZamGraphic> graphic;
  bool read(ZamInputFile& input) override {
    ZamGraphicClassInfo* info = ZamGraphicClassInfo::find(className);
    if (info == nullptr || info->getReadFactory() == nullptr) std::abort();
    graphic.reset(info->getReadFactory()(input, fuzz::display()->getDefaultPalette()));
    return graphic != nullptr;
  }
  void write(ZamOutputFile& output) const override { graphic->write(output); }
  void show() override {
    ZamGadgetContainer* shown = panel();
    shown->addObject(graphic.get(), true);
    shown->setFocus(graphic.get());
    for (std::uint16_t code : {std::uint16_t('a'), ZamKeyDownArrow, ZamKeyReturn, ZamKeyEscape}) {
      ZamEvent event;
      event.type = ZamKeyDown;
      event.detail = code;
      shown->takeInput(event);
    }
    ZamRect box;
    graphic->boundingBox(box, nullptr);
    for (std::uint32_t type : {ZamButtonDown, ZamButtonUp}) {
      ZamEvent event;
      event.type = type;
      event.detail = 1;
      event.x = box.x + std::int32_t(box.width / 2);
      event.y = box.y + std::int32_t(box.height / 2);
      shown->takeInput(event);
    }
    fuzz::clock().advance(1000);
    ZamDispatchPending();
    shown->removeObject(graphic.get(), true);
    ZamDispatchPending();
  }
};

std::unique_ptr<Form> formOf(std::uint8_t kind) {
  static const char* const kClasses[] = {"ZamSpinBox",    "ZamComboBox",  "ZamScrolledComboBox", "ComboBox",
                                         "ZamOptionMenu", "ZamPopupMenu", "ZamNotebook",         "ZamMatrix",
                                         "Matrix",        "ZamSheet"};
  constexpr std::size_t kClassCount = sizeof kClasses / sizeof kClasses[0];
  switch (kind % (3 + kClassCount)) {
    case 0:
      return std::make_unique<MenuItemForm>();
    case 1:
      return std::make_unique<MatrixItemForm>();
    case 2:
      return std::make_unique<NotebookPageForm>();
    default:
      return std::make_unique<GraphicForm>(kClasses[kind % (3 + kClassCount) - 3]);
  }
}

// Reads the form; the text it writes, or none when the read broke off.
bool readAndWrite(Form& form, const std::string& text, std::string& written) {
  std::istringstream in(text + " }");
  ZamInputFile input(fuzz::display(), in, nullptr);
  const bool made = form.read(input);
  if (!made || !in || input.failed()) return false;
  std::ostringstream out;
  ZamOutputFile output(out, nullptr);
  form.write(output);
  written = out.str();
  return true;
}

}  // namespace

HLV_FUZZ_TARGET(WidgetStream) {
  constexpr int kRounds = 3;
  if (size == 0) return 0;
  std::unique_ptr<Form> form = formOf(data[0]);
  std::string first;
  if (!readAndWrite(*form, fuzz::text(data + 1, size - 1), first)) return 0;
  form->show();
  for (int round = 0; round < kRounds; ++round) {
    std::unique_ptr<Form> again = formOf(data[0]);
    std::string next;
    if (!readAndWrite(*again, first, next)) fuzz::fail("a written form does not read back", first);
    if (next != first) fuzz::fail("a form read back is written otherwise", first, next);
    again->show();
  }
  return 0;
}
