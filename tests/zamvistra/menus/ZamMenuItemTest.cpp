/*
 * Exercises a menu item on its own: its kinds, label parsing, change notification, measured size,
 * stream form and named accessors. Most tests set up an item directly or read one from text
 * through MenuBoard, then check what its getters answer. The notification test goes through a hook
 * and a counter that are global, so HookGuard saves the hook and resets the counter around it.
 * Several checks lean on one rule: giving an item new content drops what belonged to the old
 * content.
 */
#include "zamvistra/menus/ZamMenuItem.h"

#include "MenuBoard.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"

namespace {

// Global because the hook is a plain function and can carry no state. HookGuard sets it back to
// zero, so a test that counts must create the guard first.
int notifications = 0;
void countChange(ZamMenuItem*) { ++notifications; }

struct HookGuard {
  // The comma expression runs ZamMenuModuleInit() before the hook is read, so a hook installed by
  // that call is what gets saved, and it cannot replace countChange later. The destructor puts the
  // saved hook back even when a fatal assertion leaves the test early.
  HookGuard() : previous((ZamMenuModuleInit(), ZamMenuItem::getChangeHook())) {
    notifications = 0;
    ZamMenuItem::setChangeHook(countChange);
  }
  ~HookGuard() { ZamMenuItem::setChangeHook(previous); }
  ZamMenuItem::ChangeHook previous;
};

}  // namespace

TEST(ZamMenuItemTest, AFreshItemIsASensitiveSeparator) {
  ZamMenuItem item;
  EXPECT_EQ(item.getKind(), ZamMenuItem::kSeparator);
  EXPECT_TRUE(item.isSensitive());
  EXPECT_FALSE(item.isSelectable());
  EXPECT_EQ(item.getLabel(), nullptr);
  EXPECT_EQ(item.getSubMenu(), nullptr);
}

TEST(ZamMenuItemTest, TheCaretMarksTheMnemonicAndABackslashEscapesIt) {
  struct Case {
    const char* label;
    const char* shown;
    char mnemonic;
  };
  // Only the first caret that is not escaped sets the mnemonic; later ones just vanish from the
  // shown text. In "a^b\\^c^d^" the first caret picks b, the escaped one is shown, and the carets
  // before d and at the end are dropped, which leaves "ab^cd". In "^^x" the second caret is itself
  // the mnemonic, and neither caret is shown.
  const Case cases[] = {{"^File", "File", 'F'}, {"\\^File", "^File", 0},       {"Ed^it", "Edit", 'i'},
                        {"Plain", "Plain", 0},  {"^Save ^As", "Save As", 'S'}, {"a^b\\^c^d^", "ab^cd", 'b'},
                        {"^^x", "x", '^'}};
  MenuBoard b;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ZamMenuItem item;
    item.setLabel(c.label, true);
    EXPECT_EQ(item.getDisplayedLabel(&b.display), c.shown);
    EXPECT_EQ(item.getMnemonic(&b.display), c.mnemonic);
  }
  ZamMenuItem separator;
  EXPECT_EQ(separator.getMnemonic(&b.display), 0);
}

TEST(ZamMenuItemTest, SettersNotifyOnlyWhenTheyChangeSomethingAndNotWhileSuspended) {
  HookGuard hook;
  ZamMenuItem item;
  // The running count is 1 after the label, 2 after the first setChecked, and 4 after the
  // accelerator's text and key. Each repeated call passes the value already held and adds nothing.
  item.setLabel("One", true);
  EXPECT_EQ(notifications, 1);
  item.setChecked(true);
  item.setChecked(true);
  EXPECT_EQ(notifications, 2);
  item.setAcceleratorText("Ctrl+O");
  item.setAcceleratorText("Ctrl+O");
  item.setAcceleratorKey(79);
  item.setAcceleratorKey(79);
  EXPECT_EQ(notifications, 4);
  // Suspending silences the hook but not the setter: the count stays at 4 while the item does
  // become insensitive. Resuming does not deliver the missed notification afterwards.
  ZamMenuItem::suspendNotification();
  item.setSensitive(false);
  ZamMenuItem::resumeNotification();
  EXPECT_EQ(notifications, 4);
  EXPECT_FALSE(item.isSensitive());
  // A copy notifies once, whatever it copies.
  ZamMenuItem other;
  // Reset so that the 1 expected below belongs to the copy alone.
  notifications = 0;
  other.copy(item);
  EXPECT_EQ(notifications, 1);
  EXPECT_STREQ(other.getAcceleratorText(), "Ctrl+O");
}

TEST(ZamMenuItemTest, NewContentDropsTheAcceleratorText) {
  ZamMenuItem item;
  item.setLabel("Open", true);
  item.setAcceleratorText("Ctrl+O");
  item.setAuxText("aux");
  // A second setLabel is enough to clear both texts, so callers must set the accelerator and
  // auxiliary text after the label, not before it.
  item.setLabel("Close", true);
  EXPECT_EQ(item.getAcceleratorText(), nullptr);
  EXPECT_EQ(item.getAuxText(), nullptr);
  EXPECT_STREQ(item.getLabel(), "Close");
}

TEST(ZamMenuItemTest, SizesOfTheKinds) {
  const char* looks[] = {"windows", "win95"};
  for (const char* look : looks) {
    SCOPED_TRACE(look);
    MenuBoard b(look);
    ZamPalette* palette = b.display.getDefaultPalette();
    ZamFont* font = palette->font();
    // The separator's height is the one expected number here that differs between the looks; the
    // others hold for both.
    std::uint32_t separatorHeight = std::string(look) == "win95" ? 7 : 3;
    std::uint32_t w = 0, h = 0;
    ZamMenuItem item;
    item.computeSize(palette, w, h, true);
    EXPECT_EQ(w, 10u);
    EXPECT_EQ(h, separatorHeight);
    // A separator draws no accelerator, but is measured with it.
    item.setAcceleratorText("F1");
    std::uint32_t accelerator = item.getAcceleratorWidth(palette);
    EXPECT_GT(accelerator, 0u);
    item.computeSize(palette, w, h, true);
    // The bare separator is 10 wide. An accelerator adds its own width and another 10.
    EXPECT_EQ(w, 10u + accelerator + 10u);
    item.setTearOff();
    item.computeSize(palette, w, h, true);
    EXPECT_EQ(h, 6u);
    // An insensitive tear-off line measures zero high. A torn-off copy has its line in that state,
    // as the popup menu tests check.
    item.setSensitive(false);
    item.computeSize(palette, w, h, true);
    EXPECT_EQ(h, 0u);
    item.setLabel("^Save", true);
    item.computeSize(palette, w, h, true);
    // The accelerator's width is gone from the sum because setLabel dropped the "F1" text. What
    // remains is the text plus 10, and its height plus 2.
    EXPECT_EQ(w, std::uint32_t(font->stringWidth("Save")) + 10u);
    EXPECT_EQ(h, std::uint32_t(font->ascent() + font->descent()) + 2u);
    // With false as the last argument the 10 pixels around the text are left out.
    item.computeSize(palette, w, h, false);
    EXPECT_EQ(w, std::uint32_t(font->stringWidth("Save")));
  }
}

TEST(ZamMenuItemTest, ItemsComeBackFromTheirStreamForm) {
  // A form starts with a number holding the item's flags, and these decide which fields follow.
  // The forms with 0 and 4096 have none, while the one with 3730 goes on with a label, a callback
  // name, an accelerator text, a key and modifiers. Writing the item must give back the same text,
  // leading newline included.
  const char* forms[] = {
      "\n2 \"^Open\"",
      "\n0",
      "\n4096",
      "\n3730 \"Save\" \"doSave\" \"Ctrl+S\" 83 4",
      "\n642 \"Run\" \"run\" S\"Python\" \"F5\"",
      "\n24626 \"Fixed\"",
      "\n114 \"Gone\"",
  };
  MenuBoard b;
  for (const char* form : forms) {
    SCOPED_TRACE(form);
    // Starts false, so the check passes only if reading sets it.
    bool ok = false;
    auto item = b.readItem(form, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(MenuBoard::writtenItem(*item), form);
  }
  auto item = b.readItem("\n3730 \"Save\" \"doSave\" \"Ctrl+S\" 83 4");
  EXPECT_STREQ(item->getCallbackName()->getName(), "doSave");
  EXPECT_EQ(item->getAcceleratorKey(), 83);
  EXPECT_EQ(item->getAcceleratorModifiers(), 4);
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(b.errors.lines.empty());
}

TEST(ZamMenuItemTest, ABitmapWithoutANameComesBackAsTheDefaultBitmap) {
  MenuBoard b;
  ZamBitmap* bitmap = new ZamBitmap(&b.display, 8, 8, 1);
  // The test's own lock keeps a count of 1 after the item lets go. The item adds the second lock
  // and releases it when setLabel replaces the bitmap, so the last unLock here belongs to the
  // test.
  bitmap->lock();
  ZamMenuItem item;
  item.setBitmap(bitmap);
  EXPECT_EQ(bitmap->lockCount(), 2);
  std::string form = MenuBoard::writtenItem(item);
  // A bitmap that has no name is written as "noname", which no lookup finds, so reading it
  // succeeds with a warning and the default bitmap.
  EXPECT_EQ(form, "\n4 \"noname\"");
  bool ok = false;
  auto read = b.readItem(form, &ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(b.warned("Couldn't find bitmap 'noname'. Using default"));
  EXPECT_EQ(read->getKind(), ZamMenuItem::kBitmap);
  EXPECT_EQ(read->getBitmap(), b.display.getBitmap("default"));
  item.setLabel("x", true);
  EXPECT_EQ(bitmap->lockCount(), 1);
  bitmap->unLock();
}

TEST(ZamMenuItemTest, UnknownFlagsAndMissingFieldsAreReported) {
  struct Case {
    const char* form;
    const char* warning;
  };
  // The first three forms carry flags the reader does not know. The last two have known flags but
  // end before all their fields are there: reading still fails, and no particular warning is
  // required.
  const Case cases[] = {{"1 \"x\"", "Unknown flags 1"},
                        {"32768", "Unknown flags 32768"},
                        {"70000", "Unknown flags"},
                        {"2", nullptr},
                        {"1026 \"x\"", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    MenuBoard b;
    // Starts true, so a failed read has to clear it.
    bool ok = true;
    b.readItem(c.form, &ok);
    EXPECT_FALSE(ok);
    if (c.warning) {
      EXPECT_TRUE(b.warned(c.warning));
    }
  }
}

TEST(ZamMenuItemTest, AccessorsByName) {
  MenuBoard b;
  ZamMenuItem item;
  item.setLabel("Cut", true);
  ZamValue checked("checked");
  checked = true;
  EXPECT_TRUE(item.applyValue(checked));
  EXPECT_TRUE(item.isChecked());
  ZamValue name("callbackName");
  name = "cut";
  EXPECT_TRUE(item.applyValue(name));
  ZamValue language("callbackLanguage");
  language = "";
  EXPECT_TRUE(item.applyValue(language));
  EXPECT_EQ(item.getCallbackLanguage(), nullptr);
  ZamValue query("callbackName");
  item.queryValue(query);
  EXPECT_STREQ(query.toString(), "cut");
  ZamValue type("type");
  item.queryValue(type);
  EXPECT_EQ(type.toInt(), 0);
  ZamValue label("label");
  ZamMenuItem separator;
  // A separator has no label, so the query answers a null string, which callers must expect.
  separator.queryValue(label);
  EXPECT_EQ(label.getString(), nullptr);
  // A value of another type gives no submenu.
  ZamValue menu("menu");
  menu = "not a menu";
  EXPECT_TRUE(item.applyValue(menu));
  EXPECT_EQ(item.getSubMenu(), nullptr);
}

TEST(ZamMenuItemTest, PropertiesReadSetAndReadAgain) {
  MenuBoard b;
  ZamMenuItem item;
  item.setLabel("Cut", true);
  expectAccessorsInOrder(item, {"type", "toggle", "checked", "radio", "sensitive", "readOnly", "menu", "callbackName",
                                "callbackLanguage", "graphic", "bitmap", "label"});
  expectPropertiesRoundTrip(item, &b.display,
                            {{"type", nullptr},
                             {"toggle", "true"},
                             {"checked", "true"},
                             {"radio", "true"},
                             {"sensitive", "false"},
                             {"readOnly", "true"},
                             {"callbackName", "cut"},
                             {"callbackLanguage", "script"},
                             {"bitmap", "default"},
                             {"label", "Paste"}});
  expectUnknownNameRefused(item);
  // A point cannot be turned into a flag, so setting "checked" from it has to be refused.
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(item, "checked", point);
}
