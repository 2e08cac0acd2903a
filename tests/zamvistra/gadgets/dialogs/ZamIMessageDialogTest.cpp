/*
 * Drives the message dialog from the outside: the objects in its panel, the size it takes from its
 * text, the keys that answer it, and the icon, background and line breaks it shows. A
 * DialogDisplay made in the test carries the display, and its errors.lines gathers what was
 * reported. The modal get() is answered by steps queued beforehand with ZamModalScript; a step
 * runs while the box is up, may read it or send it keys, and get() then returns the answer. A step
 * therefore has to be pushed before the get() it serves.
 */
#include "zamvistra/gadgets/dialogs/ZamIMessageDialog.h"

#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/gadgets/DialogPanel.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "platform/MessageLines.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/shapes/ZamIcon.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace {

std::uint32_t widthOf(ZamGraphic* object) {
  ZamRect box;
  object->boundingBox(box, nullptr);
  return box.width;
}

// The error variant of the program's boxes.
struct ErrorDialog : ZamIMessageDialog {
  using ZamIMessageDialog::ZamIMessageDialog;
  // The icon is set after applyLook so that it stands whatever the look has put there. It is asked
  // for anew at each change, since it is looked up for the look in use.
  void changeLook() override {
    applyLook();
    setBitmap(getIcon(getDisplay(), "error"));
  }
};

}  // namespace

TEST(ZamIMessageDialogTest, TheToolkitPanelHoldsItsNamedObjects) {
  DialogDisplay d;
  ZamIMessageDialog dialog(d.display.get(), "Fichier introuvable");
  // The text after << is evaluated only when the check fails, so front() is called only on a list
  // that has a line.
  EXPECT_TRUE(d.errors.lines.empty()) << d.errors.lines.front();
  EXPECT_NE(dynamic_cast<ZamMessageLabel*>(dialog.getObject("title")), nullptr);
  EXPECT_NE(dynamic_cast<ZamIcon*>(dialog.getObject("bitmap")), nullptr);
  EXPECT_NE(dialog.getObject("line"), nullptr);
  EXPECT_EQ(dialog.getDefaultButton(), dialog.getObject("apply"));
  EXPECT_FALSE(dialog.isVisible(dialog.getObject("cancel")));
  EXPECT_STREQ(dialog.getName(), "Message");
  EXPECT_STREQ(dialog.getTitle(), "&MessageTitle");
}

TEST(ZamIMessageDialogTest, AShortMessageKeepsThePanelSizeALongOneWidensByTheTitlesGrowth) {
  DialogDisplay d;
  ZamIMessageDialog dialog(d.display.get(), "Oui");
  std::uint32_t base = dialog.getBaseWidth();
  EXPECT_EQ(dialog.lastWidth(), base);
  EXPECT_EQ(dialog.lastHeight(), dialog.getBaseHeight());
  ZamGraphic* title = dialog.getObject("title");
  // Thirty characters must already pass the panel's width, or part of the growth to forty would be
  // taken up by spare room and the two differences below would not match.
  dialog.setMessage(std::string(30, 'W').c_str());
  std::uint32_t width = dialog.lastWidth();
  std::uint32_t titleWidth = widthOf(title);
  ASSERT_GT(width, base);
  dialog.setMessage(std::string(40, 'W').c_str());
  // Both widths are unsigned, so the growth has to be known before the subtraction; a shrunken
  // title would wrap to a huge number.
  ASSERT_GT(widthOf(title), titleWidth);
  EXPECT_EQ(dialog.lastWidth() - width, widthOf(title) - titleWidth);
  // The lone button stays centred.
  ZamGraphic* apply = dialog.getObject("apply");
  // The halves are taken apart, each rounded down: for a dialog of 300 and a button of 81 that is
  // 150 - 40 = 110, where (300 - 81) / 2 would be 109.
  EXPECT_EQ(std::uint32_t(static_cast<ZamGadget*>(apply)->getRect().x), dialog.lastWidth() / 2 - widthOf(apply) / 2);
}

TEST(ZamIMessageDialogTest, EscapeCancelsAndReturnPressesApply) {
  DialogDisplay d;
  ZamIMessageDialog dialog(d.display.get(), "Continuer ?", nullptr, true);
  EXPECT_TRUE(dialog.isVisible(dialog.getObject("cancel")));
  std::string shown;
  // Each key is sent from a step queued for the other answer: Escape from an apply step, and
  // further down Return from a cancel step. The results of get() can then come only from the key.
  ZamModalScript::pushApply([&](ZamView*) {
    shown = static_cast<ZamMessageLabel*>(dialog.getObject("title"))->getLabel();
    DialogDisplay::key(&dialog, ZamDialog::kEscapeKey);
  });
  EXPECT_FALSE(dialog.get());
  EXPECT_EQ(shown, "Continuer ?");
  ZamModalScript::pushCancel([&](ZamView*) { DialogDisplay::key(&dialog, ZamDialog::kReturnKey); });
  EXPECT_TRUE(dialog.get());
}

// Escape cancels the box on its release when it was pressed there; the release of an Escape
// whose press went elsewhere (it answered or closed the window before the box came) leaves
// the box waiting for its answer.
TEST(ZamIMessageDialogTest, OnlyAnEscapePressedInTheBoxCancelsIt) {
  DialogDisplay d;
  ZamIMessageDialog dialog(d.display.get(), "Continuer ?", nullptr, true);
  ZamModalScript::pushApply([&](ZamView*) {
    // A release alone, without its press, as it reaches a box that came up while the key was still
    // held.
    ZamEvent up = DialogDisplay::keyEvent(ZamKeyUp, ZamDialog::kEscapeKey, 0);
    dialog.handleInput(up);
    EXPECT_TRUE(dialog.isViewable()) << "the release of an Escape pressed elsewhere closed the box";
    DialogDisplay::key(&dialog, ZamDialog::kEscapeKey);
  });
  EXPECT_FALSE(dialog.get());
  EXPECT_TRUE(dialog.isCanceled());
}

TEST(ZamIMessageDialogTest, TheLookIsAppliedAgainAfterASwitchAndTheBackgroundRestored) {
  DialogDisplay d;
  d.useLook(2);
  ZamIMessageDialog dialog(d.display.get(), "Message");
  // White is set while look 2 is in use and must be back when that look returns; look 1 shows
  // another background in between, so the dialog has to keep the colour across the switch.
  ZamColor* own = d.display->getColor("white");
  dialog.setBackground(own);
  ZamModalScript::pushApply();
  ZamModalScript::pushApply();
  ZamModalScript::pushApply();
  dialog.get();
  EXPECT_EQ(dialog.getBackground(), own);
  EXPECT_FALSE(dialog.isVisible(dialog.getObject("line")));
  d.useLook(1);
  dialog.get();
  EXPECT_NE(dialog.getBackground(), own);
  d.useLook(2);
  dialog.get();
  EXPECT_EQ(dialog.getBackground(), own);
}

TEST(ZamIMessageDialogTest, TheIconsOfEachLookAreFoundAndAVariantShowsItsOwn) {
  DialogDisplay d;
  for (int look : {0, 1, 2}) {
    d.useLook(look);
    for (const char* name : {"question", "warning", "error"}) {
      SCOPED_TRACE(std::to_string(look) + name);
      ZamBitmap* icon = ZamIMessageDialog::getIcon(d.display.get(), name);
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->width(), 32u);
    }
  }
  // Nothing may have been reported by the nine lookups, so that the single line counted after the
  // unknown name belongs to that name.
  EXPECT_TRUE(d.errors.lines.empty());
  EXPECT_EQ(ZamIMessageDialog::getIcon(d.display.get(), "nosuch"), nullptr);
  EXPECT_EQ(d.errors.lines.size(), 1u);
  d.useLook(2);
  ErrorDialog dialog(d.display.get(), "Erreur");
  // The base constructor can't reach ErrorDialog's changeLook, as the object isn't an ErrorDialog
  // yet, so the box is shown once before its icon is read.
  ZamModalScript::pushApply();
  dialog.get();
  auto* icon = static_cast<ZamIcon*>(dialog.getObject("bitmap"));
  EXPECT_EQ(icon->getBitmap(), ZamIMessageDialog::getIcon(d.display.get(), "error"));
}

TEST(ZamIMessageDialogTest, AMissingPanelStillShowsTheMessageAndReportsEachObjectOnce) {
  DialogDisplay d;
  ZamIMessageDialog dialog(d.display.get(), "Sans panneau", "zamvistra/none-such.zam");
  auto* title = dynamic_cast<ZamMessageLabel*>(dialog.getObject("title"));
  ASSERT_NE(title, nullptr);
  EXPECT_STREQ(title->getLabel(), "Sans panneau");
  EXPECT_NE(dialog.getDefaultButton(), nullptr);
  std::size_t reports = d.errors.lines.size();
  EXPECT_GE(reports, 5u);  // the read error and the five objects
  ZamIMessageDialog again(d.display.get(), "Encore", "zamvistra/none-such.zam");
  EXPECT_EQ(d.errors.lines.size(), reports + 1);  // only the read error again
  ZamModalScript::pushApply([&](ZamView*) { DialogDisplay::key(&again, ZamDialog::kReturnKey); });
  EXPECT_TRUE(again.get());
}

TEST(ZamIMessageDialogTest, TheToolkitTextsOfItsKeysAreInTheMessageDatabase) {
  DialogDisplay d;
  for (const char* key : {"&MessageTitle", "&ZamSTDNoBitmapError"}) {
    SCOPED_TRACE(key);
    EXPECT_STRNE(d.display->getMessage(key), key);
  }
}

TEST(ZamIMessageDialogTest, TheProgramsFormRelabelsTheButtonsAndLeavesOutCancelWithoutItsLabel) {
  DialogDisplay d;
  ZamIMessageDialog both(d.display.get(), "Supprimer ?", "Oui", "Non", nullptr);
  EXPECT_STREQ(static_cast<ZamButton*>(both.getObject("apply"))->getLabel(), "Oui");
  EXPECT_STREQ(static_cast<ZamButton*>(both.getObject("cancel"))->getLabel(), "Non");
  EXPECT_TRUE(both.isVisible(both.getObject("cancel")));
  // A null label means different things for the two buttons: apply falls back to OK, cancel is
  // left hidden.
  ZamIMessageDialog lone(d.display.get(), "Fait", nullptr, nullptr, nullptr);
  EXPECT_STREQ(static_cast<ZamButton*>(lone.getObject("apply"))->getLabel(), "OK");
  EXPECT_FALSE(lone.isVisible(lone.getObject("cancel")));
}

// A long message is broken as the platform's box breaks its own, in the font its label
// draws with: the dialog, its frame with it, keeps to the screen and its margins (on a
// narrow, short screen too), its label is as wide as the longest line shown, and the
// message itself stays whole, every character of it shown (but where the screen's lines
// are too few, MessageLinesTest). A frame wider than a character of a word broken inside
// (the thick frame of a resizable window) is counted in the room beside the text: left
// out, the lines would take one character more than the screen has room for.
TEST(ZamIMessageDialogTest, ALongMessageIsShownInLinesThatKeepTheDialogOnTheScreen) {
  std::string path;
  // Forty folders with no blank between them: ten of 9 characters and thirty of 10 make a word of
  // 390, which has to be broken inside.
  for (int i = 0; i < 40; ++i) path += "/dossier" + std::to_string(i);
  const std::string pathAndReason =
      "Le fichier\n" + path + " : Syst\xE8me de fichiers accessible en lecture seulement.\n    (code 47 - 30)";
  struct Case {
    const char* name;
    std::string message;
    bool broken;
    int screenWidth;
    int screenHeight;
    bool whole;                // every character shown
    std::uint32_t frameStyle;  // added to the dialog's own
  } cases[] = {
      {"a path and its reason", pathAndReason, true, 1280, 1024, true, 0},
      {"a word without a break", std::string(400, 'w'), true, 1280, 1024, true, 0},
      {"a short message", "Le fichier existe d\xE9j\xE0.\nLe remplacer ?", false, 1280, 1024, true, 0},
      {"a path and its reason on a narrow, short screen", pathAndReason, true, 320, 240, false, 0},
      {"a word without a break in a thick frame on a narrow screen", std::string(400, 'i'), true, 400, 300, true,
       plat::kStyleThickFrame},
  };
  // A line break may replace a blank, so blanks and line ends are left out of both texts: "a b"
  // shown on two lines gives "ab" either way.
  const auto withoutBlanks = [](std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }), text.end());
    return text;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogDisplay d(c.screenWidth, c.screenHeight);
    ZamIMessageDialog dialog(d.display.get(), c.message.c_str());
    // The style is added once the dialog exists, when its lines were already broken for the
    // thinner frame; setting the message again makes the break reckon with the new one.
    if (c.frameStyle != 0) {
      plat::WindowSystem& ws = plat::windowSystem();
      ws.setStyle(dialog.getSystemView(), ws.style(dialog.getSystemView()) | c.frameStyle);
      dialog.setMessage(c.message.c_str());
    }
    auto* title = static_cast<ZamMessageLabel*>(dialog.getObject("title"));
    EXPECT_EQ(title->getLabel(), c.message);
    const std::string shown = title->getShownText();
    EXPECT_EQ(shown != c.message, c.broken) << shown;
    if (c.whole) {
      EXPECT_EQ(withoutBlanks(shown), withoutBlanks(c.message));
    }
    const ZamFont* font = title->getPalette()->font();
    int widest = 0;
    std::istringstream lines(shown);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(font->stringWidth(line.c_str(), int(line.size())), plat::kMessageTextWidth) << line;
      widest = std::max(widest, font->stringWidth(line.c_str(), int(line.size())));
    }
    EXPECT_EQ(widthOf(title), std::uint32_t(widest));
    plat::Box frame{}, client{};
    ZamModalScript::pushApply([&](ZamView* view) {
      frame = plat::windowSystem().windowRect(view->getSystemView());
      client = plat::windowSystem().clientRect(view->getSystemView());
    });
    dialog.get();
    // Makes sure the case tests what it is for: the frame must take more width than the first
    // character of the message, here one i, or the lines could come out right with the frame
    // forgotten.
    if (c.frameStyle != 0) {
      EXPECT_GT((frame.right - frame.left) - (client.right - client.left), font->stringWidth(c.message.c_str(), 1));
    }
    // Both boxes start as zeros, which would pass the upper limits below; a positive width shows
    // that the step ran.
    EXPECT_GT(frame.right - frame.left, 0);
    EXPECT_LE(frame.right - frame.left, c.screenWidth - 2 * plat::kScreenMargin);
    EXPECT_LE(frame.bottom - frame.top, c.screenHeight - 2 * plat::kScreenMargin);
    EXPECT_GE(frame.left, 0);
    EXPECT_GE(frame.top, 0);
    EXPECT_LE(frame.right, c.screenWidth);
    EXPECT_LE(frame.bottom, c.screenHeight);
  }
}
