/*
 * Checks what a graphic keeps beside its shape: flags, tags, client data, its name, its focus
 * links and its callbacks. Callbacks are either functions, which run in order and get a data word,
 * or names, which can also be written to a stream and read back. The functions here add a line to
 * the shared trail, and tests compare it with the expected order. The last test needs a panel,
 * because renaming one graphic must reach another one that points to it.
 */
#include "zamvistra/graphics/ZamGraphic.h"

#include "GraphicsBoard.h"
#include "PanelBoard.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamCallback.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// Asking twice for the same name gives the same pointer, so the tests compare symbols by address.
ZamSymbol* sym(const char* name) { return ZamGetSymbol(name, 1); }

// Shared by the tests that run callbacks, so each of them clears it before its first call.
std::vector<std::string> trail;

void first(ZamGraphic*, ZamWord data) { trail.push_back("first " + std::to_string(data)); }
void second(ZamGraphic*, ZamWord data) { trail.push_back("second " + std::to_string(data)); }

TEST(ZamGraphicPropertiesTest, AGraphicWithoutPropertiesHoldsNoList) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{});
  EXPECT_EQ(r.getProperties(), nullptr);
  EXPECT_EQ(r.getName(), nullptr);
  EXPECT_EQ(r.getClientData(), 0u);
  EXPECT_EQ(r.getCallbacks(sym("__zamCallback")), nullptr);
  EXPECT_TRUE(r.isSensitive());
  // Asked a second time because none of the queries in between may create the list.
  EXPECT_EQ(r.getProperties(), nullptr);
}

TEST(ZamGraphicPropertiesTest, FlagsComeAndGo) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{});
  r.setSensitive(false);
  r.setHighlight(true);
  r.setFocusFlag(true);
  r.addTag(sym("red"));
  // Adding a tag twice must do no harm.
  r.addTag(sym("red"));
  EXPECT_FALSE(r.isSensitive());
  EXPECT_TRUE(r.isHighlighted() && r.hasFocusFlag() && r.hasTag(sym("red")));
  ZamValue sensitive("sensitive");
  r.queryValue(sensitive);
  EXPECT_FALSE(sensitive.toBoolean());
  r.setSensitive(true);
  r.setHighlight(false);
  EXPECT_TRUE(r.isSensitive());
  EXPECT_FALSE(r.isHighlighted());
  EXPECT_TRUE(r.isFocusable());
  r.setFocusable(false);
  EXPECT_FALSE(r.isFocusable());
  r.clearNextFocus();
  // Clearing the next link is a state of its own, not the same as never setting one: the previous
  // link was left alone and does not report as cleared.
  EXPECT_TRUE(r.hasNoNextFocus());
  EXPECT_FALSE(r.hasNoPrevFocus());
}

// A callback added without data gets the graphic's client data, here 7; one added with data gets
// that, even when it is 0. Adding first again changes nothing, so the trail has two lines and not
// three. setCallback replaces the whole list of its type.
TEST(ZamGraphicPropertiesTest, CallbacksRunInOrderWithTheirData) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{});
  ZamSymbol* generic = sym("__zamCallback");
  trail.clear();
  r.setClientData(7);
  r.addCallback(generic, first);
  r.addCallback(generic, second, 0);  // own data 0 still passes 0
  r.addCallback(generic, first);      // already there
  r.callCallbacks(generic);
  EXPECT_EQ(trail, (std::vector<std::string>{"first 7", "second 0"}));
  r.setCallback(generic, second, 3);
  trail.clear();
  r.callCallbacks(generic);
  EXPECT_EQ(trail, (std::vector<std::string>{"second 3"}));
  // The cast selects the overload for functions, since a bare nullptr would fit the one for names
  // as well.
  r.setCallback(generic, static_cast<ZamCallbackFunction>(nullptr));
  EXPECT_EQ(r.getCallbacks(generic), nullptr);  // the type is gone
}

void deleteIt(ZamGraphic* graphic, ZamWord) {
  trail.push_back("delete");
  delete graphic;
}
// Sets itself as the only callback of the type while that type's list is being run, which removes
// the others.
void dropOthers(ZamGraphic* graphic, ZamWord) {
  trail.push_back("drop");
  graphic->setCallback(sym("__zamCallback"), dropOthers);
}

TEST(ZamGraphicPropertiesTest, ACallbackMayDeleteItsGraphicOrRemoveTheOtherCallbacks) {
  GraphicsBoard b;
  ZamSymbol* generic = sym("__zamCallback");
  trail.clear();
  // The records go with the graphic: the walk stops there.
  auto* doomed = new ZamFilledRectangle(&b.display, ZamRect{});
  doomed->addCallback(generic, first);
  doomed->addCallback(generic, deleteIt);
  doomed->addCallback(generic, second);
  // The graphic is gone when this returns, so doomed must not be touched afterwards. The walk may
  // not read the list again once deleteIt has run, which is why second leaves no line.
  doomed->callCallbacks(generic);
  EXPECT_EQ(trail, (std::vector<std::string>{"first 0", "delete"}));
  // Records a callback removed are not called.
  trail.clear();
  ZamFilledRectangle r(&b.display, ZamRect{});
  r.addCallback(generic, dropOthers);
  r.addCallback(generic, first);
  r.callCallbacks(generic);
  EXPECT_EQ(trail, (std::vector<std::string>{"drop"}));
}

// The same name added twice for one type is kept once, and setting a null name removes the type's
// list altogether.
TEST(ZamGraphicPropertiesTest, NamedCallbacksAreKeptOnce) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{});
  ZamSymbol* generic = sym("__zamCallback");
  r.addCallback(generic, sym("onHelp"), nullptr);
  r.addCallback(generic, sym("onHelp"), nullptr);
  ASSERT_NE(r.getCallbacks(generic), nullptr);
  EXPECT_EQ(r.getCallbacks(generic)->size(), 1u);
  EXPECT_EQ(r.getCallbackName(generic), sym("onHelp"));
  r.setCallback(generic, static_cast<ZamSymbol*>(nullptr), nullptr);
  EXPECT_EQ(r.getCallbacks(generic), nullptr);
}

// The text starts with the number of types, then gives for each type the number of names, the type
// and its entries. An entry may have its argument before the name, marked V with type and value,
// and a language marked S. The function first has no name to write, so alone it yields a count of
// 0, and later it is left out of the count for its type.
TEST(ZamGraphicPropertiesTest, OnlyNamedCallbacksAreWrittenAndTheyReadBack) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{});
  ZamSymbol* generic = sym("__zamCallback");
  ZamSymbol* secondary = sym("__zamSCallback");
  r.addCallback(generic, first);
  std::ostringstream none;
  r.writeCallbacks(none);
  EXPECT_EQ(none.str(), "\n0");
  EXPECT_FALSE(r.hasPersistentCallbacks());
  ZamValue argument;
  argument = std::int32_t(12);
  r.addCallback(generic, sym("onClose"), nullptr);
  r.addCallback(secondary, sym("onTwice"), argument, sym("Xoscript"));
  std::ostringstream out;
  r.writeCallbacks(out);
  const std::string text =
      "\n2\n1 \"__zamCallback\" \"onClose\"\n1 \"__zamSCallback\" V\"Int\"\"12\" S\"Xoscript\" \"onTwice\"";
  EXPECT_EQ(out.str(), text);
  ZamFilledRectangle back(&b.display, ZamRect{});
  std::istringstream in(text);
  EXPECT_TRUE(back.readCallbacks(in));
  std::ostringstream again;
  back.writeCallbacks(again);
  EXPECT_EQ(again.str(), text);
  // Ends after the argument's type, before its value and the callback name, so reading must fail.
  std::istringstream broken("1\n1 \"__zamCallback\" V\"Int\"");
  EXPECT_FALSE(back.readCallbacks(broken));
}

TEST(ZamGraphicPropertiesTest, CopiesTakeCallbacksButNotTheName) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{});
  r.setName("Source");
  r.setClientData(4);
  r.setSensitive(false);
  r.addCallback(sym("__zamCallback"), sym("onPress"), nullptr);
  std::unique_ptr<ZamGraphic> copy(r.copy());
  // The name stays with the source, while client data, sensitivity and callbacks go along to the
  // copy.
  EXPECT_EQ(copy->getName(), nullptr);
  EXPECT_EQ(copy->getClientData(), 4u);
  EXPECT_FALSE(copy->isSensitive());
  EXPECT_EQ(copy->getCallbackName(sym("__zamCallback")), sym("onPress"));
}

// Focus links hold the neighbour's name, not a pointer. When C becomes Renamed, the link stored in
// A has to change too, or it would name an object the panel no longer knows.
TEST(ZamGraphicPropertiesTest, RenamingKeepsTheFocusChain) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  auto* a = new ZamFilledRectangle(b.display.get(), ZamRect{});
  auto* c = new ZamFilledRectangle(b.display.get(), ZamRect{});
  panel.addObject("A", a, false);
  panel.addObject("C", c, false);
  a->setNextFocus(sym("C"));
  c->setPrevFocus(sym("A"));
  ZamValue name("name");
  name = "Renamed";
  EXPECT_TRUE(c->changeValue(name));
  EXPECT_STREQ(c->getName(), "Renamed");
  EXPECT_EQ(a->getProperty(sym("__zamNextFocus")), ZamToWord(sym("Renamed")));
  EXPECT_EQ(panel.getObject("Renamed"), c);
}

}  // namespace
