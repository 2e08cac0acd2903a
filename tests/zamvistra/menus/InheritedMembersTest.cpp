// Every toolkit class a panel file makes answers its bases' members as its
// bases do: one object of each class, in a shown panel, through the table of
// inherited members.
#include "zamvistra/gadgets/InheritedMembers.h"

#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/GadgetEntry.h"
#include "zamvistra/gadgets/GadgetPanel.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamFrame.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/ZamSlider.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/charts/ZamChartDataPoints.h"
#include "zamvistra/graphics/charts/ZamRectangularScale.h"
#include "zamvistra/graphics/charts/ZamStairChart.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"
#include "zamvistra/graphics/shapes/ZamFilledSpline.h"
#include "zamvistra/graphics/shapes/ZamIcon.h"
#include "zamvistra/graphics/shapes/ZamLabel.h"
#include "zamvistra/graphics/shapes/ZamLine.h"
#include "zamvistra/graphics/shapes/ZamRectangle.h"
#include "zamvistra/graphics/shapes/ZamReliefLine.h"
#include "zamvistra/menus/ZamAbstractMenu.h"
#include "zamvistra/menus/ZamMenuBar.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/dropdowns/ZamScrolledComboBox.h"
#include "zamvistra/menus/internal/ZamComboBox.h"
#include "zamvistra/menus/internal/ZamFileSelectorField.h"
#include "zamvistra/menus/internal/ZamOptionMenu.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"
#include "zamvistra/menus/matrix/ZamScrolledMatrix.h"
#include "zamvistra/menus/matrix/ZamSheet.h"

#include <memory>
#include <string>

namespace {

// Callers pass the length, 3, separately, so a label added here is not seen until those counts
// change too.
const char* const kLabels[] = {"un", "deux", "trois"};

// An object read from its entry in a panel file, for the classes only the
// toolkit's own code makes otherwise.
ZamGraphic* fromEntry(GadgetPanel& p, const char* className, const char* entry) {
  // The result is typed as the common base, which is enough for classes whose headers are not
  // needed here. The slider, spin box and menu bar entries call the reader with their own type
  // instead.
  return readGadgetEntry<ZamGraphic>(p, className, entry, "Read");
}

// Made in code, or read from its entry.
struct Made {
  // Serves as the trace text and is compared with the name in the object's class info, so it must
  // be the exact class made, not a base of it.
  const char* className;
  // A plain function pointer, so the lambdas in the table can't capture anything; what they need
  // comes in through the panel.
  ZamGraphic* (*make)(GadgetPanel& p);
};

// The lambdas that use new spell out their return type, because the deduced one would be a pointer
// to the derived class and would not convert to the type of make. Those that return fromEntry
// already have the right type. To cover another class, add its name and a way to make it.
const Made kClasses[] = {
    {"ZamRectangle",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamRectangle(p.display.get(), {20, 20, 30, 20});
     }},
    {"ZamFilledRectangle",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamFilledRectangle(p.display.get(), {20, 20, 30, 20});
     }},
    {"ZamRoundRectangle", [](GadgetPanel& p) { return fromEntry(p, "ZamRoundRectangle", "20 20 30 20 4"); }},
    {"ZamLine",
     [](GadgetPanel& p) -> ZamGraphic* {
       // The ends span the same area as the rectangles above: 20 + 30 gives 50 and 20 + 20 gives
       // 40.
       return new ZamLine(p.display.get(), {20, 20}, {50, 40});
     }},
    {"ZamArrowLine", [](GadgetPanel& p) { return fromEntry(p, "ZamArrowLine", "20 20 50 40 1"); }},
    {"ZamReliefLine",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamReliefLine(p.display.get(), {20, 20}, {50, 40}, 2);
     }},
    {"ZamLabel",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamLabel(p.display.get(), {40, 30}, "Nord");
     }},
    {"ZamFilledLabel", [](GadgetPanel& p) { return fromEntry(p, "ZamFilledLabel", "28 36 \"Nord\""); }},
    {"ZamIcon",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamIcon(p.display.get(), {20, 20}, new ZamBitmap(p.display.get(), 6, 4, 24));
     }},
    {"ZamRectangularGauge",
     [](GadgetPanel& p) { return fromEntry(p, "ZamRectangularGauge", "20 20 60 16 0 10 4 1 1"); }},
    {"ZamSliderGauge", [](GadgetPanel& p) { return fromEntry(p, "ZamSliderGauge", "20 20 60 16 0 10 4 1 0 6"); }},
    {"ZamReliefGauge", [](GadgetPanel& p) { return fromEntry(p, "ZamReliefGauge", "20 20 60 16 0 10 4 1 2 1"); }},
    {"ZamRectangularScale",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamRectangularScale(p.display.get(), {20, 60}, 80, 5, 2, 5, 2, 1, 8);
     }},
    {"ZamPolylineChart",
     [](GadgetPanel& p) { return fromEntry(p, "ZamPolylineChart", "0 0 1 1\nZamChartDataPoints 2\n0 0 20 10"); }},
    {"ZamFilledSpline",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamFilledSpline(p.display.get(), {{20, 20}, {50, 30}, {30, 50}});
     }},
    {"ZamStairChart",
     [](GadgetPanel& p) -> ZamGraphic* {
       // The two points are filled in before the chart is built on them. They are 0,0 and 20,10,
       // the same pairs as in the polyline chart's entry.
       auto* points = new ZamChartDataPoints(2);
       points->setPoint(0, ZamFloatPoint{0, 0});
       points->setPoint(1, ZamFloatPoint{20, 10});
       return new ZamStairChart(p.display.get(), points);
     }},
    {"ZamViewRectangle", [](GadgetPanel& p) { return fromEntry(p, "ZamViewRectangle", "20 20 30 20"); }},
    {"ZamManagerRectangle",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamManagerRectangle(p.display.get(), {20, 20, 30, 20});
     }},
    {"ZamGadget", [](GadgetPanel& p) { return fromEntry(p, "ZamGadget", "20 20 40 20 F1 2"); }},
    {"ZamMessageLabel",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamMessageLabel(p.display.get(), "Nord", {20, 20, 60, 20}, 0, 1, nullptr);
     }},
    {"ZamFrame",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamFrame(p.display.get(), "Nord", {20, 20, 60, 40}, 0, 1, nullptr);
     }},
    {"ZamButton",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamButton(p.display.get(), "OK", {20, 20, 60, 24}, 2);
     }},
    {"ZamArrowButton", [](GadgetPanel& p) { return fromEntry(p, "ZamArrowButton", "20 20 16 16 F1 2 16 Y \"\" 1 0"); }},
    {"ZamToggle",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamToggle(p.display.get(), "Oui", {20, 20, 60, 20});
     }},
    {"ZamScrollBar",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamScrollBar(p.display.get(), {20, 20, 16, 60}, 1, 2);
     }},
    {"ZamTextField",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamTextField(p.display.get(), "abc", {20, 20, 60, 22}, 2);
     }},
    {"ZamNumberField",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamNumberField(p.display.get(), 12, {20, 20, 60, 22}, 2);
     }},
    {"ZamFileSelectorField",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamFileSelectorField(p.display.get(), "", {20, 20, 100, 24}, 2);
     }},
    {"ZamStringList",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamStringList(p.display.get(), {20, 20, 60, 50}, kLabels, 3, 2);
     }},
    {"ZamScrolledStringList",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamScrolledStringList(p.display.get(), {20, 20, 60, 50}, kLabels, 3, 2);
     }},
    {"ZamNotebook",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamNotebook(p.display.get(), {20, 20, 100, 60});
     }},
    {"ZamComboBox",
     [](GadgetPanel& p) -> ZamGraphic* {
       // The starting text is also the first of the labels.
       return new ZamComboBox(p.display.get(), {20, 20, 100, 24}, "un", kLabels, 3, 1);
     }},
    {"ZamScrolledComboBox",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamScrolledComboBox(p.display.get(), {20, 20, 100, 24}, "un", kLabels, 3, 1);
     }},
    {"ZamOptionMenu",
     [](GadgetPanel& p) -> ZamGraphic* {
       // Here, as for the popup menu, the count comes before the labels; the lists and combo boxes
       // take the labels first.
       return new ZamOptionMenu(p.display.get(), {20, 20, 100, 24}, 3, kLabels);
     }},
    {"ZamPopupMenu", [](GadgetPanel& p) -> ZamGraphic* { return new ZamPopupMenu(p.display.get(), 3, kLabels); }},
    {"ZamMatrix",
     [](GadgetPanel& p) -> ZamGraphic* {
       // Two columns of 30 and two rows of 14 take 60 by 28, which fits inside the 80 by 40 box.
       return new ZamMatrix(p.display.get(), {20, 20, 80, 40}, 2, 2, 30, 14, 1, nullptr);
     }},
    {"ZamScrolledMatrix",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamScrolledMatrix(p.display.get(), {20, 20, 60, 40}, 2, 6, 20, 10, 1, true, false, nullptr);
     }},
    {"ZamSheet",
     [](GadgetPanel& p) -> ZamGraphic* {
       return new ZamSheet(p.display.get(), {20, 20, 80, 50}, 4, 10, 20, 10, 1, true, false, nullptr);
     }},
    {"ZamSlider",
     [](GadgetPanel& p) -> ZamGraphic* {
       return readGadgetEntry<ZamSlider>(p, "ZamSlider", "20 20 110 24 F1 2 7 7 7 1 2 10", "Read");
     }},
    {"ZamSpinBox",
     [](GadgetPanel& p) -> ZamGraphic* {
       // The entry nests a whole number field in braces, so reading a spin box also needs the
       // reader to make that inner object by its class name.
       return readGadgetEntry<ZamSpinBox>(
           p, "ZamSpinBox",
           "10 10 160 24 2 0 200 64 2 1\n{ 0 0 ZamNumberField 0 0 40 20 F7 2 1 -1 0 \"9\" . , 6 0 0 10 } f 1 0 1 9",
           "Read");
     }},
    {"ZamMenuBar",
     [](GadgetPanel& p) -> ZamGraphic* {
       // The number after F is taken from the menu's own constant, so the entry follows if that
       // constant changes.
       return readGadgetEntry<ZamMenuBar>(
           p, "ZamMenuBar", "0 0 120 24 F" + std::to_string(ZamAbstractMenu::kItemsRead) + " 0 0", "Read");
     }},
};

// Runs each table row through the same steps: make the object, see that it is in a panel, confirm
// its class, then compare its inherited members. A failed ASSERT leaves the whole test, so the
// later classes and the views are then not checked, while the trace names the class that stopped
// it.
TEST(InheritedMembersTest, EveryClassAnswersItsBasesMembersAsTheyDo) {
  for (const Made& made : kClasses) {
    SCOPED_TRACE(made.className);
    // A new panel for each class keeps one object from affecting the checks of the next.
    GadgetPanel p;
    // The modules are set up before make is called, since entries are read by class name. This
    // happens again on each pass, so the setup calls must bear being repeated.
    ZamGadgetModuleInit();
    ZamMenuModuleInit();
    ZamMatrixModuleInit();
    ZamGraphic* object = made.make(p);
    ASSERT_NE(object, nullptr);
    // Some makers return an object that already has a holder; adding it again would put it in the
    // panel twice. The others are added here, so that the checks run on an object with a holder.
    if (object->getHolder() == nullptr) p.panel->addObject("Made", object, true);
    // Compares the text of the names, not their addresses. It catches a maker that returns a base
    // or a neighbouring class, which would otherwise pass under the wrong name.
    ASSERT_STREQ(object->getClassInfo()->getName(), made.className);
    inherited::expectInheritedMembers(*object);
  }
  // The views a panel is made of, inside a shown panel.
  GadgetPanel p;
  // The panels of the loop are gone by now, so the views get one of their own.
  ZamRect inside{10, 10, 50, 30};
  // Declared after the panel, so the views are destroyed before the panel they were built on.
  std::unique_ptr<ZamAbstractView> views[] = {std::make_unique<ZamView>(p.panel, inside, true),
                                              std::make_unique<ZamContainer>(p.panel, inside, true),
                                              std::make_unique<ZamGadgetContainer>(p.panel, inside, true)};
  // Views are not graphics, so they go through a separate check from the one used in the loop.
  for (auto& view : views) inherited::expectInheritedViewMembers(*view);
}

}  // namespace
