// hlv itself, as built, used by a new user on a desktop with a window manager:
// a new signal-to-noise link made through the six steps of the link editor, a
// value out of range typed at each step first, calculated by the real kernel;
// the main window moved and resized; the results window opened and the two
// windows clicked in turn; the summary printed to a PDF file; the program quit
// with the link unsaved, the save question answered. Every step is seen on the
// screen (and kept as a screenshot); a click behind a modal dialog must do
// nothing; the program must end by itself, without a report from the sanitizers.
// The antenna wizard walked through its pages for both kinds of antenna, each page
// seen with its captions and buttons drawn. The menus of the main window opened with
// the mouse and with Alt and a letter: the catalogue editors, each moved, resized, given a
// value out of range and a real change that is kept on disk and seen again; the help, the
// about box and the settings; a link opened, a file that is no link refused, a link saved
// under a new name, opened again and deleted. A French user's link saved under a name typed
// with dead keys and without its extension, asked about in French when saved so again,
// listed in the Open box and opened again. The Open box destroyed by another program, and
// Ctrl+O opening it again; the main window iconified and brought back, then destroyed. The
// number fields of the editors filled by a fast typist, each value typed at once. After the
// window manager's Alt+Tab, a letter typed into the station editor and Ctrl+O. The print
// box answered as another program's window is clicked and typed into: the question after it
// leaves that program the keyboard. The results window closed and shown again by Ctrl+H takes
// the keys typed with it and after it; a calculation started as the user clicks another
// program leaves it the keyboard. Under metacity, the window manager held back between a key
// and a click on another program: hlv asks the keyboard for none of its windows (its
// requests read through a counter in front of the server), and the other program keeps it.
// Letters typed as an error box is answered reach the field the keyboard goes back to, and
// the keyboard goes back to the main window's button as the results window closes, under
// openbox, under metacity and with no window manager at all; a window the window manager
// minimized comes back with the command that shows it, and a box minimized alone with its
// owner's activation. The calculation started as the user clicks another program brings no
// window of hlv over it under xfwm4 with its compositor either.
#include "HlvDesktopFixture.h"

namespace {

TEST_F(HlvDesktopTest, ANewUserMakesALinkCalculatesItMovesTheWindowsPrintsAndQuits) {
  // The program ends through exit() with its windows alive, as it always has: what
  // they hold is still reachable then and is no leak; the leak checker reports what
  // nothing holds any more.
  std::optional<XDesktop::Shown> main = startHlv();
  ASSERT_TRUE(main);
  shot("01-main");

  // The link editor, from the keyboard.
  desktop().key(XK_n, {XK_Control_L});
  std::optional<XDesktop::Shown> editor = waitForWindow(editorStep(1));
  ASSERT_TRUE(editor) << "Ctrl+N opened no link editor; shown:" << shownTitles();
  // The editor is modal: the main window's tool bar takes no click meanwhile (a
  // second editor would open).
  ASSERT_TRUE(clickBehind(*main, kNewButton, editorStep(1)));

  // 1. The method: signal to noise, a ratio out of range first.
  clickIn(*editor, kSnrMethod);
  ASSERT_TRUE(typeInto(*editor, kSnrField, "99"));
  clickIn(*editor, kNext);
  ASSERT_TRUE(refused(1, "a ratio of 99 dB"));
  ASSERT_TRUE(typeSeen(*editor, kSnrField, "26"));
  ASSERT_TRUE(accepted(1, "a ratio of 26 dB"));

  // 2. The month: 65, then 12.
  editor = desktop().findWindow(editorStep(2));
  ASSERT_TRUE(typeInto(*editor, kMonthField, "65"));
  clickIn(*editor, kNext);
  ASSERT_TRUE(refused(2, "month 65"));
  ASSERT_TRUE(typeSeen(*editor, kMonthField, "12"));
  ASSERT_TRUE(accepted(2, "month 12"));

  // 3. The transmitter: latitude 95, then a station of the catalogue.
  editor = desktop().findWindow(editorStep(3));
  ASSERT_TRUE(typeInto(*editor, kLatitudeField, "95"));
  clickIn(*editor, kNext);
  ASSERT_TRUE(refused(3, "latitude 95"));
  ASSERT_TRUE(typeSeen(*editor, kLatitudeField, "45"));
  ASSERT_TRUE(chooseStation(*editor, kBerlinRow));
  ASSERT_TRUE(accepted(3, "the transmitter at Berlin"));

  // 4. The receiver: a gain of 15 dB, then 3 dB and a station.
  editor = desktop().findWindow(editorStep(4));
  ASSERT_TRUE(typeInto(*editor, kGainField, "15"));
  clickIn(*editor, kNext);
  ASSERT_TRUE(refused(4, "a gain of 15 dB"));
  ASSERT_TRUE(typeSeen(*editor, kGainField, "3"));
  ASSERT_TRUE(chooseStation(*editor, kBruxellesRow));
  ASSERT_TRUE(accepted(4, "the receiver at Bruxelles"));

  // 5. The name, and the ground wave of this short link: a permittivity of 500, then 15.
  editor = desktop().findWindow(editorStep(5));
  clickIn(*editor, kGroundWave);
  ASSERT_TRUE(typeInto(*editor, kPermittivityField, "500"));
  clickIn(*editor, kNext);
  ASSERT_TRUE(refused(5, "a permittivity of 500"));
  ASSERT_TRUE(typeSeen(*editor, kPermittivityField, "15"));
  ASSERT_TRUE(accepted(5, "a permittivity of 15"));
  editor = desktop().findWindow(editorStep(6));
  ASSERT_NE(editor->title.find("Berlin-Bruxelles"), std::string::npos)
      << "the stations chosen in the lists are not the link's: " << editor->title;

  // 6. The frequencies: filled from 0 MHz (refused), then 5, 10 and 15 MHz; calculated.
  ASSERT_TRUE(typeInto(*editor, kMinimumFrequency, "0"));
  clickIn(*editor, kFill);
  ASSERT_TRUE(refused(6, "a minimum frequency of 0 MHz"));
  ASSERT_TRUE(typeSeen(*editor, kMinimumFrequency, "5"));
  ASSERT_TRUE(typeInto(*editor, kMaximumFrequency, "15"));
  ASSERT_TRUE(typeInto(*editor, kFrequencyStep, "5"));
  clickIn(*editor, kFill);
  clickIn(*editor, kCalculate);
  ASSERT_TRUE(waitUntilGone("Nouvelle liaison")) << "the editor stayed; shown:" << shownTitles();
  const plat::Box chart{main->client.left + kChartCentre.x - 140, main->client.top + kChartCentre.y - 150,
                        main->client.left + kChartCentre.x + 140, main->client.top + kChartCentre.y + 150};
  // Drawn once the progress dialog has gone and the main window has the keyboard back.
  ASSERT_TRUE(XDesktop::waitFor([&] { return desktop().focus() == main->window && coloured(chart); }, kCalculationMs))
      << "the chart shows no result; shown:" << shownTitles() << "\n"
      << output();
  shot("02-calculated");

  // The main window moved by its title bar, then made larger through the window manager.
  main = desktop().findWindow("Halvane");
  const plat::Box before = main->client;
  justMoved_.insert(main->window);
  ASSERT_TRUE(caused(
      "the drag of the main window by its title bar", Taker::kWindowManager,
      [&] {
        return desktop().drag({before.left + 200, before.top - 10}, {before.left + 120, before.top - 60});
      },
      [&] {
        main = drawn("Halvane");
        return main && main->client.left != before.left &&
               coloured(plat::Box{
                   chart.left + main->client.left - before.left, chart.top + main->client.top - before.top,
                   chart.right + main->client.left - before.left, chart.bottom + main->client.top - before.top});
      },
      [&] {
        std::optional<XDesktop::Shown> now = desktop().findWindow("Halvane");
        return now && now->client.left == before.left && now->client.top == before.top;
      }))
      << "the main window did not follow the drag";
  const int width = before.right - before.left + 120, height = before.bottom - before.top + 90;
  XResizeWindow(desktop().display(), main->window, unsigned(width), unsigned(height));
  XSync(desktop().display(), False);
  // The area the window gained is painted by the program (the server leaves it white).
  ASSERT_TRUE(XDesktop::waitFor(
      [&] {
        main = drawn("Halvane");
        return main && main->client.right - main->client.left == width &&
               main->client.bottom - main->client.top == height &&
               desktop().pixel(main->client.right - 4, main->client.bottom - 4) != kWhite &&
               desktop().pixel(main->client.left + 4, main->client.bottom - 4) != kWhite;
      },
      kStepMs))
      << "the resized window was not repainted";
  shot("03-moved-resized");
  // The room gained went to the curve area, whose far corner now shows the curves, not the
  // panel; the legend kept to the right edge.
  const plat::Point panelBack = at(*main, kPanelBackground);
  const plat::Point curveCorner{main->client.left + kCurveCorner.x + 120, main->client.top + kCurveCorner.y + 90};
  EXPECT_NE(desktop().pixel(curveCorner.x, curveCorner.y), desktop().pixel(panelBack.x, panelBack.y))
      << "the curve area kept its size in the larger window";
  EXPECT_TRUE(coloured(on(
      *main, plat::Box{kLegendSquare.left + 120, kLegendSquare.top, kLegendSquare.right + 120, kLegendSquare.bottom})))
      << "the legend did not keep to the right edge";
  ASSERT_TRUE(heldAtLeast("Halvane", 784, 529));

  // The results window, from the tool bar where it now is.
  clickIn(*main, kResultsButton);
  std::optional<XDesktop::Shown> results = waitForWindow("sultats");
  ASSERT_TRUE(results) << "the results button opened nothing; shown:" << shownTitles();
  shot("04-results");
  // It has no owner and no icon of its own: it shows the program's, the one the main
  // window set, to task bars and window switchers (its width and height lead), not the
  // window manager's stand-in.
  const std::vector<long> icon = desktop().numbers(results->window, "_NET_WM_ICON");
  ASSERT_GE(icon.size(), 2u) << "the results window shows no icon";
  EXPECT_EQ(icon[0], 16) << "the results window shows another icon than the program's";
  EXPECT_EQ(icon[1], 16) << "the results window shows another icon than the program's";
  // A click on the frequency axis choice lands on it: the radio button changes.
  const plat::Box radio{at(*results, kFrequencyAxis).x - 6, at(*results, kFrequencyAxis).y - 6,
                        at(*results, kFrequencyAxis).x + 6, at(*results, kFrequencyAxis).y + 6};
  const plat::Image unchosen = desktop().capture(radio);
  clickIn(*results, kFrequencyAxis);
  ASSERT_TRUE(XDesktop::waitFor([&] { return !sameImage(desktop().capture(radio), unchosen); }, kStepMs))
      << "the click on the frequency axis choice did not reach it";

  // The results window dragged partly off the main window, then back and forth: a
  // click on the part of each window the other leaves shows it on top.
  const plat::Box placed = results->client;
  justMoved_.insert(results->window);
  ASSERT_TRUE(caused(
      "the drag of the results window by its title bar", Taker::kWindowManager,
      [&] {
        return desktop().drag({placed.left + 300, placed.top - 10}, {placed.left + 460, placed.top + 170});
      },
      [&] {
        results = drawn("sultats");
        return results && results->client.left == placed.left + 160 && results->client.top == placed.top + 180;
      },
      [&] {
        std::optional<XDesktop::Shown> now = desktop().findWindow("sultats");
        return now && now->client.left == placed.left && now->client.top == placed.top;
      }))
      << "the results window did not follow the drag";
  for (int round = 0; round < 2; ++round) {
    main = desktop().findWindow("Halvane");
    results = desktop().findWindow("sultats");
    ASSERT_TRUE(main && results);
    std::optional<plat::Point> onMain = uncovered(*main, *results);
    std::optional<plat::Point> onResults = uncovered(*results, *main);
    ASSERT_TRUE(onMain && onResults) << "the windows cover each other";
    ASSERT_TRUE(desktop().click(onMain->x, onMain->y)) << "the server held back the click on the main window";
    ASSERT_TRUE(XDesktop::waitFor([&] { return onTop("Halvane"); }, kStepMs))
        << "the main window did not come forward; round " << round;
    ASSERT_TRUE(desktop().click(onResults->x, onResults->y)) << "the server held back the click on the results";
    ASSERT_TRUE(XDesktop::waitFor([&] { return onTop("sultats"); }, kStepMs))
        << "the results window did not come forward; round " << round;
  }
  shot("05-results-on-top");
  // The main window clicked again covers the results window; the chart key brings the
  // results forward instead of putting them away.
  main = desktop().findWindow("Halvane");
  results = desktop().findWindow("sultats");
  ASSERT_TRUE(main && results);
  std::optional<plat::Point> onMainAgain = uncovered(*main, *results);
  ASSERT_TRUE(onMainAgain);
  ASSERT_TRUE(desktop().click(onMainAgain->x, onMainAgain->y)) << "the server held back the click on the main window";
  ASSERT_TRUE(XDesktop::waitFor([&] { return onTop("Halvane"); }, kStepMs)) << "the main window did not come forward";
  desktop().key(XK_h, {XK_Control_L});
  ASSERT_TRUE(XDesktop::waitFor([&] { return onTop("sultats"); }, kStepMs))
      << "Ctrl+H did not bring the results window forward; shown:" << shownTitles();
  shot("05b-results-brought-forward");
  // The keys go with it, with no click in it: F1 asks for the results' help page, not for
  // the main window's.
  desktop().key(XK_F1);
  ASSERT_TRUE(XDesktop::waitFor([&] { return !fileText(directory_ / "pages.txt").empty(); }, kStepMs))
      << "F1 over the results window asked for no help page";
  EXPECT_EQ(fileText(directory_ / "pages.txt").find("hlv_fenetre_principale.htm"), std::string::npos)
      << "F1 went to the main window; the browser had: " << fileText(directory_ / "pages.txt");
  EXPECT_NE(fileText(directory_ / "pages.txt").find("hlv_resultats.htm"), std::string::npos)
      << "the browser had: " << fileText(directory_ / "pages.txt");

  // The results window closed by a click on its "Fermer": the main window has the keyboard
  // back, and its keys work without a click on it.
  results = desktop().findWindow("sultats");
  ASSERT_TRUE(results);
  clickIn(*results, kResultsClose);
  ASSERT_TRUE(waitUntilGone("sultats")) << "Fermer left the results window; shown:" << shownTitles();
  main = desktop().findWindow("Halvane");
  ASSERT_TRUE(waitForWindow("Halvane")) << "the main window did not get the keyboard back";

  // Printing: the file browser, then the paper's way round, both modal over the main window.
  desktop().key(XK_p, {XK_Control_L});
  std::optional<XDesktop::Shown> browser = waitForWindow("Imprimer");
  ASSERT_TRUE(browser) << "Ctrl+P showed no file browser; shown:" << shownTitles();
  shot("06-print-file");
  // Behind the browser, the main window's tool bar takes no click.
  ASSERT_TRUE(clickBehind(*main, kNewButton, "Imprimer"));
  const fs::path pdf = directory_ / "resume.pdf";
  desktop().type(pdf.string());
  desktop().key(XK_Return);
  std::optional<XDesktop::Shown> orientation = waitForWindow("Orientation");
  ASSERT_TRUE(orientation) << "no orientation question; shown:" << shownTitles();
  shot("07-print-orientation");
  desktop().key(XK_Return);
  ASSERT_TRUE(XDesktop::waitFor(
      [&] {
        std::ifstream in(pdf, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text.rfind("%PDF", 0) == 0 && text.find("%%EOF") != std::string::npos;
      },
      kStepMs))
      << "no PDF file written at " << pdf;
  ASSERT_TRUE(waitUntilGone("Orientation"));
  // The clicks behind the modal dialogs did nothing: no link editor, and the results
  // window closed by its "Fermer" stays closed.
  int editors = 0, resultWindows = 0;
  for (const XDesktop::Shown& w : desktop().windows()) {
    editors += w.title.find("Nouvelle liaison") != std::string::npos;
    resultWindows += w.title.find("sultats") != std::string::npos;
  }
  EXPECT_EQ(editors, 0);
  EXPECT_EQ(resultWindows, 0);

  // Quitting with the link unsaved: the question, yes, the file browser, saved, ended.
  ASSERT_TRUE(waitForWindow("Halvane"));
  desktop().key(XK_q, {XK_Control_L});
  ASSERT_TRUE(waitForWindow("confirmation")) << "Ctrl+Q asked nothing; shown:" << shownTitles();
  shot("08-quit-question");
  desktop().key(XK_Return);
  ASSERT_TRUE(waitForWindow("Enregistrer")) << "yes showed no file browser; shown:" << shownTitles();
  shot("09-save");
  desktop().key(XK_Return);
  endsCleanly();
  EXPECT_TRUE(fs::exists(directory_ / "liaisons" / "Berlin-Bruxelles.lsn"));
}

// The antenna editor opened from the keyboard, its custom page, and the wizard walked for
// a measured antenna (filed, its name typed with the letters of the wizard's mnemonics)
// and for an ITU-R antenna on a model (left with "Annuler").
TEST_F(HlvDesktopTest, ANewUserWalksTheAntennaWizardThroughEveryPage) {
  useOwnCatalogues();
  ASSERT_TRUE(startHlv());
  desktop().key(XK_a, {XK_Control_L});
  std::optional<XDesktop::Shown> editor = waitForWindow("Editeur d'antennes");
  ASSERT_TRUE(editor) << "Ctrl+A opened no antenna editor; shown:" << shownTitles();
  // A measured antenna, from nothing: four pages.
  ASSERT_TRUE(addCustomAntenna(*editor));
  ASSERT_TRUE(wizardPage("Nouvelle Antenne (1/4)", "1-type",
                         {{"the question", {17, 42, 255, 62}},
                          {"the ITU-R choice", {40, 76, 268, 92}},
                          {"the measured choice", {40, 99, 268, 115}}}));
  clickWizard("Nouvelle Antenne (1/4)", kMeasuredChoice);
  clickWizard("Nouvelle Antenne (1/4)", kWizardNext);
  const std::string measured =
      "Antenne Mesur\xE9"
      "e";
  ASSERT_TRUE(wizardPage(measured + " (2/4)", "2-ranges",
                         {{"the frequency caption", {12, 40, 120, 56}},
                          {"the elevation caption", {12, 111, 120, 127}},
                          {"the import button", {190, 153, 282, 168}}}));
  clickWizard(measured + " (2/4)", kWizardNext);
  ASSERT_TRUE(wizardPage(measured + " (3/4)", "3-gains",
                         {{"the frequency tabs", {10, 37, 228, 51}},
                          {"the corner button", {25, 70, 133, 84}},
                          {"the highest elevation", {25, 96, 133, 111}},
                          {"the first azimuth", {145, 70, 260, 84}}}));
  clickWizard(measured + " (3/4)", kWizardNext);
  ASSERT_TRUE(wizardPage(measured + " (4/4)", "4-name",
                         {{"the type caption", {13, 54, 126, 70}}, {"the name caption", {13, 82, 126, 98}}}));
  // The type box has the keyboard; the name's letters are those of "Pr\xE9""c\xE9""dent" and "Valider".
  desktop().type("Fabricant");
  desktop().key(XK_Tab);
  desktop().type("Dipole pv");
  ASSERT_TRUE(waitForWindow(measured + " (4/4)")) << "the name's letters moved the wizard; shown:" << shownTitles();
  clickWizard(measured + " (4/4)", kWizardValidate);
  ASSERT_TRUE(waitUntilGone("Antenne Mesur")) << "Valider left the wizard; shown:" << shownTitles();
  ASSERT_TRUE(waitForWindow("Editeur d'antennes"));
  const plat::Box typeBox{editor->client.left + kEditorTypeBox.left, editor->client.top + kEditorTypeBox.top,
                          editor->client.left + kEditorTypeBox.right, editor->client.top + kEditorTypeBox.bottom};
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(typeBox); }, kStepMs)) << "the new antenna is not shown";
  shot("antenna-5-filed");
  std::ifstream index(directory_ / "data" / "antPERSO.idx", std::ios::binary);
  const std::string filed((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
  EXPECT_NE(filed.find("Dipole pv"), std::string::npos) << "the custom catalogue holds: " << filed;

  // An ITU-R antenna on a model, left on its last page.
  ASSERT_TRUE(addAntenna(*editor)) << "no second wizard";
  clickWizard("Nouvelle Antenne (1/4)", kWizardNext);
  ASSERT_TRUE(wizardPage("Antenne UIT-R (2/4)", "2-model",
                         {{"the type caption", {19, 44, 110, 60}},
                          {"the name caption", {19, 69, 110, 85}},
                          {"the parameter header", {30, 117, 250, 131}},
                          {"the first parameter", {30, 140, 120, 155}}}));
  clickWizard("Antenne UIT-R (2/4)", kWizardNext);
  ASSERT_TRUE(wizardPage("Antenne UIT-R (3/4)", "3-parameters",
                         {{"the parameter header", {10, 39, 255, 55}}, {"the first parameter", {10, 65, 100, 80}}}));
  clickWizard("Antenne UIT-R (3/4)", kWizardNext);
  ASSERT_TRUE(wizardPage("Antenne UIT-R (4/4)", "4-uitr-name",
                         {{"the type caption", {13, 54, 126, 70}}, {"the name built", {132, 80, 400, 98}}}));
  clickWizard("Antenne UIT-R (4/4)", kWizardCancel);
  ASSERT_TRUE(waitUntilGone("Antenne UIT-R")) << "Annuler left the wizard; shown:" << shownTitles();
  ASSERT_TRUE(waitForWindow("Editeur d'antennes"));
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone("Editeur d'antennes")) << "Escape left the antenna editor";
  quitCleanly();
}

// The menu bar's first title in each state of the bar: filled with the selection colour
// while its drop-down is posted and while the bar is keyboard-active after Escape, and the
// bar exactly as it was before once idle again, by a second Escape and by a click elsewhere.
TEST_F(HlvDesktopTest, TheMenuBarShowsEachOfItsStatesOnItsFirstTitle) {
  std::optional<XDesktop::Shown> main = startHlv();
  ASSERT_TRUE(main);
  const plat::Box bar = on(*main, kMenuBar), title = on(*main, kFileTitleInside);
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(bar); }, kStepMs)) << "the menu bar shows no titles";
  const plat::Image idle = desktop().capture(bar);
  ASSERT_FALSE(coloured(title));
  auto highlighted = [&] { return XDesktop::waitFor([&] { return coloured(title); }, kStepMs); };
  auto asAtFirst = [&] { return XDesktop::waitFor([&] { return sameImage(desktop().capture(bar), idle); }, kStepMs); };

  clickIn(*main, kFileMenu.at);
  ASSERT_TRUE(XDesktop::waitFor([&] { return droppedMenu().has_value(); }, kStepMs))
      << "no drop-down under \"Fichier\"";
  EXPECT_TRUE(highlighted()) << "posted, the title shows no highlight";
  shot("menu-bar-posted");
  desktop().key(XK_Escape);
  ASSERT_TRUE(XDesktop::waitFor([&] { return !droppedMenu().has_value(); }, kStepMs)) << "Escape left the drop-down";
  EXPECT_TRUE(highlighted()) << "keyboard-active, the title shows no highlight";
  shot("menu-bar-keyboard-active");
  desktop().key(XK_Escape);
  EXPECT_TRUE(asAtFirst()) << "after Escape twice the bar does not show as it did at first";
  shot("menu-bar-idle-by-escape");

  clickIn(*main, kFileMenu.at);
  ASSERT_TRUE(XDesktop::waitFor([&] { return droppedMenu().has_value(); }, kStepMs))
      << "no drop-down under \"Fichier\"";
  EXPECT_TRUE(highlighted()) << "posted again, the title shows no highlight";
  clickIn(*main, kChartCentre);
  ASSERT_TRUE(XDesktop::waitFor([&] { return !droppedMenu().has_value(); }, kStepMs)) << "a click elsewhere left it";
  EXPECT_TRUE(asAtFirst()) << "after a click elsewhere the bar does not show as it did at first";
  shot("menu-bar-idle-by-click");
  quitCleanly();
}

// The catalogue editors of the "Donn\xE9es" menu, opened with the mouse and with Alt and a
// letter: each is seen, moved, resized, refuses a value out of range with the input-error
// box, and keeps a real change, on disk and when opened again. In the antenna editor an
// antenna of the user's is filed, its change left with "Annuler", then it is deleted.
TEST_F(HlvDesktopTest, AUserKeepsTheCataloguesThroughTheDataMenu) {
  useOwnCatalogues();
  std::optional<XDesktop::Shown> main = startHlv();
  ASSERT_TRUE(main);

  // The stations, with the mouse.
  const std::string stationsTitle = "Editeur de stations";
  ASSERT_TRUE(chooseFromMenu(*main, kDataMenu, kStationsEntry));
  std::optional<XDesktop::Shown> editor = waitForWindow(stationsTitle);
  ASSERT_TRUE(editor) << "the stations entry opened nothing; shown:" << shownTitles();
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(on(*editor, kStationHeader)); }, kStepMs))
      << "the sheet's header is not drawn";
  shot("stations-1-open");
  ASSERT_TRUE(moved(stationsTitle, 60, 40));
  editor = waitForWindow(stationsTitle);
  ASSERT_TRUE(editor);
  const plat::Image firstName = desktop().capture(on(*editor, kStationNameBox));
  ASSERT_TRUE(typeInto(*editor, kStationLatitude, "95"));
  clickIn(*editor, kStationAdd);
  ASSERT_TRUE(waitForWindow("Erreur de saisie")) << "a latitude of 95 was taken; shown:" << shownTitles();
  shot("stations-2-refused");
  desktop().key(XK_Return);
  ASSERT_TRUE(waitUntilGone("Erreur de saisie"));
  ASSERT_TRUE(waitForWindow(stationsTitle)) << "the editor did not get the keyboard back";
  // A station that sorts first: it is the one shown when the editor opens again.
  ASSERT_TRUE(typeInto(*editor, kStationName, "Abidjan"));
  ASSERT_TRUE(typeInto(*editor, kStationCountry, "Ivoire"));
  ASSERT_TRUE(typeInto(*editor, kStationLatitude, "5.36"));
  ASSERT_TRUE(typeInto(*editor, kStationLongitude, "4.01"));
  clickIn(*editor, kStationAdd);
  clickIn(*editor, kStationOk);
  ASSERT_TRUE(waitUntilGone(stationsTitle)) << "OK left the editor; shown:" << shownTitles();
  EXPECT_NE(fileText(directory_ / "data" / "station").find("Abidjan"), std::string::npos)
      << "the station file does not hold the new station";

  // Again from the keyboard: the new station is the first, resized the sheet shows more rows.
  ASSERT_TRUE(waitForWindow("Halvane"));
  desktop().key(XK_d, {XK_Alt_L});
  ASSERT_TRUE(XDesktop::waitFor([&] { return droppedMenu().has_value(); }, kStepMs)) << "Alt+D dropped nothing";
  desktop().key(XK_t);
  editor = waitForWindow(stationsTitle);
  ASSERT_TRUE(editor) << "Alt+D, T opened nothing; shown:" << shownTitles();
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(on(*editor, kStationNameBox)); }, kStepMs));
  EXPECT_FALSE(sameImage(desktop().capture(on(*editor, kStationNameBox)), firstName))
      << "the first station is still the old one";
  ASSERT_TRUE(enlarged(stationsTitle, 150, 120));
  editor = desktop().findWindow(stationsTitle);
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(on(*editor, kStationRowsBelow)); }, kStepMs))
      << "the sheet did not grow with the editor";
  shot("stations-3-resized");
  // Made as small as the window manager allows, the editor keeps its panel's size: the
  // sheet never covers the fields and buttons.
  ASSERT_TRUE(heldAtLeast(stationsTitle, 487, 348, kStationEditBand));
  editor = desktop().findWindow(stationsTitle);
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(on(*editor, kStationNameBox)); }, kStepMs))
      << "the fields are not drawn in the smallest editor";
  shot("stations-4-smallest");
  clickIn(*editor, kStationCancel);
  ASSERT_TRUE(waitUntilGone(stationsTitle)) << "\"Annuler\" did not close the station editor";

  // The IR5 indices, from the keyboard.
  const std::string ir5Title = "Editeur d'indices solaires IR5";
  ASSERT_TRUE(waitForWindow("Halvane"));
  desktop().key(XK_d, {XK_Alt_L});
  ASSERT_TRUE(XDesktop::waitFor([&] { return droppedMenu().has_value(); }, kStepMs)) << "Alt+D dropped nothing";
  desktop().key(XK_i);
  editor = waitForWindow(ir5Title);
  ASSERT_TRUE(editor) << "Alt+D, I opened nothing; shown:" << shownTitles();
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(on(*editor, kIr5Header)); }, kStepMs))
      << "the sheet's header is not drawn";
  shot("ir5-1-open");
  ASSERT_TRUE(moved(ir5Title, -50, 30));
  editor = waitForWindow(ir5Title);
  ASSERT_TRUE(typeInto(*editor, kIr5Year, "1800"));
  clickIn(*editor, kIr5Add);
  ASSERT_TRUE(waitForWindow("Erreur de saisie")) << "the year 1800 was taken; shown:" << shownTitles();
  shot("ir5-2-refused");
  desktop().key(XK_Return);
  ASSERT_TRUE(waitUntilGone("Erreur de saisie"));
  ASSERT_TRUE(waitForWindow(ir5Title)) << "the editor did not get the keyboard back";
  ASSERT_TRUE(typeInto(*editor, kIr5Year, "2100"));
  ASSERT_TRUE(typeInto(*editor, kIr5Value, "123"));
  clickIn(*editor, kIr5Add);
  clickIn(*editor, kIr5Ok);
  ASSERT_TRUE(waitUntilGone(ir5Title)) << "OK left the editor; shown:" << shownTitles();
  const std::string ir5 = fileText(directory_ / "data" / "ir5");
  EXPECT_NE(ir5.find("2100"), std::string::npos) << "the IR5 file does not hold the new month";
  EXPECT_NE(ir5.find("123"), std::string::npos) << "the IR5 file does not hold the new value";

  // Again with the mouse; resized, then left with Escape.
  main = waitForWindow("Halvane");
  ASSERT_TRUE(main);
  ASSERT_TRUE(chooseFromMenu(*main, kDataMenu, kIr5Entry));
  ASSERT_TRUE(waitForWindow(ir5Title)) << "the IR5 entry opened nothing; shown:" << shownTitles();
  ASSERT_TRUE(enlarged(ir5Title, 150, 120));
  shot("ir5-3-resized");
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone(ir5Title)) << "Escape left the IR5 editor";

  // The antennas: one of the user's filed through the wizard, changed but left, deleted.
  ASSERT_TRUE(waitForWindow("Halvane"));
  desktop().key(XK_d, {XK_Alt_L});
  ASSERT_TRUE(XDesktop::waitFor([&] { return droppedMenu().has_value(); }, kStepMs)) << "Alt+D dropped nothing";
  desktop().key(XK_Return);
  editor = waitForWindow("Editeur d'antennes");
  ASSERT_TRUE(editor) << "Alt+D, Return opened no antenna editor; shown:" << shownTitles();
  ASSERT_TRUE(addCustomAntenna(*editor));
  clickWizard("Nouvelle Antenne (1/4)", kMeasuredChoice);
  clickWizard("Nouvelle Antenne (1/4)", kWizardNext);
  const std::string measured =
      "Antenne Mesur\xE9"
      "e";
  for (int page = 2; page <= 3; ++page) {
    const std::string title = measured + " (" + std::to_string(page) + "/4)";
    ASSERT_TRUE(waitForWindow(title)) << "no page " << page << "; shown:" << shownTitles();
    clickWizard(title, kWizardNext);
  }
  ASSERT_TRUE(waitForWindow(measured + " (4/4)")) << "no last page; shown:" << shownTitles();
  desktop().type("Fabricant");
  desktop().key(XK_Tab);
  desktop().type("Cadre");
  clickWizard(measured + " (4/4)", kWizardValidate);
  ASSERT_TRUE(waitUntilGone("Antenne Mesur")) << "Valider left the wizard; shown:" << shownTitles();
  editor = waitForWindow("Editeur d'antennes");
  ASSERT_TRUE(editor);
  const fs::path index = directory_ / "data" / "antPERSO.idx";
  ASSERT_NE(fileText(index).find("Cadre"), std::string::npos) << "the custom catalogue holds: " << fileText(index);
  clickIn(*editor, kModifyAntenna);
  ASSERT_TRUE(waitForWindow("Antenne")) << "Modifier... opened no wizard; shown:" << shownTitles();
  shot("antenna-modify");
  clickWizard("Antenne", kWizardCancel);
  ASSERT_TRUE(XDesktop::waitFor([&] { return waitForWindow("Editeur d'antennes", 0).has_value(); }, kStepMs))
      << "Annuler left the wizard; shown:" << shownTitles();
  // Made larger, the editor still shows the antenna on its page; then back to its size.
  ASSERT_TRUE(enlarged("Editeur d'antennes", 120, 90));
  editor = desktop().findWindow("Editeur d'antennes");
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(on(*editor, kEditorTypeBox)); }, kStepMs))
      << "the page went blank when the editor was made larger";
  shot("antenna-resized");
  ASSERT_TRUE(enlarged("Editeur d'antennes", -120, -90));
  editor = waitForWindow("Editeur d'antennes");
  ASSERT_TRUE(editor);
  clickIn(*editor, kDeleteAntenna);
  ASSERT_TRUE(waitForWindow("Confirmation")) << "Supprimer... asked nothing; shown:" << shownTitles();
  shot("antenna-delete-question");
  desktop().key(XK_Return);
  ASSERT_TRUE(waitUntilGone("Confirmation"));
  ASSERT_TRUE(XDesktop::waitFor([&] { return fileText(index).find("Cadre") == std::string::npos; }, kStepMs))
      << "the deleted antenna is still filed: " << fileText(index);
  ASSERT_TRUE(waitForWindow("Editeur d'antennes"));
  ASSERT_TRUE(moved("Editeur d'antennes", 40, 30));
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone("Editeur d'antennes")) << "Escape left the antenna editor";
  quitCleanly();
}

// A French user, in a French locale: the station editor takes back the values it shows
// ("Modifier" on the first station), and decimal commas typed in it and in the link
// editor's station steps are the values meant, never refused nor read as another number.
TEST_F(HlvDesktopTest, AFrenchUserTypesDecimalCommasInTheEditors) {
  useOwnCatalogues();
  std::optional<XDesktop::Shown> main = startHlv({"LANG=fr_FR.UTF-8", "LC_ALL=fr_FR.UTF-8"});
  ASSERT_TRUE(main);
  const std::string stationsTitle = "Editeur de stations";
  // A click that the editor either takes or answers with the input-error box: waits for
  // one of the two, the first by what it shows.
  const auto takenOrRefused = [&](const XDesktop::Shown& editor, plat::Point button, const std::string& what,
                                  const std::function<bool()>& taken) -> ::testing::AssertionResult {
    const plat::Point s = at(editor, button);
    if (!desktop().click(s.x, s.y))
      return ::testing::AssertionFailure() << "the server held back the click for " << what;
    bool refused = false;
    if (!XDesktop::waitFor(
            [&] {
              refused = desktop().findWindow("Erreur de saisie").has_value();
              return refused || taken();
            },
            kStepMs))
      return ::testing::AssertionFailure() << "nothing came of the click for " << what << "; shown:" << shownTitles();
    if (!refused) return ::testing::AssertionSuccess();
    shot("french-refused");
    return ::testing::AssertionFailure() << what << " was refused";
  };
  const auto editorClosed = [&] { return !desktop().findWindow(stationsTitle).has_value(); };

  // The first station as the editor shows it, taken back by "Modifier" and kept by OK.
  ASSERT_TRUE(chooseFromMenu(*main, kDataMenu, kStationsEntry));
  std::optional<XDesktop::Shown> editor = waitForWindow(stationsTitle);
  ASSERT_TRUE(editor) << "the stations entry opened nothing; shown:" << shownTitles();
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(on(*editor, kStationNameBox)); }, kStepMs));
  shot("french-1-stations");
  clickIn(*editor, kStationModify);
  ASSERT_TRUE(takenOrRefused(*editor, kStationOk, "the first station as shown", editorClosed));

  // A station typed with decimal commas: added, it sorts first and shows in the sheet's
  // first row; OK keeps it.
  main = waitForWindow("Halvane");
  ASSERT_TRUE(main) << "the main window did not get the keyboard back; shown:" << shownTitles();
  ASSERT_TRUE(chooseFromMenu(*main, kDataMenu, kStationsEntry));
  editor = waitForWindow(stationsTitle);
  ASSERT_TRUE(editor) << "the stations entry opened nothing the second time; shown:" << shownTitles();
  const plat::Box firstRow = on(*editor, kStationFirstRow);
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(firstRow); }, kStepMs)) << "the sheet shows no first row";
  const plat::Image firstBefore = desktop().capture(firstRow);
  ASSERT_TRUE(typeInto(*editor, kStationName, "Abidjan"));
  ASSERT_TRUE(typeInto(*editor, kStationCountry, "Ivoire"));
  ASSERT_TRUE(typeInto(*editor, kStationLatitude, "36,75"));
  ASSERT_TRUE(typeInto(*editor, kStationLongitude, "2,5"));
  ASSERT_TRUE(takenOrRefused(*editor, kStationAdd, "the station typed at 36,75 and 2,5",
                             [&] { return !sameImage(desktop().capture(firstRow), firstBefore); }));
  shot("french-2-commas");
  ASSERT_TRUE(takenOrRefused(*editor, kStationOk, "the station added", editorClosed));
  // The station's record: its country, then its latitude and longitude as big-endian
  // floats, 36.75 and 2.5.
  const std::string record("Ivoire\0B\x13\0\0@ \0\0", 14);
  EXPECT_NE(fileText(directory_ / "data" / "station").find(record), std::string::npos)
      << "the station file does not hold Abidjan at 36.75, 2.5";

  // The link editor: the transmitter's latitude and power, the receiver's latitude.
  ASSERT_TRUE(waitForWindow("Halvane"));
  desktop().key(XK_n, {XK_Control_L});
  editor = waitForWindow(editorStep(1));
  ASSERT_TRUE(editor) << "Ctrl+N opened no link editor; shown:" << shownTitles();
  clickIn(*editor, kSnrMethod);
  ASSERT_TRUE(accepted(1, "the signal-to-noise method"));
  ASSERT_TRUE(accepted(2, "the period"));
  editor = desktop().findWindow(editorStep(3));
  ASSERT_TRUE(typeInto(*editor, kLatitudeField, "36,75"));
  ASSERT_TRUE(typeInto(*editor, kPowerField, "2,5"));
  ASSERT_TRUE(accepted(3, "the transmitter at 36,75 with 2,5 kW"));
  editor = desktop().findWindow(editorStep(4));
  ASSERT_TRUE(typeInto(*editor, kLatitudeField, "47,30"));
  ASSERT_TRUE(accepted(4, "the receiver at 47,30"));
  shot("french-4-name");
  editor = desktop().findWindow(editorStep(5));
  clickIn(*editor, kEditorCancel);
  ASSERT_TRUE(waitUntilGone("Nouvelle liaison")) << "Annuler left the editor; shown:" << shownTitles();
  quitCleanly();
}

// A fast typist fills the number fields of the link editor's transmitter step and of the
// station editor, eight rounds of values in the default unit (decimal degrees), each value
// typed at once, with no wait between its characters: every field holds exactly what was
// typed, and the link editor goes on with the values typed last.
TEST_F(HlvDesktopTest, AFastTypistFillsTheNumberFieldsOfTheEditors) {
  std::optional<XDesktop::Shown> main = startHlv();
  ASSERT_TRUE(main);
  struct Field {
    const char* name;
    plat::Point at;
    const char* values[8];
  };
  const auto fill = [&](const XDesktop::Shown& editor, const std::vector<Field>& fields) {
    for (int round = 0; round < 8; ++round)
      for (const Field& field : fields)
        ASSERT_TRUE(typedAtOnce(editor, field.at, field.values[round])) << "round " << round + 1 << ", " << field.name;
  };

  desktop().key(XK_n, {XK_Control_L});
  std::optional<XDesktop::Shown> editor = waitForWindow(editorStep(1));
  ASSERT_TRUE(editor) << "Ctrl+N opened no link editor; shown:" << shownTitles();
  clickIn(*editor, kSnrMethod);
  ASSERT_TRUE(accepted(1, "the signal-to-noise method"));
  ASSERT_TRUE(accepted(2, "the period"));
  editor = desktop().findWindow(editorStep(3));
  ASSERT_NO_FATAL_FAILURE(fill(
      *editor,
      {{"the transmitter's latitude", kLatitudeField, {"48.85", "5.36", "89.99", "0.5", "12.34", "66.6", "7", "45.05"}},
       {"the transmitter's longitude",
        kLongitudeField,
        {"2.35", "179.9", "4.01", "100.25", "0.01", "33.3", "150", "11.11"}},
       {"the gain", kGainField, {"-7", "10", "0", "3", "-10", "5", "-1", "8"}},
       {"the power", kPowerField, {"1.5", "250", "0.1", "12", "3.75", "100", "0.5", "42"}}}));
  shot("typed-at-once-transmitter");
  ASSERT_TRUE(accepted(3, "the transmitter typed at once"));
  editor = desktop().findWindow(editorStep(4));
  clickIn(*editor, kEditorCancel);
  ASSERT_TRUE(waitUntilGone("Nouvelle liaison")) << "Annuler left the editor; shown:" << shownTitles();

  const std::string stationsTitle = "Editeur de stations";
  main = waitForWindow("Halvane");
  ASSERT_TRUE(main) << "the main window did not get the keyboard back; shown:" << shownTitles();
  ASSERT_TRUE(chooseFromMenu(*main, kDataMenu, kStationsEntry));
  editor = waitForWindow(stationsTitle);
  ASSERT_TRUE(editor) << "the stations entry opened nothing; shown:" << shownTitles();
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(on(*editor, kStationNameBox)); }, kStepMs));
  ASSERT_NO_FATAL_FAILURE(fill(*editor, {{"the station's latitude",
                                          kStationLatitude,
                                          {"36.75", "52.52", "1.29", "89.9", "15.79", "0.01", "64.13", "22.5"}},
                                         {"the station's longitude",
                                          kStationLongitude,
                                          {"3.06", "13.4", "103.85", "179.99", "47.88", "0.5", "21.9", "114.17"}}}));
  shot("typed-at-once-station");
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone(stationsTitle)) << "Escape left the station editor";
  quitCleanly();
}

// The "Aide", "Param\xE8tres" and "Fichier" menus with the mouse and the keyboard: the help
// page, the about box, the coordinate unit kept in the settings, the colours question;
// a file that is no link refused with a message, a link opened, saved under another name,
// opened again from that file, and deleted.
TEST_F(HlvDesktopTest, AUserOpensSavesAndDeletesALinkAndAsksForHelp) {
  const fs::path liaisons = directory_ / "liaisons";
  fs::copy_file(HLV_SAMPLE_LINK, liaisons / "exemple.lsn");
  std::ofstream(liaisons / "pasune.lsn") << "ceci n'est pas une liaison\n";
  const fs::path browser = directory_ / "navigateur.sh";
  std::ofstream(browser) << "#!/bin/sh\necho \"$1\" >> " << (directory_ / "pages.txt").string() << "\n";
  fs::permissions(browser, fs::perms::owner_all);
  {
    std::ofstream settings(directory_ / "brak.ini", std::ios::binary);
    settings << "[BRAK]\r\ndata=" HLV_BUILD_DIR "/data\r\nhelp=" HLV_BUILD_DIR "/GUI/help\r\nunite=0\r\nbrowser="
             << browser.string()
             << "\r\n[HLV]\r\nnoyau=" HLV_BUILD_DIR "/kernel/ombrel\r\nliaisons=" << liaisons.string() << "\r\n";
  }
  std::optional<XDesktop::Shown> main = startHlv();
  ASSERT_TRUE(main);

  // Help: the main window's page in the browser of the settings.
  ASSERT_TRUE(chooseFromMenu(*main, kHelpMenu, kHelpEntry));
  ASSERT_TRUE(XDesktop::waitFor(
      [&] { return fileText(directory_ / "pages.txt").find("hlv_fenetre_principale.htm") != std::string::npos; },
      kStepMs))
      << "the help entry showed no page; the browser had: " << fileText(directory_ / "pages.txt");

  // The about box, with the mouse then from the keyboard; Return and Escape close it, and
  // the window manager cannot make it larger.
  for (int round = 0; round < 2; ++round) {
    main = waitForWindow("Halvane");
    ASSERT_TRUE(main);
    const unsigned long mainWindow = main->window;
    if (round == 0) {
      ASSERT_TRUE(chooseFromMenu(*main, kHelpMenu, kAboutEntry));
    } else {
      desktop().key(XK_a, {XK_Alt_L});
      ASSERT_TRUE(XDesktop::waitFor([&] { return droppedMenu().has_value(); }, kStepMs)) << "Alt+A dropped nothing";
      desktop().key(XK_Up);
      desktop().key(XK_Return);
    }
    std::optional<XDesktop::Shown> about;
    ASSERT_TRUE(XDesktop::waitFor(
        [&] {
          about = waitForWindow("Halvane", 0);
          return about && about->window != mainWindow;
        },
        kStepMs))
        << "no about box; shown:" << shownTitles();
    ASSERT_TRUE(
        XDesktop::waitFor([&] { return textIn(on(*about, kAboutLogo)) && textIn(on(*about, kAboutText)); }, kStepMs))
        << "the about box shows no logo or text";
    if (round == 0) {
      shot("about");
      EXPECT_TRUE(framedAsDialog(*about));
      const plat::Box size = about->client;
      XResizeWindow(desktop().display(), about->window, 600, 400);
      XSync(desktop().display(), False);
      ASSERT_TRUE(moved("Halvane", 30, 20));  // the about box, on top
      about = desktop().findWindow("Halvane");
      EXPECT_EQ(about->client.right - about->client.left, size.right - size.left) << "the about box was resized";
      EXPECT_EQ(about->client.bottom - about->client.top, size.bottom - size.top) << "the about box was resized";
    }
    desktop().key(round == 0 ? XK_Return : XK_Escape);
    ASSERT_TRUE(XDesktop::waitFor(
        [&] {
          std::optional<XDesktop::Shown> top = waitForWindow("Halvane", 0);
          return top && top->window == mainWindow;
        },
        kStepMs))
        << (round == 0 ? "Return" : "Escape") << " left the about box open; shown:" << shownTitles();
  }

  // The coordinate unit, from the keyboard, is kept in the settings; the default colours
  // are asked for with the mouse and refused.
  desktop().key(XK_p, {XK_Alt_L});
  ASSERT_TRUE(XDesktop::waitFor([&] { return droppedMenu().has_value(); }, kStepMs)) << "Alt+P dropped nothing";
  desktop().key(XK_Down);
  desktop().key(XK_Return);
  ASSERT_TRUE(XDesktop::waitFor([&] { return fileText(directory_ / "brak.ini").find("unite=1") != std::string::npos; },
                                kStepMs))
      << "\"Degr\xE9s, minutes\" was not kept: " << fileText(directory_ / "brak.ini");
  main = waitForWindow("Halvane");
  ASSERT_TRUE(chooseFromMenu(*main, kSettingsMenu, kDefaultColoursEntry));
  std::optional<XDesktop::Shown> question = waitForWindow("Revenir");
  ASSERT_TRUE(question) << "the default colours asked nothing; shown:" << shownTitles();
  shot("default-colours-question");
  // A message box keeps its size and offers no buttons but closing.
  EXPECT_TRUE(framedAsDialog(*question, main->window));
  const plat::Box asked = question->client;
  XResizeWindow(desktop().display(), question->window, 700, 500);
  XSync(desktop().display(), False);
  ASSERT_TRUE(desktop().windowManagerCaughtUp()) << "the window manager did not answer the request to resize";
  question = desktop().findWindow("Revenir");
  ASSERT_TRUE(question);
  EXPECT_EQ(question->client.right - question->client.left, asked.right - asked.left) << "the message box was resized";
  EXPECT_EQ(question->client.bottom - question->client.top, asked.bottom - asked.top) << "the message box was resized";
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone("Revenir"));

  // A file that is no link: the message names it, and no link is open.
  main = waitForWindow("Halvane");
  desktop().key(XK_f, {XK_Alt_L});
  ASSERT_TRUE(XDesktop::waitFor([&] { return droppedMenu().has_value(); }, kStepMs)) << "Alt+F dropped nothing";
  desktop().key(XK_o);
  ASSERT_TRUE(waitForWindow("Ouvrir un fichier de liaison"))
      << "Alt+F, O showed no file browser; shown:" << shownTitles();
  shot("open-browser");
  desktop().type((liaisons / "pasune.lsn").string());
  desktop().key(XK_Return);
  std::optional<XDesktop::Shown> refusal = waitForWindow("Erreur de lecture");
  ASSERT_TRUE(refusal) << "the file that is no link was taken; shown:" << shownTitles();
  shot("open-not-a-link");
  EXPECT_TRUE(framedAsDialog(*refusal, main->window));
  desktop().key(XK_Return);
  ASSERT_TRUE(waitUntilGone("Erreur de lecture"));
  main = waitForWindow("Halvane");
  ASSERT_TRUE(main);
  EXPECT_EQ(main->title, "Halvane") << "a link is open after the refused file";

  // A link, with the mouse.
  ASSERT_TRUE(openFromMenu(main, liaisons / "exemple.lsn"));
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(on(*main, kLinkName)); }, kStepMs)) << "the link's name is blank";
  shot("opened");

  // Saved under another name: the link takes the file's name.
  ASSERT_TRUE(chooseFromMenu(*main, kFileMenu, kSaveAsEntry));
  ASSERT_TRUE(waitForWindow("Enregistrer la liaison")) << "no file browser; shown:" << shownTitles();
  desktop().type((liaisons / "copie.lsn").string());
  desktop().key(XK_Return);
  ASSERT_TRUE(waitForWindow("Nom de la liaison")) << "no question on the link's name; shown:" << shownTitles();
  shot("save-as-name-question");
  desktop().key(XK_Return);
  ASSERT_TRUE(waitForWindow("Halvane - copie.lsn")) << "the title names no new file; shown:" << shownTitles();
  ASSERT_TRUE(fs::exists(liaisons / "copie.lsn"));
  EXPECT_EQ(fileText(liaisons / "exemple.lsn").size() > 0, true);

  // Opened again from that file, then deleted.
  main = desktop().findWindow("Halvane - copie.lsn");
  desktop().key(XK_f, {XK_Alt_L});
  ASSERT_TRUE(XDesktop::waitFor([&] { return droppedMenu().has_value(); }, kStepMs)) << "Alt+F dropped nothing";
  desktop().key(XK_o);
  ASSERT_TRUE(waitForWindow("Ouvrir un fichier de liaison")) << "no file browser; shown:" << shownTitles();
  desktop().type((liaisons / "copie.lsn").string());
  desktop().key(XK_Return);
  ASSERT_TRUE(waitForWindow("Halvane - copie.lsn")) << "the copy was not opened; shown:" << shownTitles();
  main = desktop().findWindow("Halvane - copie.lsn");
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(on(*main, kLinkName)); }, kStepMs)) << "the link's name is blank";
  desktop().key(XK_f, {XK_Alt_L});
  ASSERT_TRUE(XDesktop::waitFor([&] { return droppedMenu().has_value(); }, kStepMs)) << "Alt+F dropped nothing";
  desktop().key(XK_u);
  ASSERT_TRUE(waitForWindow("suppression")) << "Alt+F, U asked nothing; shown:" << shownTitles();
  shot("delete-question");
  desktop().key(XK_Return);
  ASSERT_TRUE(XDesktop::waitFor([&] { return !fs::exists(liaisons / "copie.lsn"); }, kStepMs))
      << "the deleted link's file is still there";
  // The title names no file once the window has its new title (the file may go first).
  EXPECT_TRUE(XDesktop::waitFor(
      [&] {
        main = waitForWindow("Halvane", 0);
        return main && main->title == "Halvane";
      },
      kStepMs))
      << "the window still names a file; shown:" << shownTitles();
  EXPECT_TRUE(fs::exists(liaisons / "exemple.lsn")) << "the first file went too";
  quitCleanly();
}

// A French user on a French desktop (LANG=fr_FR.UTF-8, dead keys) saves a link under the
// name "N\xEEmes-Hano\xEF", typed without ".lsn": the file takes the system's name of it.
// Saved so once more, the chooser asks once, in French, over itself, whether to replace
// the file with the extension. A name that no file has is refused in French. The Open box
// lists the file, and the link is opened again from its row.
TEST_F(HlvDesktopTest, AFrenchUserSavesALinkUnderAnAccentedNameAndOpensItAgain) {
  const fs::path liaisons = directory_ / "liaisons";
  fs::copy_file(HLV_SAMPLE_LINK, liaisons / "exemple.lsn");
  // Before the program connects: it reads the keyboard map as changed.
  static DeadKeys keys(desktop().display());
  ASSERT_TRUE(keys.ready()) << "the test server's keyboard map has no free key codes";
  std::optional<XDesktop::Shown> main = startHlv({"LANG=fr_FR.UTF-8", "LC_ALL="});
  ASSERT_TRUE(main);
  const std::string name = "N\xEEmes-Hano\xEF";  // Latin-1, as the titles show it
  const fs::path onDisk = liaisons / "N\xC3\xAEmes-Hano\xC3\xAF.lsn";
  const auto typeName = [&] {
    desktop().type(liaisons.string() + "/N");
    keys.type(XK_dead_circumflex);
    keys.type(XK_i);
    desktop().type("mes-Hano");
    keys.type(XK_dead_diaeresis);
    keys.type(XK_i);
  };

  ASSERT_TRUE(openFromMenu(main, liaisons / "exemple.lsn"));

  // Saved as the accented name, typed without its extension; the link takes the name.
  ASSERT_TRUE(chooseFromMenu(*main, kFileMenu, kSaveAsEntry));
  std::optional<XDesktop::Shown> chooser = waitForWindow("Enregistrer la liaison");
  ASSERT_TRUE(chooser) << "no file browser; shown:" << shownTitles();
  typeName();
  desktop().key(XK_Return);
  ASSERT_TRUE(waitForWindow("Nom de la liaison")) << "no question on the link's name; shown:" << shownTitles();
  desktop().key(XK_Return);
  main = waitForWindow("Halvane - " + name + ".lsn");
  ASSERT_TRUE(main) << "the title names no file " << name << ".lsn; shown:" << shownTitles();
  ASSERT_TRUE(fs::exists(onDisk)) << "no file under the system's name of " << name << ".lsn";
  EXPECT_EQ(std::distance(fs::directory_iterator(liaisons), fs::directory_iterator()), 2)
      << "another file than " << name << ".lsn was written";
  const std::string saved = fileText(onDisk);
  const std::pair<dev_t, ino_t> savedIdentity = fileIdentity(onDisk);

  // Saved so again: one question, in French, centred over the chooser; Return replaces.
  ASSERT_TRUE(chooseFromMenu(*main, kFileMenu, kSaveAsEntry));
  chooser = waitForWindow("Enregistrer la liaison");
  ASSERT_TRUE(chooser) << "no file browser; shown:" << shownTitles();
  typeName();
  desktop().key(XK_Return);
  std::optional<XDesktop::Shown> question = waitForWindow("Message");
  ASSERT_TRUE(question) << "saving over " << name << ".lsn asked nothing; shown:" << shownTitles();
  shot("replace-question");
  const plat::Point questionCentre{(question->client.left + question->client.right) / 2,
                                   (question->client.top + question->client.bottom) / 2};
  const plat::Point chooserCentre{(chooser->client.left + chooser->client.right) / 2,
                                  (chooser->client.top + chooser->client.bottom) / 2};
  EXPECT_NEAR(questionCentre.x, chooserCentre.x, 2) << "the question is not over the chooser";
  EXPECT_NEAR(questionCentre.y, chooserCentre.y, 2) << "the question is not over the chooser";
  EXPECT_EQ(shownTitles().find("&"), std::string::npos) << "a raw message key in a title:" << shownTitles();
  desktop().key(XK_Return);
  // The answer is taken once the file is replaced (a save renames a new file over the old
  // one) and the question and the chooser are gone; the main window, which keeps its title,
  // has the keyboard back. The program may give it the keyboard before the answered boxes
  // leave the screen, so no look for a second question is made before then; after, none
  // comes for a while.
  const auto stillShown = [&](Window window) {
    const std::vector<XDesktop::Shown> shown = desktop().windows();
    return std::any_of(shown.begin(), shown.end(), [&](const XDesktop::Shown& w) { return w.window == window; });
  };
  if (!XDesktop::waitFor(
          [&] {
            return fileIdentity(onDisk) != savedIdentity && !stillShown(question->window) &&
                   !stillShown(chooser->window);
          },
          kStepMs))
    FAIL() << (desktop().findWindow("Message") ? "asked twice" : "the answer to the question was not taken")
           << "; shown:" << shownTitles();
  main = waitForWindow("Halvane - " + name + ".lsn");
  ASSERT_TRUE(main) << "no way back to the main window; shown:" << shownTitles();
  EXPECT_TRUE(XDesktop::holds([&] { return !desktop().findWindow("Message"); }, kNothingMoreMs))
      << "asked twice; shown:" << shownTitles();
  EXPECT_EQ(fileText(onDisk), saved);

  // Closed, then looked for in the Open box: a name no file has is refused in French...
  desktop().key(XK_f, {XK_Alt_L});
  ASSERT_TRUE(XDesktop::waitFor([&] { return droppedMenu().has_value(); }, kStepMs)) << "Alt+F dropped nothing";
  desktop().key(XK_f);
  ASSERT_TRUE(XDesktop::waitFor(
      [&] {
        main = waitForWindow("Halvane", 0);
        return main && main->title == "Halvane";
      },
      kStepMs))
      << "the link was not closed; shown:" << shownTitles();
  ASSERT_TRUE(chooseFromMenu(*main, kFileMenu, kOpenEntry));
  chooser = waitForWindow("Ouvrir un fichier de liaison");
  ASSERT_TRUE(chooser) << "no file browser; shown:" << shownTitles();
  desktop().type((liaisons / "absente").string());
  desktop().key(XK_Return);
  std::optional<XDesktop::Shown> refusal = waitForWindow("Erreur");
  ASSERT_TRUE(refusal) << "the missing file was not refused in French; shown:" << shownTitles();
  EXPECT_EQ(refusal->title, "Erreur");
  shot("open-missing-file");
  desktop().key(XK_Return);
  ASSERT_TRUE(waitUntilGone("Erreur"));
  // ... and the file's row, the first of the list, opens the link again.
  chooser = waitForWindow("Ouvrir un fichier de liaison");
  ASSERT_TRUE(chooser) << "the chooser did not get the keyboard back; shown:" << shownTitles();
  clickIn(*chooser, kFirstFile);
  const plat::Point row = at(*chooser, kFirstFileEnd);
  EXPECT_TRUE(XDesktop::waitFor([&] { return desktop().pixel(row.x, row.y) != kWhite; }, kStepMs))
      << "the first row of the file list was not chosen";
  shot("open-accented-listed");
  desktop().key(XK_Return);
  main = waitForWindow("Halvane - " + name + ".lsn");
  ASSERT_TRUE(main) << "the listed file was not opened; shown:" << shownTitles();
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(on(*main, kLinkName)); }, kStepMs)) << "the link's name is blank";
  shot("reopened-accented");
  quitCleanly();
}

}  // namespace

// Input to the main window is refused under a modal window, but its drawing goes on: the
// link editor (opened by a double click on the frequency list) and then a question box
// are dragged over the frequency list and away, and the list shows its rows each time the
// main window is uncovered.
TEST_F(HlvDesktopTest, TheFrequencyListKeepsItsRowsUnderTheEditorAndAQuestionBox) {
  std::optional<XDesktop::Shown> main = startOnTheExample();
  ASSERT_TRUE(main);
  const plat::Box rows = on(*main, kLaterFrequencies);
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(rows); }, kStepMs)) << "the frequency list shows no rows";

  // Each modal window is dragged over the list, then to the left of the main window's
  // middle, clear of the list.
  const auto overAndAway = [&](const std::string& title, const std::string& shotName) {
    std::optional<XDesktop::Shown> modal = waitForWindow(title);
    ASSERT_TRUE(modal) << "no window \"" << title << "\"; shown:" << shownTitles();
    ASSERT_TRUE(moved(modal->title, rows.left - modal->client.left, rows.top - modal->client.top));
    ASSERT_TRUE(moved(modal->title, main->client.left - rows.left, 0));
    modal = desktop().findWindow(title);
    ASSERT_TRUE(modal);
    ASSERT_LE(modal->client.right + 10, rows.left) << "\"" << title << "\" still covers the list";
    const bool shown = XDesktop::waitFor([&] { return textIn(rows); }, kStepMs);
    shot(shotName);
    EXPECT_TRUE(shown) << "the frequency list shows no rows under \"" << title << "\"";
  };
  const plat::Point firstFrequency = at(*main, kFirstFrequency);
  ASSERT_TRUE(caused(
      "the double click on the frequency list", clickTaker(*main),
      [&] { return desktop().doubleClick(firstFrequency.x, firstFrequency.y); },
      [&] { return waitForWindow("Editeur de liaison (6/6)", 0).has_value(); }));
  ASSERT_NO_FATAL_FAILURE(overAndAway("Editeur de liaison (6/6)", "list-under-editor"));
  desktop().key(XK_Escape);
  main = waitForWindow("Halvane - exemple.lsn");
  ASSERT_TRUE(main) << "Escape left the editor open; shown:" << shownTitles();

  ASSERT_TRUE(chooseFromMenu(*main, kSettingsMenu, kDefaultColoursEntry));
  ASSERT_NO_FATAL_FAILURE(overAndAway("Revenir", "list-under-question"));
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone("Revenir"));
  main = waitForWindow("Halvane - exemple.lsn");
  ASSERT_TRUE(main);
  desktop().key(XK_q, {XK_Control_L});
  endsCleanly();
}

// A user opening links one after another types Ctrl+O as soon as the Open box is closed,
// without waiting for the program: by a double click on a file's row, by Return on the
// row chosen, by the box's button. Each Ctrl+O opens the box again, whatever the pace
// of the program: hlv held (stopped) from before the gesture until after the key, as a
// busy program is, the key typed after the gesture goes where the keyboard goes back. (A
// key typed once hlv took the box off the screen, before the window manager gave the
// keyboard back, is the window manager's.)
TEST_F(HlvDesktopTest, CtrlOTypedAsSoonAsTheOpenBoxClosesOpensItAgain) {
  const fs::path liaisons = directory_ / "liaisons";
  const std::string names[] = {"a.lsn", "b.lsn"};
  for (const std::string& name : names) fs::copy_file(HLV_SAMPLE_LINK, liaisons / name);
  ASSERT_TRUE(startHlv());
  desktop().key(XK_o, {XK_Control_L});
  for (const Closing closing : kClosings) {
    for (int round = 0; round < 8; ++round) {
      const std::string how = std::string(nameOf(closing)) + ", round " + std::to_string(round + 1);
      std::optional<XDesktop::Shown> chooser = waitForWindow("Ouvrir un fichier de liaison");
      ASSERT_TRUE(chooser) << how << ": Ctrl+O showed no Open box; shown:" << shownTitles();
      if (closing == Closing::kDoubleClick && round == 0) shot("open-box-rows");
      const int row = round % 2;
      ASSERT_TRUE(holdProgram()) << how << ": hlv was not stopped";
      ASSERT_TRUE(closeOpenBox(*chooser, closing, row)) << how << ": the server held back a click";
      desktop().key(XK_o, {XK_Control_L});
      kill(program_, SIGCONT);
      const std::string opened = "Halvane - " + names[row];
      ASSERT_TRUE(XDesktop::waitFor(
          [&] { return desktop().findWindow(opened) && waitForWindow("Ouvrir un fichier de liaison", 0); }, kStepMs))
          << how << ": " << names[row] << " opened and the Open box again, wanted; shown:" << shownTitles();
    }
  }
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone("Ouvrir un fichier de liaison"));
  quitCleanly();
}

// The Open box closed by Escape and the main window minimized at once by another program,
// as a task bar does: the window stays minimized. The program's activation of the window on
// the box's close goes with the close, and none is asked of a window already minimized.
TEST_F(HlvDesktopTest, TheMainWindowMinimizedAsEscapeClosesTheOpenBoxStaysMinimized) {
  const std::optional<XDesktop::Shown> main = startHlv();
  ASSERT_TRUE(main);
  const char* const openBox = "Ouvrir un fichier de liaison";
  desktop().key(XK_o, {XK_Control_L});
  ASSERT_TRUE(waitForWindow(openBox)) << "Ctrl+O showed no Open box; shown:" << shownTitles() << "\n" << output();
  Display* other = desktop().display();
  desktop().key(XK_Escape);
  XIconifyWindow(other, main->window, DefaultScreen(other));
  XSync(other, False);
  ASSERT_TRUE(waitUntilGone(openBox));
  const auto iconic = [&] {
    const std::vector<long> state = desktop().numbers(main->window, "WM_STATE");
    return !state.empty() && state[0] == IconicState;
  };
  // The window manager has handled the minimize, and every request the program made up to
  // the box's removal, once it answers one made after them: the frame a window would have.
  ASSERT_TRUE(desktop().windowManagerCaughtUp()) << "the window manager gave no frame extents";
  EXPECT_TRUE(iconic()) << "the main window is not minimized: it came back, or was never minimized";
  bringBack(main->window);
  quitCleanly();
}

// Another program destroys the Open box's window, or the window manager's frame around
// it: the box is cancelled, the keyboard goes back to the main window, and Ctrl+O opens the
// box again. The main window iconified by the window manager and brought back goes on as
// before; destroyed, it ends hlv as its close would, hlv saying why.
TEST_F(HlvDesktopTest, CtrlOOpensTheOpenBoxAgainOnceAnotherProgramDestroyedIt) {
  ASSERT_TRUE(startHlv());
  Display* other = desktop().display();
  const auto frameOf = [other](Window window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(other, window, &root, &parent, &children, &count)) return window;
    if (children) XFree(children);
    return parent;
  };
  const char* const openBox = "Ouvrir un fichier de liaison";
  for (const bool frame : {false, true}) {
    SCOPED_TRACE(frame ? "its frame destroyed" : "its window destroyed");
    desktop().key(XK_o, {XK_Control_L});
    const std::optional<XDesktop::Shown> box = waitForWindow(openBox);
    ASSERT_TRUE(box) << "Ctrl+O showed no Open box; shown:" << shownTitles() << "\n" << output();
    XDestroyWindow(other, frame ? frameOf(box->window) : box->window);
    XSync(other, False);
    ASSERT_TRUE(waitUntilGone(openBox));
    ASSERT_TRUE(waitForWindow("Halvane")) << "the keyboard did not go back to the main window";
  }
  desktop().key(XK_o, {XK_Control_L});
  ASSERT_TRUE(waitForWindow(openBox)) << "Ctrl+O showed no Open box; shown:" << shownTitles() << "\n" << output();
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone(openBox));

  std::optional<XDesktop::Shown> main = waitForWindow("Halvane");
  ASSERT_TRUE(main);
  XIconifyWindow(other, main->window, DefaultScreen(other));
  XSync(other, False);
  ASSERT_TRUE(XDesktop::waitFor(
      [&] {
        const std::vector<long> state = desktop().numbers(main->window, "WM_STATE");
        return !state.empty() && state[0] == IconicState;
      },
      kStepMs))
      << "the window manager did not iconify the main window";
  bringBack(main->window);
  main = waitForWindow("Halvane");
  ASSERT_TRUE(main) << "the main window did not come back; shown:" << shownTitles() << "\n" << output();
  desktop().key(XK_o, {XK_Control_L});
  ASSERT_TRUE(waitForWindow(openBox)) << "Ctrl+O showed no Open box; shown:" << shownTitles() << "\n" << output();
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone(openBox));

  main = waitForWindow("Halvane");
  ASSERT_TRUE(main);
  XDestroyWindow(other, main->window);
  XSync(other, False);
  endsCleanly();
  EXPECT_NE(output().find("hlv: another program destroyed the main window"), std::string::npos) << output();
}

// The user switches windows with the window manager's Alt+Tab, whose release of Alt the
// window manager takes: back in the station editor, "s" typed at the end of the station's
// name is an "s" there, not Alt+S ("Supprimer", which would take the station off the list);
// back in the main window, Ctrl+O opens the Open box.
TEST_F(HlvDesktopTest, AfterAltTabALetterIsTypedAndAShortcutWorks) {
  useOwnCatalogues();
  ASSERT_TRUE(startHlv());
  const std::string stationsTitle = "Editeur de stations";
  desktop().key(XK_t, {XK_Control_L});
  std::optional<XDesktop::Shown> editor = waitForWindow(stationsTitle);
  ASSERT_TRUE(editor) << "Ctrl+T opened no station editor; shown:" << shownTitles();
  const plat::Box firstRow = on(*editor, kStationFirstRow);
  ASSERT_TRUE(XDesktop::waitFor([&] { return textIn(on(*editor, kStationNameBox)) && textIn(firstRow); }, kStepMs))
      << "the editor shows no station";
  const plat::Image firstBefore = desktop().capture(firstRow);
  clickIn(*editor, kStationName);
  desktop().key(XK_End);
  ASSERT_TRUE(desktop().switchWindows()) << "the window manager showed no switcher";
  editor = waitForWindow(stationsTitle);
  ASSERT_TRUE(editor) << "Alt+Tab left the station editor without the keyboard; shown:" << shownTitles();
  EXPECT_EQ(copiedAfter([] { desktop().type("s"); }), std::optional<std::string>("Algers"));
  EXPECT_TRUE(sameImage(desktop().capture(firstRow), firstBefore)) << "the station list lost its first station";
  shot("alt-tab-station");
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone(stationsTitle)) << "Escape left the station editor";

  ASSERT_TRUE(waitForWindow("Halvane"));
  ASSERT_TRUE(desktop().switchWindows()) << "the window manager showed no switcher";
  ASSERT_TRUE(waitForWindow("Halvane")) << "Alt+Tab left the main window without the keyboard";
  desktop().key(XK_o, {XK_Control_L});
  ASSERT_TRUE(waitForWindow("Ouvrir un fichier de liaison"))
      << "Ctrl+O after Alt+Tab showed no Open box; shown:" << shownTitles();
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone("Ouvrir un fichier de liaison"));
  quitCleanly();
}

namespace {

// The processor time a program of the test's has spent, in seconds.
double processorSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The fields after the command's name, which may hold spaces, from the state (the third).
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoull(field);
    if (i == 15) system = std::stoull(field);
  }
  return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

// Waits until the program has spent no processor time for a while: what it does on a change
// it was told of (the events of a maximize read, the window laid out and drawn again) is over.
// The processor time is counted in ticks of the system's clock (10 ms), so a program that
// keeps working never goes quiet for so long. False when it did not within the bound.
bool wentQuiet(pid_t pid) {
  constexpr auto kQuiet = std::chrono::milliseconds(300);
  double spent = processorSeconds(pid);
  auto quietSince = std::chrono::steady_clock::now();
  return XDesktop::waitFor(
      [&] {
        const double now = processorSeconds(pid);
        if (now != spent) {
          spent = now;
          quietSince = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - quietSince >= kQuiet;
      },
      XDesktop::kStepMs);
}

// Asks the window manager to maximize the window or to restore it, as a task bar does.
void askMaximized(Display* display, Window window, bool maximized) {
  XEvent state{};
  state.xclient.type = ClientMessage;
  state.xclient.window = window;
  state.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  state.xclient.format = 32;
  state.xclient.data.l[0] = maximized ? 1 : 0;  // add, remove
  state.xclient.data.l[1] = long(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  state.xclient.data.l[2] = long(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  state.xclient.data.l[3] = 2;  // from a pager or task bar
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &state);
  XSync(display, False);
}

}  // namespace

// The main window maximized by the window manager and left alone costs nothing: once the
// program is done with the maximize, for 2 s it asks for no other size (the window manager
// answers each request with a report of the size it keeps) and spends no processor time.
// Restored, the window has its size from before, each of five times.
TEST_F(HlvDesktopTest, AMaximizedMainWindowRestsAndIsRestoredToItsSizeBefore) {
  const std::optional<XDesktop::Shown> main = startHlv();
  ASSERT_TRUE(main);
  const int width = main->client.right - main->client.left, height = main->client.bottom - main->client.top;
  Display* watcher = XOpenDisplay(desktop().displayName().c_str());
  ASSERT_NE(watcher, nullptr);
  XSelectInput(watcher, main->window, StructureNotifyMask);
  const auto maximized = [&] {
    const std::vector<std::string> state = desktop().atomNames(main->window, "_NET_WM_STATE");
    return std::count(state.begin(), state.end(), "_NET_WM_STATE_MAXIMIZED_VERT") +
               std::count(state.begin(), state.end(), "_NET_WM_STATE_MAXIMIZED_HORZ") ==
           2;
  };
  const auto shownSize = [&] {
    const std::optional<XDesktop::Shown> w = desktop().findWindow("Halvane");
    return w ? std::to_string(w->client.right - w->client.left) + "x" + std::to_string(w->client.bottom - w->client.top)
             : std::string("none");
  };
  const std::string before = std::to_string(width) + "x" + std::to_string(height);
  constexpr int kRestMs = 2000;
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    askMaximized(desktop().display(), main->window, true);
    ASSERT_TRUE(XDesktop::waitFor([&] { return maximized() && shownSize() != before; }, kStepMs))
        << "the window manager did not maximize the main window; it shows " << shownSize();
    ASSERT_TRUE(desktop().windowManagerCaughtUp());
    // Drawn at its new size: near its far corner it shows the panels' grey.
    const std::optional<XDesktop::Shown> large = desktop().findWindow("Halvane");
    ASSERT_TRUE(large);
    ASSERT_TRUE(XDesktop::waitFor(
        [&] {
          const plat::ColorRef corner = desktop().pixel(large->client.right - 20, large->client.bottom - 20);
          return corner != kWhite && corner != kBlack;
        },
        kStepMs))
        << "the maximized main window was not drawn at its new size";
    shot("maximized-" + std::to_string(round));
    XSync(watcher, False);
    while (XPending(watcher) > 0) {
      XEvent event;
      XNextEvent(watcher, &event);
    }
    // The rest begins once the program is done with the maximize: on a loaded machine an
    // unoptimized build was still at it (its last events read, a layout and paint) after
    // the far corner showed, and spent that in the rest's first tenths of a second.
    ASSERT_TRUE(wentQuiet(program_)) << "hlv never stopped spending processor time once maximized";
    const double spentBefore = processorSeconds(program_);
    // The rest itself is what is measured: nothing is waited for, the 2 s run out.
    int reports = 0;
    XDesktop::waitFor(
        [&] {
          XSync(watcher, False);
          while (XPending(watcher) > 0) {
            XEvent event;
            XNextEvent(watcher, &event);
            if (event.type == ConfigureNotify) ++reports;
          }
          return false;
        },
        kRestMs);
    const double spent = processorSeconds(program_) - spentBefore;
    EXPECT_EQ(reports, 0) << "the main window was placed or sized again while it rested maximized";
    EXPECT_LT(spent, 0.1) << "hlv spent " << spent << " s of processor time in " << kRestMs / 1000
                          << " s at rest, maximized";
    EXPECT_EQ(shownSize(), std::to_string(large->client.right - large->client.left) + "x" +
                               std::to_string(large->client.bottom - large->client.top));
    askMaximized(desktop().display(), main->window, false);
    ASSERT_TRUE(XDesktop::waitFor([&] { return !maximized() && shownSize() == before; }, kStepMs))
        << "restored, the main window shows " << shownSize() << " instead of " << before;
    ASSERT_TRUE(desktop().windowManagerCaughtUp());
  }
  XCloseDisplay(watcher);
  quitCleanly();
}

// The user brings the results window forward and asks for its help as one gesture, Ctrl+H
// and F1 typed at once, after a click on the main window over it: F1 goes with the results
// window however late the program reads it, each of five times.
TEST_F(HlvDesktopTest, CtrlHAndF1TypedAtOnceAskForTheResultsHelpEachTime) {
  std::optional<XDesktop::Shown> main = startOnTheExample();
  ASSERT_TRUE(main);
  desktop().key(XK_h, {XK_Control_L});
  ASSERT_TRUE(waitForWindow("sultats")) << "Ctrl+H showed no results window; shown:" << shownTitles();
  const fs::path pages = directory_ / "pages.txt";
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    main = desktop().findWindow("Halvane");
    const std::optional<XDesktop::Shown> results = desktop().findWindow("sultats");
    ASSERT_TRUE(main && results) << "shown:" << shownTitles();
    const std::optional<plat::Point> onMain = uncovered(*main, *results);
    ASSERT_TRUE(onMain) << "the results window covers the main window";
    ASSERT_TRUE(desktop().click(onMain->x, onMain->y)) << "the server held back the click on the main window";
    ASSERT_TRUE(XDesktop::waitFor([&] { return onTop("Halvane"); }, kStepMs))
        << "the main window did not come forward; shown:" << shownTitles();
    EXPECT_TRUE(ctrlHAndF1AskForTheResultsHelp(pages));
    ASSERT_TRUE(XDesktop::waitFor([&] { return onTop("sultats"); }, kStepMs))
        << "Ctrl+H did not bring the results window forward; shown:" << shownTitles();
  }
  main = desktop().findWindow("Halvane");
  const std::optional<XDesktop::Shown> results = desktop().findWindow("sultats");
  ASSERT_TRUE(main && results);
  const std::optional<plat::Point> onMain = uncovered(*main, *results);
  ASSERT_TRUE(onMain && desktop().click(onMain->x, onMain->y));
  quitCleanly();
}

// The user answers the print box with Return and at once clicks another program's window
// and types into it: the orientation question the program shows next, once the keyboard is
// in the other program, leaves it there; the letters typed before and after it showed all
// reach the other program. Three times, each page printed once the question is answered.
// The question answered, the window manager gives the keyboard back by its own rules
// (openbox: to the other program, where the user came to the question from): the user
// clicks the main window's title bar to go on in it. Which time the question is mapped
// with for the window manager (none once the keyboard is in another program) is the
// back-end's test to tell, every time
// (X11BackendTest.EachWindowCarriesTheUsersTimeAndABoxShownAfterTheUserWentElsewhereAsksNoKeyboard):
// here a wrong one shows only in the runs where the window manager maps the question before
// it has handled the click.
TEST_F(HlvDesktopTest, AQuestionShownAfterAClickOnAnotherProgramLeavesItTheKeyboard) {
  OtherProgram other(desktop().displayName());
  ASSERT_TRUE(other.ready()) << "the other program could not connect to " << desktop().displayName();
  const std::optional<XDesktop::Shown> otherShown = waitForFramed(OtherProgram::kTitle);
  ASSERT_TRUE(otherShown) << "the window manager did not frame the other program's window; shown:" << shownTitles();
  std::optional<XDesktop::Shown> main = startOnTheExample();
  ASSERT_TRUE(main);
  const plat::Point into = at(*otherShown, {100, 60});
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(waitForWindow("Halvane"))
        << "the main window does not have the keyboard; shown:" << shownTitles() << "\n"
        << output();
    desktop().key(XK_p, {XK_Control_L});
    ASSERT_TRUE(waitForWindow("Imprimer")) << "Ctrl+P showed no file box; shown:" << shownTitles();
    const fs::path pdf = directory_ / ("resume" + std::to_string(round) + ".pdf");
    desktop().type(pdf.string());
    // The letters follow the click as soon as the window manager has let it go on to the
    // other program's window, having given it the keyboard: sent with it, they would
    // overtake it, the click being held back by the window manager meanwhile.
    ASSERT_TRUE(desktop().atOnce([&] {
      desktop().key(XK_Return);
      EXPECT_TRUE(desktop().click(into.x, into.y));
    })) << "the server held back the click on the other program";
    ASSERT_TRUE(desktop().atOnce([] { desktop().type("xz"); }));
    std::optional<XDesktop::Shown> question;
    ASSERT_TRUE(XDesktop::waitFor([&] { return (question = drawn("Orientation")).has_value(); }, kStepMs))
        << "no orientation question after the file box; shown:" << shownTitles();
    ASSERT_TRUE(desktop().windowManagerCaughtUp()) << "the window manager did not answer";
    ASSERT_TRUE(desktop().atOnce([] { desktop().type("kw"); }));
    const std::string wanted = [&] {
      std::string all;
      for (int i = 0; i < round; ++i) all += "xzkw";
      return all;
    }();
    EXPECT_TRUE(XDesktop::waitFor([&] { return other.typed().size() >= wanted.size(); }, kStepMs) &&
                other.typed() == wanted)
        << "the other program was typed \"" << other.typed() << "\" of \"" << wanted << "\"";
    EXPECT_EQ(desktop().focus(), other.window()) << "the keyboard left the other program; shown:" << shownTitles();

    // Back in the program, the question is answered and the page printed.
    clickIn(*question, {10, 10});
    ASSERT_TRUE(waitForWindow("Orientation")) << "the click on the question did not give it the keyboard";
    desktop().key(XK_Return);
    ASSERT_TRUE(waitUntilGone("Orientation"));
    ASSERT_TRUE(XDesktop::waitFor([&] { return fileText(pdf).find("%%EOF") != std::string::npos; }, kStepMs))
        << "no PDF file written at " << pdf;
    if (HasFailure()) break;
    main = desktop().findWindow("Halvane");
    ASSERT_TRUE(main) << "shown:" << shownTitles();
    const int middle = (main->client.left + main->client.right) / 2;
    ASSERT_TRUE(desktop().click(middle, main->client.top - 10)) << "the server held back the click on the title bar";
  }
  quitCleanly();
}

namespace {

// The requests of the X protocol by which a program shows, names, closes and activates its
// windows (their major opcodes), and the event a program sends to ask the window manager.
constexpr std::uint8_t kDestroyWindowRequest = 4;
constexpr std::uint8_t kMapWindowRequest = 8;
constexpr std::uint8_t kUnmapWindowRequest = 10;
constexpr std::uint8_t kChangePropertyRequest = 18;
constexpr std::uint8_t kSendEventRequest = 25;
constexpr std::uint8_t kSetInputFocusRequest = 42;
constexpr std::uint8_t kGetInputFocusRequest = 43;
constexpr unsigned char kClientMessageEvent = 33;

// A window's number as the server's tools write it.
std::string hex(unsigned long value) {
  std::ostringstream text;
  text << std::hex << value;
  return text.str();
}

// hlv's connection to the server made through a traffic counter that keeps the requests by
// which it shows, names, closes and activates its windows: what hlv asked is read where it
// passes, not guessed from where the keyboard went (a window manager may undo a focus the
// program took, or refuse an activation it asked).
class ProgramRequests {
 public:
  explicit ProgramRequests(const XDesktop& desktop) : counter_(desktop.displayName()), display_(desktop.display()) {
    counter_.keep({kDestroyWindowRequest, kMapWindowRequest, kUnmapWindowRequest, kChangePropertyRequest,
                   kSendEventRequest, kSetInputFocusRequest});
  }
  bool ready() const { return counter_.ready(); }
  const std::string& failure() const { return counter_.failure(); }
  // The variables that start hlv on the counter's display.
  std::vector<std::string> variables() const {
    return {"DISPLAY=" + counter_.displayName(), "HLV_DISPLAY=" + counter_.displayName()};
  }
  // A mark in what hlv sent: what it sends from now on comes after it.
  std::size_t mark() const { return counter_.requests().size(); }
  // The requests since the mark that give a window the keyboard (SetInputFocus) or ask the
  // window manager to make one active (_NET_ACTIVE_WINDOW; but the window given's), one a
  // line; empty when none.
  std::string focusAsked(std::size_t mark, unsigned long besides = 0) const {
    const Atom active = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    const std::vector<XTrafficCounter::Request> all = counter_.requests();
    std::ostringstream asked;
    for (std::size_t i = mark; i < all.size(); ++i) {
      const XTrafficCounter::Request& r = all[i];
      // A sent event follows the destination and the event mask: its type, then its window,
      // then (a client message's) the message's type and data.
      const bool activation = r.opcode == kSendEventRequest && r.body.size() >= 40 &&
                              (r.body[8] & 0x7F) == kClientMessageEvent && r.word(4) == active;
      if (r.opcode == kSetInputFocusRequest)
        asked << "\n  the keyboard to the window 0x" << std::hex << r.word(0) << std::dec << " at " << r.word(1);
      else if (activation && r.word(3) != besides)
        asked << "\n  _NET_ACTIVE_WINDOW for the window 0x" << std::hex << r.word(3) << std::dec << " at " << r.word(6);
    }
    return asked.str();
  }
  // The window hlv mapped since the mark whose title holds the text (0 for none), the title
  // read from what hlv named it: a window shown and closed at once may be gone from the
  // server before a look could find it.
  unsigned long mapped(std::size_t mark, const std::string& titlePart) const {
    const std::vector<XTrafficCounter::Request> all = counter_.requests();
    for (std::size_t i = mark; i < all.size(); ++i)
      if (all[i].opcode == kMapWindowRequest && titleOf(all, i, all[i].word(0)).find(titlePart) != std::string::npos)
        return all[i].word(0);
    return 0;
  }
  // The user's time (_NET_WM_USER_TIME) hlv told on the window last before it mapped it,
  // the first time since the mark: what the window manager read to judge whether to give it
  // the keyboard. None when hlv told none, or did not map it.
  std::optional<std::uint32_t> userTimeAtMap(std::size_t mark, unsigned long window) const {
    const Atom userTime = XInternAtom(display_, "_NET_WM_USER_TIME", False);
    const std::vector<XTrafficCounter::Request> all = counter_.requests();
    std::optional<std::uint32_t> told;
    for (std::size_t i = 0; i < all.size(); ++i) {
      const XTrafficCounter::Request& r = all[i];
      if (r.word(0) != window) continue;
      if (r.opcode == kMapWindowRequest && i >= mark) return told;
      // The window, the property, its type, its format and the count of its items, then
      // the time.
      if (r.opcode == kChangePropertyRequest && r.word(1) == userTime && r.word(4) == 1) told = r.word(5);
    }
    return std::nullopt;
  }
  // From now on the server's focus is read as each window hlv maps passes the counter, and
  // as each question of hlv's about the focus does.
  void readFocusAtMaps() { counter_.readFocusBefore({kMapWindowRequest, kGetInputFocusRequest}); }
  // The window that had the keyboard (0 for none, 1 for the one under the pointer) as hlv's
  // first map of the window since the mark passed, before the window manager heard of the
  // map; none when it was not read, or hlv did not map the window.
  std::optional<std::uint32_t> focusAtMap(std::size_t mark, unsigned long window) const {
    const std::vector<XTrafficCounter::Request> all = counter_.requests();
    for (std::size_t i = mark; i < all.size(); ++i)
      if (all[i].opcode == kMapWindowRequest && all[i].word(0) == window) return all[i].focusBefore;
    return std::nullopt;
  }
  // The window that had the keyboard as hlv last asked the server for it before that map
  // (read just before the server answered hlv): where hlv found it, or a window that had it
  // before, as the keyboard only went on from there. None when it was not read.
  std::optional<std::uint32_t> focusAskedBeforeMap(std::size_t mark, unsigned long window) const {
    const std::vector<XTrafficCounter::Request> all = counter_.requests();
    std::optional<std::uint32_t> asked;
    for (std::size_t i = mark; i < all.size(); ++i) {
      if (all[i].opcode == kGetInputFocusRequest) asked = all[i].focusBefore;
      if (all[i].opcode == kMapWindowRequest && all[i].word(0) == window) return asked;
    }
    return std::nullopt;
  }
  // Where hlv last found the keyboard (read as it asked the server) before it first asked the
  // window manager to make the window active since the mark; none when it did not ask, or the
  // keyboard was not read.
  std::optional<std::uint32_t> focusFoundBeforeActivation(std::size_t mark, unsigned long window) const {
    const Atom active = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    const std::vector<XTrafficCounter::Request> all = counter_.requests();
    std::optional<std::uint32_t> found;
    for (std::size_t i = mark; i < all.size(); ++i) {
      const XTrafficCounter::Request& r = all[i];
      if (r.opcode == kGetInputFocusRequest) found = r.focusBefore;
      if (r.opcode == kSendEventRequest && r.body.size() >= 40 && (r.body[8] & 0x7F) == kClientMessageEvent &&
          r.word(4) == active && r.word(3) == window)
        return found;
    }
    return std::nullopt;
  }
  // Whether hlv asked the window manager to make the window active since the mark.
  bool activationAsked(std::size_t mark, unsigned long window) const {
    return focusAsked(mark) != focusAsked(mark, window);
  }
  // The times of those requests, in the order asked.
  std::vector<std::uint32_t> activationTimes(std::size_t mark, unsigned long window) const {
    const Atom active = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    const std::vector<XTrafficCounter::Request> all = counter_.requests();
    std::vector<std::uint32_t> times;
    for (std::size_t i = mark; i < all.size(); ++i) {
      const XTrafficCounter::Request& r = all[i];
      if (r.opcode == kSendEventRequest && r.body.size() >= 40 && (r.body[8] & 0x7F) == kClientMessageEvent &&
          r.word(4) == active && r.word(3) == window)
        times.push_back(r.word(6));
    }
    return times;
  }
  // Whether hlv unmapped or destroyed the window since the mark.
  bool closed(std::size_t mark, unsigned long window) const {
    const std::vector<XTrafficCounter::Request> all = counter_.requests();
    for (std::size_t i = mark; i < all.size(); ++i)
      if ((all[i].opcode == kUnmapWindowRequest || all[i].opcode == kDestroyWindowRequest) && all[i].word(0) == window)
        return true;
    return false;
  }

 private:
  // The title (WM_NAME) hlv gave the window last before the request at the index.
  static std::string titleOf(const std::vector<XTrafficCounter::Request>& all, std::size_t before,
                             std::uint32_t window) {
    std::string title;
    for (std::size_t i = 0; i < before; ++i) {
      const XTrafficCounter::Request& r = all[i];
      if (r.opcode != kChangePropertyRequest || r.word(0) != window || r.word(1) != XA_WM_NAME) continue;
      // The window, the property, its type, its format and the count of its items come first.
      const std::size_t count = r.word(4);
      if (r.body.size() >= 20 + count) title.assign(r.body.begin() + 20, r.body.begin() + 20 + std::ptrdiff_t(count));
    }
    return title;
  }

  XTrafficCounter counter_;
  Display* display_;
};

}  // namespace

// The user closes the results window ("Fermer", or the window manager's close), clicks the
// main window, then brings the results window back and asks for its help as one gesture,
// Ctrl+H and F1 typed at once: F1 goes with the results window the program shows again,
// however late the program reads it, each of five times.
TEST_F(HlvDesktopTest, CtrlHAndF1TypedAtOnceAfterTheResultsWindowClosedAskForItsHelp) {
  std::optional<XDesktop::Shown> main = startOnTheExample();
  ASSERT_TRUE(main);
  desktop().key(XK_h, {XK_Control_L});
  const fs::path pages = directory_ / "pages.txt";
  for (int round = 1; round <= 5; ++round) {
    const bool byButton = round % 2 == 1;
    SCOPED_TRACE("round " + std::to_string(round) + ", the results window closed by " +
                 (byButton ? "\"Fermer\"" : "the window manager"));
    const std::optional<XDesktop::Shown> results = waitForWindow("sultats");
    ASSERT_TRUE(results) << "the results window is not shown with the keyboard; shown:" << shownTitles();
    if (byButton)
      clickIn(*results, kResultsClose);
    else
      desktop().askToClose(results->window);
    ASSERT_TRUE(waitUntilGone("sultats")) << "the results window stayed; shown:" << shownTitles();
    main = waitForWindow("Halvane");
    ASSERT_TRUE(main) << "the main window did not get the keyboard back; shown:" << shownTitles();
    clickIn(*main, kPanelBackground);
    ASSERT_TRUE(XDesktop::waitFor([&] { return onTop("Halvane"); }, kStepMs))
        << "the main window did not take the click; shown:" << shownTitles();
    EXPECT_TRUE(ctrlHAndF1AskForTheResultsHelp(pages));
    ASSERT_TRUE(XDesktop::waitFor([&] { return onTop("sultats"); }, kStepMs))
        << "Ctrl+H did not show the results window in front; shown:" << shownTitles();
  }
  desktop().askToClose("sultats");
  ASSERT_TRUE(waitUntilGone("sultats"));
  quitCleanly();
}

// The results window shown again by Ctrl+H after it was closed, and named active by the
// window manager: Alt+F is its "Fermer", which closes it; the main window's "Fichier" menu,
// behind it, never drops. However long the window manager took, the keyboard is with the
// window it made active, each of twenty times.
TEST_F(HlvDesktopTest, AltFInTheResultsWindowShownAgainIsItsFermer) {
  std::optional<XDesktop::Shown> main = startOnTheExample();
  ASSERT_TRUE(main);
  for (int round = 1; round <= 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    main = waitForWindow("Halvane");
    ASSERT_TRUE(main) << "the main window does not have the keyboard; shown:" << shownTitles();
    desktop().key(XK_h, {XK_Control_L});
    std::optional<XDesktop::Shown> results;
    ASSERT_TRUE(XDesktop::waitFor(
        [&] {
          results = drawn("sultats");
          return results && desktop().activeWindow() == results->window && desktop().focus() == results->window;
        },
        kStepMs))
        << "Ctrl+H showed no results window that the window manager made active; shown:" << shownTitles();
    desktop().key(XK_f, {XK_Alt_L});
    std::optional<XDesktop::Shown> menu;
    if (XDesktop::waitFor([&] { return (menu = droppedMenu()) || !desktop().findWindow("sultats"); }, kStepMs) && !menu)
      continue;
    if (menu)
      ADD_FAILURE() << "Alt+F in the active results window dropped a menu at " << menu->client.left << ","
                    << menu->client.top << " (the main window's client area begins at " << main->client.left << ","
                    << main->client.top << "): the keys went to the main window";
    else
      ADD_FAILURE() << "Alt+F in the active results window closed nothing within " << kStepMs / 1000
                    << " s; shown:" << shownTitles();
    shot("alt-f-results-" + std::to_string(round));
    // The next round starts from the main window with the keyboard, the results window closed.
    if (menu) {
      desktop().key(XK_Escape);
      ASSERT_TRUE(XDesktop::waitFor([&] { return !droppedMenu(); }, kStepMs)) << "Escape left the menu dropped";
    }
    desktop().askToClose("sultats");
    ASSERT_TRUE(waitUntilGone("sultats"));
  }
  quitCleanly();
}

namespace {

// A place for another program's window, from the left of a window of hlv (its client area
// given) to past its middle, where the boxes and the progress window of hlv show.
plat::Box overTheLeftOf(const plat::Box& client) {
  const plat::Point middle{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
  return {20, middle.y - 100, middle.x + 150, middle.y + 100};
}

}  // namespace

// The server's times of the presses on another program's window, seen from a connection of
// the test's own (the window's program takes none; a window manager that grabs a press to
// focus the window lets it go on to it).
class PressesOn {
 public:
  PressesOn(const std::string& display, unsigned long window) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) return;
    XSelectInput(display_, window, ButtonPressMask);
    XSync(display_, False);
  }
  ~PressesOn() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  PressesOn(const PressesOn&) = delete;
  PressesOn& operator=(const PressesOn&) = delete;
  bool ready() const { return display_ != nullptr; }
  // The time of the last press since the last look; none when none came.
  std::optional<Time> lastPress() {
    XSync(display_, False);
    std::optional<Time> last;
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == ButtonPress) last = event.xbutton.time;
    }
    return last;
  }

 private:
  Display* display_;
};

// The user starts a calculation with Ctrl+G and at once clicks another program's window and
// types into it: the calculation, its progress window shown and closed, leaves the other
// program the keyboard and the letters typed during the calculation and after it, and no
// window of hlv over it, in each round; hlv asks the keyboard for none of its windows
// meanwhile, and maps the progress window with the time 0 once the keyboard is in the other
// program. Only a round where hlv asked for the progress window in a time older than the
// click, which the window manager judges by its own clock, may lose letters.
void HlvDesktopTest::calculationStartedAsTheUserClicksAnotherProgram(int rounds, int forgivenAtMost) {
  ProgramRequests requests(desktop());
  ASSERT_TRUE(requests.ready()) << requests.failure();
  requests.readFocusAtMaps();
  std::optional<XDesktop::Shown> main = startOnTheExample(requests.variables());
  ASSERT_TRUE(main);
  // The other program's window over the left part of the main window, where a window of hlv
  // brought forward would come over it; the user clicks it left of the main window.
  ASSERT_GT(main->client.left, 100) << "the main window leaves no room on its left";
  OtherProgram other(desktop().displayName(), overTheLeftOf(main->client));
  ASSERT_TRUE(other.ready()) << "the other program could not connect to " << desktop().displayName();
  const std::optional<XDesktop::Shown> otherShown = waitForFramed(OtherProgram::kTitle);
  ASSERT_TRUE(otherShown) << "the window manager did not frame the other program's window; shown:" << shownTitles();
  const plat::Point into = at(*otherShown, {40, 100});
  ASSERT_LT(into.x, main->client.left - 20)
      << "the place clicked in the other program's window is under the main window";
  const std::optional<plat::Point> onMain = uncovered(*main, *otherShown);
  ASSERT_TRUE(onMain) << "the other program's window covers the main window";
  PressesOn clicks(desktop().displayName(), other.window());
  ASSERT_TRUE(clicks.ready()) << "the test could not connect to " << desktop().displayName();
  int forgiven = 0;
  for (int round = 1; round <= rounds; ++round) {
    // The last two rounds, the window manager is held from before Ctrl+G until hlv has mapped
    // the progress window, as a busy machine holds it: hlv, which finds the keyboard still its
    // own, maps the window before the window manager has handled the click, which it handles
    // first once let go; the window it then maps must not take the keyboard.
    const bool held = round > rounds - 2;
    SCOPED_TRACE("round " + std::to_string(round) + (held ? ", the window manager held" : ""));
    (void)clicks.lastPress();
    // The user is in the program.
    ASSERT_TRUE(desktop().click(onMain->x, onMain->y)) << "the server held back the click on the main window";
    main = waitForWindow("Halvane");
    ASSERT_TRUE(main) << "the main window does not have the keyboard; shown:" << shownTitles();
    const std::size_t typedBefore = other.typed().size();
    const std::size_t mark = requests.mark();
    if (held) {
      ASSERT_TRUE(desktop().holdWindowManager()) << "the window manager was not seen stopped";
      desktop().sendAtOnce([&] {
        desktop().key(XK_g, {XK_Control_L});
        EXPECT_TRUE(desktop().click(into.x, into.y));
      });
      const bool mapped =
          XDesktop::waitFor([&] { return requests.mapped(mark, "Calcul en cours") != 0; }, kCalculationMs);
      desktop().releaseWindowManager();
      ASSERT_TRUE(mapped) << "Ctrl+G showed no progress window while the window manager was held; shown:"
                          << shownTitles() << "\n"
                          << output();
      ASSERT_TRUE(desktop().pointerSettled()) << "the window manager did not let the click go on";
      ASSERT_TRUE(desktop().windowManagerCaughtUp()) << "the window manager did not answer";
      EXPECT_EQ(desktop().focus(), other.window())
          << "the window manager gave the keyboard away from the other program as it mapped the progress window; "
          << "shown:" << shownTitles();
    } else {
      ASSERT_TRUE(desktop().atOnce([&] {
        desktop().key(XK_g, {XK_Control_L});
        EXPECT_TRUE(desktop().click(into.x, into.y));
      })) << "the server held back the click on the other program";
    }
    ASSERT_TRUE(desktop().atOnce([] { desktop().type("xz"); }));
    unsigned long progress = 0;
    ASSERT_TRUE(XDesktop::waitFor(
        [&] {
          progress = requests.mapped(mark, "Calcul en cours");
          return progress != 0 && requests.closed(mark, progress);
        },
        kCalculationMs))
        << "Ctrl+G showed no progress window, or it stayed; shown:" << shownTitles() << "\n"
        << output();
    ASSERT_TRUE(desktop().windowManagerCaughtUp()) << "the window manager did not answer";
    ASSERT_TRUE(desktop().atOnce([] { desktop().type("kw"); }));
    // hlv asks for the progress window once the window manager framed it, in Ctrl+G's time,
    // only when it finds the keyboard its own: the window manager judges that request
    // against the last input it saw itself, the click among them; and it asks nothing else.
    EXPECT_EQ(requests.focusAsked(mark, progress), "")
        << "hlv asked for the keyboard after the user went to another program";
    const bool askedForProgress = requests.activationAsked(mark, progress);
    const std::optional<std::uint32_t> foundBeforeAsking = requests.focusFoundBeforeActivation(mark, progress);
    EXPECT_FALSE(askedForProgress && foundBeforeAsking == other.window())
        << "hlv asked for the progress window having found the keyboard in the other program";
    const std::optional<std::uint32_t> told = requests.userTimeAtMap(mark, progress);
    const std::optional<std::uint32_t> focusAtMap = requests.focusAtMap(mark, progress);
    const std::optional<std::uint32_t> asked = requests.focusAskedBeforeMap(mark, progress);
    const bool foundStillHlvs = asked && *asked != other.window();
    // The one race left to the window manager's own clock: hlv, which found the keyboard
    // still its own (the click had not reached the window manager as it looked), mapped the
    // progress window not to be focused (0) and asked for it in Ctrl+G's time, older by the
    // server's clock than the click; the window manager, which judges that request against
    // the last input it saw itself, may handle it before the click and give it the keyboard
    // for the moment it stays, and "xz" typed meanwhile reach it. A window mapped with a time
    // of its own, or asked for in a time not older than the click, is hlv's doing, not the
    // window manager's: no round of it is forgiven.
    const std::optional<Time> click = clicks.lastPress();
    const std::vector<std::uint32_t> askedIn = requests.activationTimes(mark, progress);
    const bool olderThanTheClick =
        click && !askedIn.empty() && std::all_of(askedIn.begin(), askedIn.end(), [&](std::uint32_t time) {
          return std::int32_t(time - std::uint32_t(*click)) < 0;
        });
    const bool managersRace = told && *told == 0 && askedForProgress && olderThanTheClick;
    const auto typedThisRound = [&] { return other.typed().substr(typedBefore); };
    const auto endsWithKw = [&] {
      const std::string typed = typedThisRound();
      return typed.size() >= 2 && typed.compare(typed.size() - 2, 2, "kw") == 0;
    };
    const auto xzLostSome = [&] {
      const std::string typed = typedThisRound();
      return typed == "kw" || typed == "xkw" || typed == "zkw";
    };
    const bool ended = XDesktop::waitFor(endsWithKw, kStepMs);
    if (ended && typedThisRound() != "xzkw" && managersRace && xzLostSome()) {
      ++forgiven;
      std::cerr << "round " << round << ": the other program was typed \"" << typedThisRound()
                << "\", hlv's request older than the click reaching the window manager after hlv last looked for "
                << "the keyboard\n";
    }
    std::string requestTimes;
    for (const std::uint32_t time : askedIn) requestTimes += " " + std::to_string(time);
    EXPECT_TRUE(ended && (typedThisRound() == "xzkw" || (managersRace && xzLostSome())))
        << "the other program was typed \"" << typedThisRound() << "\" of \"xzkw\"; the click came at "
        << (click ? std::to_string(*click) : std::string("a time not seen")) << ", hlv asked for the progress window"
        << (askedIn.empty() ? std::string(" never") : " at" + requestTimes) << "; the progress window was told "
        << (told ? std::to_string(*told) : std::string("no time")) << " and mapped with the keyboard in "
        << (focusAtMap ? "the window 0x" + hex(*focusAtMap) : std::string("a window not read"))
        << " (the other program's: 0x" << hex(other.window()) << "), hlv having found it before the map "
        << (asked ? "in the window 0x" + hex(*asked) : std::string("nowhere"));
    EXPECT_EQ(desktop().focus(), other.window()) << "the keyboard left the other program; shown:" << shownTitles();
    // The user's time the progress window carried as it was mapped, against where the
    // keyboard was then, as the window manager reads them: once the keyboard was the other
    // program's, the window must carry 0, unless hlv's last look for the keyboard before the
    // map (read as hlv asked; it only goes to the other program in a round) found it still
    // hlv's, the click reaching the window manager between that look and the map. A window
    // manager may give a window mapped with Ctrl+G's time the keyboard, whatever the click.
    ASSERT_TRUE(told) << "hlv mapped the progress window without telling it the user's time";
    EXPECT_FALSE(*told != 0 && focusAtMap == other.window() && !foundStillHlvs)
        << "hlv mapped the progress window with the keyboard in the other program, and told the window the time "
        << *told << ", having found the keyboard "
        << (asked ? "in the window 0x" + hex(*asked) : std::string("nowhere: it did not look for it"));

    const std::string over = shownOver(other.window());
    if (!over.empty()) shot("calculation-over-another-program-" + std::to_string(round));
    EXPECT_EQ(over, "") << "windows of hlv came over the other program";
  }
  std::cerr << forgiven << " of " << rounds << " rounds lost letters to the window manager's race\n";
  EXPECT_LE(forgiven, forgivenAtMost) << forgiven << " of " << rounds
                                      << " rounds lost letters to the window manager's race: more than it takes";
  ASSERT_TRUE(desktop().click(onMain->x, onMain->y)) << "the server held back the click on the main window";
  quitLeavingTheLinkUnsaved();
}

TEST_F(HlvDesktopTest, ACalculationStartedAsTheUserClicksAnotherProgramLeavesItTheKeyboard) {
  calculationStartedAsTheUserClicksAnotherProgram(5, 1);
}

namespace {

// Sessions on a desktop of their own under xfwm4 with its compositor on, as Xfce runs it:
// it raises the window a box belongs to with the box it maps, and gives the keyboard back to
// that window as the box goes. Skipped where xfwm4 is not installed.
class HlvUnderXfwmTest : public HlvDesktopTest {
 protected:
  void SetUp() override {
    if (!XDesktop::installed(XDesktop::Manager::kXfwm4))
      GTEST_SKIP() << "xfwm4 is not installed (Debian package " << XDesktop::packageOf(XDesktop::Manager::kXfwm4)
                   << ")";
    HlvDesktopTest::SetUp();
  }
  XDesktop& chosenDesktop() override { return XDesktop::sharedUnder(XDesktop::Manager::kXfwm4); }
};

}  // namespace

// Under xfwm4, which raises the window a box belongs to with the box, and gives it the keyboard
// back as the box goes. Ten rounds, one of them forgiven: the race is rare (on two cores each
// held by a busy loop, no round of fifty lost a letter).
TEST_F(HlvUnderXfwmTest, ACalculationStartedAsTheUserClicksAnotherProgramLeavesItTheKeyboard) {
  calculationStartedAsTheUserClicksAnotherProgram(10, 1);
}

// A calculation that takes its time (the kernel of the settings answers nothing for two
// minutes), the progress window shown: the user clicks the main window it disables, directly
// or after a click on another program's window. The window manager raises and focuses the
// window clicked by its own rules, maybe after hlv asked for the progress window: the
// progress window comes in front of the main window all the same, active with the keyboard,
// and is so still once the window manager has handled everything; its "Annuler" then
// cancels the calculation.
void HlvDesktopTest::clickOnTheMainWindowDuringACalculation(int rounds) {
  const fs::path kernel = directory_ / "noyau-lent.sh";
  std::ofstream(kernel) << "#!/bin/sh\nexec sleep 120\n";
  fs::permissions(kernel, fs::perms::owner_all);
  std::string settings = fileText(directory_ / "brak.ini");
  const std::string builtKernel = std::string(hlvdesktop::kBuildDirectory) + "/kernel/ombrel";
  ASSERT_NE(settings.find(builtKernel), std::string::npos) << "the settings name no kernel: " << settings;
  settings.replace(settings.find(builtKernel), builtKernel.size(), kernel.string());
  std::ofstream(directory_ / "brak.ini", std::ios::binary) << settings;
  std::optional<XDesktop::Shown> main = startOnTheExample();
  ASSERT_TRUE(main);
  OtherProgram other(desktop().displayName(), overTheLeftOf(main->client));
  ASSERT_TRUE(other.ready()) << "the other program could not connect to " << desktop().displayName();
  const std::optional<XDesktop::Shown> otherShown = waitForFramed(OtherProgram::kTitle);
  ASSERT_TRUE(otherShown) << "the window manager did not frame the other program's window; shown:" << shownTitles();
  const plat::Point into = at(*otherShown, {40, 100});
  const std::optional<plat::Point> onMain = uncovered(*main, *otherShown);
  ASSERT_TRUE(onMain) << "the other program's window covers the main window";
  const char* const progressTitle = "Calcul en cours";
  const auto inFrontAndActive = [&] {
    const std::optional<XDesktop::Shown> progress = drawn(progressTitle);
    return progress && onTop(progressTitle) && desktop().activeWindow() == progress->window;
  };
  for (const bool viaOther : {false, true}) {
    for (int round = 1; round <= rounds; ++round) {
      SCOPED_TRACE(std::string(viaOther ? "after a click on the other program" : "directly") + ", round " +
                   std::to_string(round));
      // The user is in the program.
      ASSERT_TRUE(desktop().click(onMain->x, onMain->y)) << "the server held back the click on the main window";
      main = waitForWindow("Halvane");
      ASSERT_TRUE(main) << "the main window does not have the keyboard; shown:" << shownTitles();
      desktop().key(XK_g, {XK_Control_L});
      ASSERT_TRUE(XDesktop::waitFor(inFrontAndActive, kStepMs))
          << "Ctrl+G showed no progress window in front; shown:" << shownTitles() << "\n"
          << output();
      const std::optional<XDesktop::Shown> progress = drawn(progressTitle);
      ASSERT_TRUE(progress);
      ASSERT_TRUE(plat::intersection(progress->outer, {onMain->x, onMain->y, onMain->x + 1, onMain->y + 1}).isEmpty())
          << "the progress window covers the place clicked on the main window";
      if (viaOther) {
        ASSERT_TRUE(desktop().click(into.x, into.y)) << "the server held back the click on the other program";
        ASSERT_TRUE(XDesktop::waitFor([&] { return desktop().focus() == other.window(); }, kStepMs))
            << "the click did not give the other program the keyboard; shown:" << shownTitles();
      }
      ASSERT_TRUE(desktop().click(onMain->x, onMain->y)) << "the server held back the click on the main window";
      const bool came = XDesktop::waitFor(inFrontAndActive, kStepMs);
      ASSERT_TRUE(desktop().windowManagerCaughtUp()) << "the window manager did not answer";
      const bool stayed = came && XDesktop::waitFor(inFrontAndActive, kStepMs);
      if (!stayed) shot("progress-behind-" + std::string(viaOther ? "via-other-" : "direct-") + std::to_string(round));
      ASSERT_TRUE(stayed) << "the progress window "
                          << (came ? "came in front, then did not stay there" : "did not come in front")
                          << " and active after the click on the main window; on top: \""
                          << (desktop().windows().empty() ? std::string() : desktop().windows().front().title)
                          << "\", the keyboard in 0x" << hex(desktop().focus()) << ", the active window 0x"
                          << hex(desktop().activeWindow()) << " (the progress window's: 0x" << hex(progress->window)
                          << "); shown:" << shownTitles();
      // Its "Annuler", centred at the foot of the window, cancels the calculation.
      const std::optional<XDesktop::Shown> shown = desktop().findWindow(progressTitle);
      ASSERT_TRUE(shown) << "the progress window went; shown:" << shownTitles();
      ASSERT_TRUE(desktop().click((shown->client.left + shown->client.right) / 2, shown->client.bottom - 30))
          << "the server held back the click on \"Annuler\"";
      ASSERT_TRUE(waitUntilGone(progressTitle)) << "\"Annuler\" did not cancel the calculation";
    }
  }
  quitCleanly();
}

TEST_F(HlvDesktopTest, AClickOnTheMainWindowDuringACalculationBringsTheProgressWindowInFront) {
  clickOnTheMainWindowDuringACalculation(3);
}

TEST_F(HlvUnderXfwmTest, AClickOnTheMainWindowDuringACalculationBringsTheProgressWindowInFront) {
  clickOnTheMainWindowDuringACalculation(3);
}

namespace {

// The key presses the server gives the windows watched, seen from a connection of the test's
// own (any client may select another's key events): whether a key reached a window of the
// program, wherever the program sent it then.
class KeysReaching {
 public:
  explicit KeysReaching(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
  ~KeysReaching() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  KeysReaching(const KeysReaching&) = delete;
  KeysReaching& operator=(const KeysReaching&) = delete;

  bool ready() const { return display_ != nullptr; }
  void watch(unsigned long window) {
    XSelectInput(display_, window, KeyPressMask);
    XSync(display_, False);
  }
  // Whether a press of the key reached a window watched since the last look. The server
  // handles the input it was sent before it answers the next request, this look's.
  bool reached(unsigned long keysym) {
    XSync(display_, False);
    const KeyCode code = XKeysymToKeycode(display_, KeySym(keysym));
    bool seen = false;
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      seen = seen || (event.type == KeyPress && event.xkey.keycode == code);
    }
    return seen;
  }

 private:
  Display* display_;
};

}  // namespace

// The user of the session above, hlv left at its own pace and idle when each round begins:
// the road of a program that takes the gesture at once, closes the box and leaves the window
// manager to give the keyboard back. Ctrl+O that reaches hlv, in the box still up or in the
// main window, opens the box again. One typed after hlv took the box off the screen and
// before the window manager gave the keyboard back reaches no window of hlv: that round is
// lost to the window manager's gap, and counted apart, only when hlv asked nothing meanwhile
// (neither the server's focus nor an activation: its requests read through the counter); the
// user types Ctrl+O again. Any other round without the box again fails, and so do more lost
// rounds than the gap takes: a moment of a millisecond or so, which took at most 2 of the 24
// rounds of a run in the runs measured on loaded and quieter cores (.ci/README.md).
TEST_F(HlvDesktopTest, CtrlOTypedAsSoonAsTheOpenBoxOfAnIdleProgramClosesOpensItAgain) {
  constexpr int kRoundsTheGapTakesAtMost = 6;
  ProgramRequests requests(desktop());
  ASSERT_TRUE(requests.ready()) << requests.failure();
  KeysReaching keys(desktop().displayName());
  ASSERT_TRUE(keys.ready()) << "the test could not connect to " << desktop().displayName();
  const fs::path liaisons = directory_ / "liaisons";
  const std::string names[] = {"a.lsn", "b.lsn"};
  for (const std::string& name : names) fs::copy_file(HLV_SAMPLE_LINK, liaisons / name);
  const std::optional<XDesktop::Shown> main = startHlv(requests.variables());
  ASSERT_TRUE(main);
  keys.watch(main->window);
  const char* const openBox = "Ouvrir un fichier de liaison";
  desktop().key(XK_o, {XK_Control_L});
  int lost = 0;
  for (const Closing closing : kClosings) {
    for (int round = 0; round < 8; ++round) {
      const std::string how = std::string(nameOf(closing)) + ", round " + std::to_string(round + 1);
      std::optional<XDesktop::Shown> chooser = waitForWindow(openBox);
      ASSERT_TRUE(chooser) << how << ": Ctrl+O showed no Open box; shown:" << shownTitles();
      keys.watch(chooser->window);
      ASSERT_TRUE(wentQuiet(program_)) << how << ": hlv never stopped spending processor time";
      (void)keys.reached(XK_o);
      const int row = round % 2;
      const std::size_t mark = requests.mark();
      ASSERT_TRUE(closeOpenBox(*chooser, closing, row)) << how << ": the server held back a click";
      desktop().key(XK_o, {XK_Control_L});
      const bool reached = keys.reached(XK_o);
      const std::string opened = "Halvane - " + names[row];
      ASSERT_TRUE(XDesktop::waitFor([&] { return desktop().findWindow(opened).has_value(); }, kStepMs))
          << how << ": " << names[row] << " was not opened; shown:" << shownTitles();
      if (reached || XDesktop::waitFor([&] { return waitForWindow(openBox, 0).has_value(); }, kNothingMoreMs)) {
        ASSERT_TRUE(waitForWindow(openBox))
            << how << ": Ctrl+O reached hlv, and the Open box did not show again; shown:" << shownTitles();
        continue;
      }
      ASSERT_EQ(requests.focusAsked(mark), "")
          << how << ": Ctrl+O reached no window of hlv, which asked for the keyboard as the box closed";
      ASSERT_TRUE(waitForWindow(opened))
          << how << ": the window manager did not give the keyboard back to the main window; shown:" << shownTitles();
      ++lost;
      std::cerr << how << ": Ctrl+O typed as the window manager gave the keyboard back reached no window of hlv, "
                << "which asked nothing; typed again\n";
      desktop().key(XK_o, {XK_Control_L});
    }
  }
  std::cerr << lost << " of 24 rounds lost to the window manager's gap\n";
  EXPECT_LE(lost, kRoundsTheGapTakesAtMost)
      << lost << " of 24 rounds had Ctrl+O reach no window of hlv: more than the window manager's gap takes";
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone(openBox));
  quitCleanly();
}

namespace {

// Sessions on a desktop of their own under metacity, which weighs the time of a window's last
// user input against the user's last click or key elsewhere before it gives the window the
// keyboard (openbox, with its own rules, gives it more often).
class HlvUnderMetacityTest : public HlvDesktopTest {
 protected:
  XDesktop& chosenDesktop() override { return XDesktop::sharedUnder(XDesktop::Manager::kMetacity); }
};

}  // namespace

// The window manager held back (stopped) as a busy machine may hold it, between the key the
// program answers and the user's click on another program's window, and let go once the
// program has answered: shown the window it answers with, or closed its box. The program,
// which cannot know of a click the window manager still holds, asked the keyboard for none
// of its windows, neither of the server nor of the window manager; and the window manager,
// weighing the times of the key and of the click, leaves the other program the keyboard and
// every letter, with no window of the program over it. One row for each moment: a box shown
// after the key, a box closing (the keyboard its owner's again), the progress window of a
// calculation.
TEST_F(HlvUnderMetacityTest, TheWindowManagerHeldBackAsTheUserClicksAnotherProgramKeepsItTheKeyboard) {
  ProgramRequests requests(desktop());
  ASSERT_TRUE(requests.ready()) << requests.failure();
  std::optional<XDesktop::Shown> main = startOnTheExample(requests.variables());
  ASSERT_TRUE(main);
  // The other program's window from the left of the main window, where the user clicks it,
  // to the middle of the main window, where the program's boxes and its progress window show.
  ASSERT_GT(main->client.left, 100) << "the main window leaves no room on its left";
  OtherProgram other(desktop().displayName(), overTheLeftOf(main->client));
  ASSERT_TRUE(other.ready()) << "the other program could not connect to " << desktop().displayName();
  const std::optional<XDesktop::Shown> otherShown = waitForFramed(OtherProgram::kTitle);
  ASSERT_TRUE(otherShown) << "the window manager did not frame the other program's window; shown:" << shownTitles();
  const plat::Point into = at(*otherShown, {40, 100});
  ASSERT_LT(into.x, main->client.left - 20)
      << "the place clicked in the other program's window is under the main window";

  // What the program does with the key: shows a window, closes one, or shows one that closes
  // by itself (the progress window, at the calculation's end).
  enum Answer { kShows, kCloses, kShowsAndCloses };
  struct Moment {
    const char* name;
    const char* shotName;
    const char* keyboardIn;  // the window of the program given the keyboard first
    unsigned long key;
    std::vector<unsigned long> modifiers;
    Answer answer;
    const char* answered;  // the window shown or closed
    // Whether the window manager is let go only once the window shown closed, not as it shows.
    bool heldToTheEnd;
    // Whether the window manager alone decides where the keyboard goes and what is on top: a
    // window shown while the window manager has not handled the click yet (nor, so, the focus
    // it gave for it) is focused by metacity when it frames the window before it reads that
    // focus, however the window asks: the one race left to the window manager.
    bool managersRace;
    int answerMs;
  };
  const char* const openBox = "Ouvrir un fichier de liaison";
  const char* const progress = "Calcul en cours";
  const Moment moments[] = {
      {"a box shown after the key (Ctrl+O)",
       "box-shown",
       "Halvane",
       XK_o,
       {XK_Control_L},
       kShows,
       openBox,
       false,
       true,
       kStepMs},
      {"a box closing, its owner given back the keyboard (Escape)",
       "box-closing",
       openBox,
       XK_Escape,
       {},
       kCloses,
       openBox,
       false,
       false,
       kStepMs},
      {"the progress window of a calculation (Ctrl+G), the window manager let go as it shows",
       "progress-shown",
       "Halvane",
       XK_g,
       {XK_Control_L},
       kShowsAndCloses,
       progress,
       false,
       true,
       kCalculationMs},
      {"the progress window of a calculation (Ctrl+G), the window manager let go once it closed",
       "progress-closed",
       "Halvane",
       XK_g,
       {XK_Control_L},
       kShowsAndCloses,
       progress,
       true,
       false,
       kCalculationMs},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    // The user is in the program, as the window manager says, and the program is done with it.
    const std::optional<XDesktop::Shown> start = desktop().findWindow(moment.keyboardIn);
    ASSERT_TRUE(start) << "no window \"" << moment.keyboardIn << "\"; shown:" << shownTitles();
    bringBack(start->window);
    ASSERT_TRUE(waitForWindow(moment.keyboardIn))
        << "\"" << moment.keyboardIn << "\" did not get the keyboard; shown:" << shownTitles();
    ASSERT_TRUE(wentQuiet(program_)) << "hlv never stopped spending processor time";
    const std::size_t typedBefore = other.typed().size();
    const std::size_t mark = requests.mark();
    // The window the program shows, or closes: found in what it sent.
    unsigned long window = moment.answer == kCloses ? start->window : 0;
    const auto shown = [&] { return window != 0 || (window = requests.mapped(mark, moment.answered)) != 0; };
    const auto closed = [&] { return shown() && requests.closed(mark, window); };

    // Held from before the key, so that the click reaches the window manager before anything
    // the program does in answer to the key: the key itself is the server's to give.
    ASSERT_TRUE(desktop().holdWindowManager()) << "the window manager was not seen stopped";
    desktop().sendAtOnce([&] {
      desktop().key(moment.key, moment.modifiers);
      EXPECT_TRUE(desktop().click(into.x, into.y));
    });
    const bool answered = XDesktop::waitFor(
        moment.answer == kShows || (moment.answer == kShowsAndCloses && !moment.heldToTheEnd) ? std::function(shown)
                                                                                              : std::function(closed),
        moment.answerMs);
    desktop().releaseWindowManager();
    ASSERT_TRUE(answered) << "the program did not answer the key while the window manager was held; shown:"
                          << shownTitles() << "\n"
                          << output();
    if (moment.answer == kShowsAndCloses) {
      ASSERT_TRUE(XDesktop::waitFor(closed, moment.answerMs)) << "\"" << moment.answered << "\" stayed";
    }
    ASSERT_TRUE(desktop().pointerSettled()) << "the window manager did not let the click go on";
    ASSERT_TRUE(desktop().windowManagerCaughtUp()) << "the window manager did not answer";
    ASSERT_TRUE(wentQuiet(program_)) << "hlv never stopped spending processor time";

    EXPECT_EQ(requests.focusAsked(mark), "") << "hlv asked the keyboard for itself after the key";
    shot(std::string("held-back-") + moment.shotName);
    if (moment.managersRace) continue;
    ASSERT_TRUE(desktop().atOnce([] { desktop().type("xzkw"); }));
    EXPECT_EQ(shownOver(other.window()), "") << "windows of hlv over the other program's";
    const auto typedThisRound = [&] { return other.typed().substr(typedBefore); };
    EXPECT_TRUE(XDesktop::waitFor([&] { return typedThisRound().size() >= 4; }, kStepMs) && typedThisRound() == "xzkw")
        << "the other program was typed \"" << typedThisRound() << "\" of \"xzkw\"";
    EXPECT_EQ(desktop().focus(), other.window()) << "the keyboard left the other program; shown:" << shownTitles();
  }
  main = desktop().findWindow("Halvane");
  ASSERT_TRUE(main);
  bringBack(main->window);
  quitLeavingTheLinkUnsaved();
}

// The Open box refuses a file that does not exist with an error box ("Fichier
// introuvable"); the user answers it with Return and types at once: the letters reach the
// Open box's name field, where the keyboard goes back as the error box closes, however soon
// after Return they come (and, when the keys come later, half a second later too).
void HlvDesktopTest::lettersTypedAsTheErrorBoxGoesReachTheNameField(int rounds, int laterRounds) {
  ASSERT_TRUE(startHlv());
  const char* const openBox = "Ouvrir un fichier de liaison";
  desktop().key(XK_o, {XK_Control_L});
  for (int round = 1; round <= rounds + laterRounds; ++round) {
    const bool later = round > rounds;
    SCOPED_TRACE("round " + std::to_string(round) + (later ? ", the letters half a second after Return" : ""));
    ASSERT_TRUE(waitForWindow(openBox)) << "the Open box does not have the keyboard; shown:" << shownTitles() << "\n"
                                        << output();
    // The name field has the keyboard: its text replaced by a file that does not exist.
    desktop().key(XK_End);
    desktop().key(XK_Home, {XK_Shift_L});
    desktop().type("absent" + std::to_string(round) + ".lsn");
    desktop().key(XK_Return);
    ASSERT_TRUE(waitForWindow("Erreur")) << "no error box for a file that does not exist; shown:" << shownTitles();
    if (later) {
      desktop().key(XK_Return);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      desktop().type("abc");
    } else {
      EXPECT_TRUE(desktop().atOnce([] {
        desktop().key(XK_Return);
        desktop().type("abc");
      })) << "the server held back the keys";
    }
    // The field is read once the window manager gave the Open box the keyboard back: keys
    // typed before then, in the instant the box is gone, are the window manager's.
    ASSERT_TRUE(waitForWindow(openBox)) << "the Open box did not get the keyboard back; shown:" << shownTitles();
    const std::optional<std::string> held = copiedAfter([] {});
    if (held != std::optional<std::string>("abc")) shot("error-box-letters-" + std::to_string(round));
    EXPECT_EQ(held, std::optional<std::string>("abc"))
        << "the Open box's name field after Return on the error box and \"abc\"; shown:" << shownTitles();
    ASSERT_TRUE(waitUntilGone("Erreur")) << "the error box stayed";
  }
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone(openBox)) << "Escape left the Open box up";
  quitCleanly();
}

std::string HlvDesktopTest::lettersLost(const std::string& typed, const std::optional<std::string>& held) {
  if (!held) return "the field gave no text to copy";
  // The first letter that comes replaces the selected name: a text with anything else holds
  // none of them.
  if (held->find_first_not_of(typed) != std::string::npos) return "every letter lost (the name stayed)";
  std::string lost;
  std::size_t from = 0;
  for (const char letter : typed) {
    const std::size_t found = held->find(letter, from);
    if (found != std::string::npos && found == from) {
      ++from;
      continue;
    }
    lost += std::string(lost.empty() ? "" : ", ") + "'" + letter + "' " +
            (held->find(letter) == std::string::npos ? "lost" : "out of its place");
  }
  return lost;
}

// The user answers the Open box's error box by Return, the pointer resting on its title bar,
// and types the next name's letters 0 to 20 ms later, a letter every so many milliseconds: each
// letter reaches the Open box's name field, in order, also in the moment the window manager
// has yet to give the Open box the keyboard back (in the last rounds it is held through the
// letters, as on a busy machine): the error box hands the keyboard to the Open box as it goes,
// and no key falls on its frame under the pointer.
TEST_F(HlvDesktopTest, EachLetterTypedRightAfterAnErrorBoxsReturnReachesTheNameField) {
  ASSERT_TRUE(startHlv());
  const char* const openBox = "Ouvrir un fichier de liaison";
  const std::string letters = "abc";
  struct Round {
    int gapMs;
    bool windowManagerHeld;
  };
  const Round rounds[] = {{0, false}, {5, false}, {10, false}, {15, false}, {20, false}, {0, true}, {10, true}};
  desktop().key(XK_o, {XK_Control_L});
  int number = 0;
  for (const Round& round : rounds) {
    ++number;
    SCOPED_TRACE("round " + std::to_string(number) + ", a key every " + std::to_string(round.gapMs) + " ms" +
                 (round.windowManagerHeld ? ", the window manager held" : ""));
    const std::optional<XDesktop::Shown> box = waitForWindow(openBox);
    ASSERT_TRUE(box) << "the Open box does not have the keyboard; shown:" << shownTitles() << "\n" << output();
    desktop().key(XK_End);
    desktop().key(XK_Home, {XK_Shift_L});
    desktop().type("absent" + std::to_string(number) + ".lsn");
    desktop().key(XK_Return);
    const std::optional<XDesktop::Shown> error = waitForWindow("Erreur");
    ASSERT_TRUE(error) << "no error box for a file that does not exist; shown:" << shownTitles();
    ASSERT_TRUE(desktop().movePointer((error->outer.left + error->outer.right) / 2, error->outer.top + 4));
    if (round.windowManagerHeld) {
      ASSERT_TRUE(desktop().holdWindowManager()) << "the window manager was not stopped";
    }
    if (round.gapMs == 0) {
      EXPECT_TRUE(desktop().atOnce([&] {
        desktop().key(XK_Return);
        desktop().type(letters);
      })) << "the server held back the keys";
    } else {
      desktop().key(XK_Return);
      for (const char letter : letters) {
        std::this_thread::sleep_for(std::chrono::milliseconds(round.gapMs));
        desktop().type(std::string(1, letter));
      }
    }
    // Where the server sent the letters: the window with its keyboard right after them.
    const unsigned long focus = desktop().focus();
    const std::string focusName = focus == box->window     ? "the Open box"
                                  : focus == error->window ? "the error box"
                                  : focus == 0             ? "none, or X's default (the window under the pointer)"
                                                           : "another window, " + std::to_string(focus);
    if (round.windowManagerHeld) {
      // hlv reads the keys while the window manager still has them all to read.
      EXPECT_TRUE(waitUntilGone("Erreur")) << "the error box stayed";
      desktop().releaseWindowManager();
    }
    ASSERT_TRUE(waitForWindow(openBox)) << "the Open box did not get the keyboard back; shown:" << shownTitles();
    const std::optional<std::string> held = copiedAfter([] {});
    const std::string lost = lettersLost(letters, held);
    if (!lost.empty()) shot("error-box-letter-by-letter-" + std::to_string(number));
    EXPECT_EQ(lost, "") << "the Open box's name field holds \"" << held.value_or("") << "\" after Return on the "
                        << "error box and \"" << letters
                        << "\"; the server's keyboard right after the letters: " << focusName
                        << "; shown:" << shownTitles();
    ASSERT_TRUE(waitUntilGone("Erreur")) << "the error box stayed";
  }
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone(openBox)) << "Escape left the Open box up";
  quitCleanly();
}

// With no window manager to give the main window the keyboard back (a window manager's focus
// report of the main window gives it too), the results window shown by the tool bar's button,
// which takes the keyboard with the click, and closed ("Fermer" by Alt+F, or the close
// request): the keyboard goes back to that button at once, and Space shows the results window
// again, each of four times.
TEST_F(HlvWithoutWindowManagerTest, TheKeyboardGoesBackToTheMainWindowAsTheResultsWindowCloses) {
  std::optional<XDesktop::Shown> main = startOnTheExample();
  ASSERT_TRUE(main);
  clickIn(*main, kResultsButton);
  for (int round = 1; round <= 4; ++round) {
    const bool byAltF = round % 2 == 1;
    SCOPED_TRACE("round " + std::to_string(round) + ", closed by " + (byAltF ? "Alt+F" : "the close request"));
    const std::optional<XDesktop::Shown> results = waitForWindow("sultats");
    ASSERT_TRUE(results) << "the results window is not shown with the keyboard; shown:" << shownTitles() << "\n"
                         << output();
    if (byAltF)
      desktop().key(XK_f, {XK_Alt_L});
    else
      desktop().askToClose(results->window);
    ASSERT_TRUE(waitUntilGone("sultats")) << "the results window stayed; shown:" << shownTitles();
    ASSERT_TRUE(waitForWindow("Halvane")) << "the main window did not get the keyboard back; shown:" << shownTitles();
    desktop().key(XK_space);
    if (!waitForWindow("sultats")) {
      shot("results-closed-space-" + std::to_string(round));
      FAIL() << "Space after the results window closed showed nothing: the keyboard did not go back to the "
                "results button; shown:"
             << shownTitles();
    }
  }
  desktop().askToClose("sultats");
  ASSERT_TRUE(waitUntilGone("sultats"));
  quitCleanly();
}

// The results window minimized by the window manager (as its title bar's button or a task
// bar asks, WM_CHANGE_STATE), the main window taking the keyboard: Ctrl+H shows the results
// window again with the keyboard, and F1 asks for its help page, each of three times.
void HlvDesktopTest::ctrlHShowsTheResultsWindowTheWindowManagerMinimized() {
  std::optional<XDesktop::Shown> main = startOnTheExample();
  ASSERT_TRUE(main);
  const fs::path pages = directory_ / "pages.txt";
  Display* other = desktop().display();
  desktop().key(XK_h, {XK_Control_L});
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::optional<XDesktop::Shown> results = waitForWindow("sultats");
    ASSERT_TRUE(results) << "Ctrl+H did not show the results window with the keyboard; shown:" << shownTitles();
    XIconifyWindow(other, results->window, DefaultScreen(other));
    XSync(other, False);
    ASSERT_TRUE(XDesktop::waitFor(
        [&] {
          const std::vector<long> state = desktop().numbers(results->window, "WM_STATE");
          return !state.empty() && state[0] == IconicState && !desktop().findWindow("sultats");
        },
        kStepMs))
        << "the window manager did not minimize the results window; shown:" << shownTitles();
    main = desktop().findWindow("Halvane");
    ASSERT_TRUE(main);
    if (desktop().focus() != main->window) clickIn(*main, kPanelBackground);
    ASSERT_TRUE(waitForWindow("Halvane")) << "the main window did not take the keyboard; shown:" << shownTitles();
    fs::remove(pages);
    desktop().key(XK_h, {XK_Control_L});
    if (!waitForWindow("sultats")) {
      shot("results-minimized-ctrl-h-" + std::to_string(round));
      FAIL() << "Ctrl+H did not show the minimized results window again with the keyboard; shown:" << shownTitles();
    }
    desktop().key(XK_F1);
    ASSERT_TRUE(XDesktop::waitFor([&] { return !fileText(pages).empty(); }, kStepMs)) << "F1 asked for no help page";
    EXPECT_NE(fileText(pages).find("hlv_resultats.htm"), std::string::npos)
        << "F1 in the results window shown again asked for: " << fileText(pages);
  }
  desktop().askToClose("sultats");
  ASSERT_TRUE(waitUntilGone("sultats"));
  quitCleanly();
}

TEST_F(HlvDesktopTest, LettersTypedAsAnErrorBoxIsAnsweredReachTheFieldTheKeyboardGoesBackTo) {
  lettersTypedAsTheErrorBoxGoesReachTheNameField(5, 0);
}

TEST_F(HlvUnderMetacityTest, LettersTypedAsAnErrorBoxIsAnsweredReachTheFieldTheKeyboardGoesBackTo) {
  lettersTypedAsTheErrorBoxGoesReachTheNameField(5, 0);
}

TEST_F(HlvWithoutWindowManagerTest, LettersTypedAsAnErrorBoxIsAnsweredReachTheFieldTheKeyboardGoesBackTo) {
  lettersTypedAsTheErrorBoxGoesReachTheNameField(3, 2);
}

TEST_F(HlvDesktopTest, CtrlHShowsTheResultsWindowTheWindowManagerMinimized) {
  ctrlHShowsTheResultsWindowTheWindowManagerMinimized();
}

// The Open box closed by Escape, the pointer moved at once onto another program's window, no
// click there, and letters typed at once: on a desktop where a click gives the keyboard, the
// pointer resting on another program's window takes nothing, and every letter reaches a window
// of hlv (the Open box still up, or the main window the keyboard goes back to), none the other
// program, also in the moment the window manager has yet to give the keyboard back. In the
// last rounds the window manager is held through that moment, as on a busy machine, and the
// letters come once hlv has taken the box off the screen.
void HlvDesktopTest::lettersTypedAsABoxClosedByEscapeLeavesThePointerOnAnotherProgram(int rounds) {
  std::optional<XDesktop::Shown> main = startHlv();
  ASSERT_TRUE(main);
  ASSERT_GT(main->client.left, 100) << "the main window leaves no room on its left";
  OtherProgram other(desktop().displayName(), overTheLeftOf(main->client));
  ASSERT_TRUE(other.ready()) << "the other program could not connect to " << desktop().displayName();
  const std::optional<XDesktop::Shown> otherShown = waitForFramed(OtherProgram::kTitle);
  ASSERT_TRUE(otherShown) << "the window manager did not frame the other program's window; shown:" << shownTitles();
  const plat::Point onto = at(*otherShown, {40, 100});
  ASSERT_LT(onto.x, main->client.left - 20) << "the place pointed at in the other program's window is under hlv's";
  const std::optional<plat::Point> onMain = uncovered(*main, *otherShown);
  ASSERT_TRUE(onMain) << "the other program's window covers the main window";
  ASSERT_TRUE(desktop().click(onMain->x, onMain->y)) << "the server held back the click on the main window";
  main = waitForWindow("Halvane");
  ASSERT_TRUE(main) << "the main window does not have the keyboard; shown:" << shownTitles();
  // The letters the server gives hlv's windows, read on a connection of the test's own.
  const std::unique_ptr<Display, int (*)(Display*)> watcher(XOpenDisplay(desktop().displayName().c_str()),
                                                            XCloseDisplay);
  ASSERT_NE(watcher, nullptr);
  const auto watch = [&](unsigned long window) {
    XSelectInput(watcher.get(), window, KeyPressMask);
    XSync(watcher.get(), False);
  };
  const auto lettersReachingHlv = [&] {
    XSync(watcher.get(), False);
    std::string letters;
    while (XPending(watcher.get()) > 0) {
      XEvent event;
      XNextEvent(watcher.get(), &event);
      char text[8];
      KeySym symbol = 0;
      const int length = event.type == KeyPress ? XLookupString(&event.xkey, text, sizeof text, &symbol, nullptr) : 0;
      for (int i = 0; i < length; ++i)
        if (text[i] >= 'a' && text[i] <= 'z') letters += text[i];
    }
    return letters;
  };
  watch(main->window);
  const char* const openBox = "Ouvrir un fichier de liaison";
  const std::string letters = "abc";
  for (int round = 1; round <= rounds; ++round) {
    const bool held = round > rounds - 2;
    SCOPED_TRACE("round " + std::to_string(round) + (held ? ", the window manager held" : ""));
    desktop().key(XK_o, {XK_Control_L});
    const std::optional<XDesktop::Shown> box = waitForWindow(openBox);
    ASSERT_TRUE(box) << "Ctrl+O showed no Open box with the keyboard; shown:" << shownTitles() << "\n" << output();
    watch(box->window);
    ASSERT_TRUE(desktop().movePointer((box->client.left + box->client.right) / 2, box->client.top + 4));
    (void)lettersReachingHlv();
    const std::size_t typedBefore = other.typed().size();
    if (held) {
      ASSERT_TRUE(desktop().holdWindowManager()) << "the window manager was not seen stopped";
      EXPECT_TRUE(desktop().atOnce([&] {
        desktop().key(XK_Escape);
        EXPECT_TRUE(desktop().movePointer(onto.x, onto.y));
      })) << "the server held back the key or the pointer";
      const bool gone = waitUntilGone(openBox);
      desktop().type(letters);
      desktop().releaseWindowManager();
      ASSERT_TRUE(gone) << "Escape left the Open box up";
    } else {
      EXPECT_TRUE(desktop().atOnce([&] {
        desktop().key(XK_Escape);
        EXPECT_TRUE(desktop().movePointer(onto.x, onto.y));
        desktop().type(letters);
      })) << "the server held back the keys or the pointer";
      ASSERT_TRUE(waitUntilGone(openBox)) << "Escape left the Open box up";
    }
    ASSERT_TRUE(waitForWindow("Halvane")) << "the main window did not get the keyboard back; shown:" << shownTitles();
    const std::string reached = lettersReachingHlv();
    const std::string toOther = other.typed().substr(typedBefore);
    if (reached != letters || !toOther.empty()) shot("escape-pointer-elsewhere-" + std::to_string(round));
    EXPECT_EQ(reached, letters) << "the letters that reached hlv's windows";
    EXPECT_EQ(toOther, "") << "the other program, under the pointer, got letters";
  }
  quitCleanly();
}

TEST_F(HlvDesktopTest, LettersTypedAsABoxClosedByEscapeLeavesThePointerOnAnotherProgramReachTheProgram) {
  lettersTypedAsABoxClosedByEscapeLeavesThePointerOnAnotherProgram(6);
}

TEST_F(HlvUnderMetacityTest, LettersTypedAsABoxClosedByEscapeLeavesThePointerOnAnotherProgramReachTheProgram) {
  lettersTypedAsABoxClosedByEscapeLeavesThePointerOnAnotherProgram(6);
}

TEST_F(HlvUnderMetacityTest, AClickOnTheMainWindowDuringACalculationBringsTheProgressWindowInFront) {
  clickOnTheMainWindowDuringACalculation(3);
}

// Under metacity, which weighs a window's user time against the click elsewhere before it
// gives the window the keyboard. Five rounds, one forgiven, as under openbox.
TEST_F(HlvUnderMetacityTest, ACalculationStartedAsTheUserClicksAnotherProgramLeavesItTheKeyboard) {
  calculationStartedAsTheUserClicksAnotherProgram(5, 1);
}

TEST_F(HlvUnderMetacityTest, CtrlHShowsTheResultsWindowTheWindowManagerMinimized) {
  ctrlHShowsTheResultsWindowTheWindowManagerMinimized();
}

// Under metacity the Open box, minimized alone (a task bar's minimize), leaves the main window
// it disables active but deaf: the user's return to the main window, by a task bar's
// activation or a click on it (or the window manager's own focus of it in the box's place),
// brings the box back, and the letters typed then reach its name field. (The window manager
// keeps the server's focus on the main window it activated when the program has no input of
// the user's newer than that activation to ask the box's with: the keys it gives that window
// go to the box.)
TEST_F(HlvUnderMetacityTest, ABoxMinimizedAloneComesBackWhenItsOwnerIsActivated) {
  std::optional<XDesktop::Shown> main = startHlv();
  ASSERT_TRUE(main);
  const char* const openBox = "Ouvrir un fichier de liaison";
  Display* other = desktop().display();
  desktop().key(XK_o, {XK_Control_L});
  ASSERT_TRUE(waitForWindow(openBox)) << "Ctrl+O showed no Open box; shown:" << shownTitles();
  const auto drawnWithin = [&](const char* title) {
    std::optional<XDesktop::Shown> found;
    XDesktop::waitFor([&] { return (found = drawn(title)).has_value(); }, kStepMs);
    return found;
  };
  for (const bool clicked : {false, true}) {
    SCOPED_TRACE(clicked ? "a click on the main window" : "the main window activated by a task bar");
    const std::optional<XDesktop::Shown> box = drawnWithin(openBox);
    ASSERT_TRUE(box) << "the Open box is not shown; shown:" << shownTitles();
    // Minimized, the box may come back at once: the window manager may give the keyboard
    // to the main window in its place, or the main window may have it still, which is the
    // user's return to the window the box disables. Either way it is back once the user goes
    // to the main window, also when the window manager carries the minimize out only after
    // the user went back (metacity does once it is idle, which may be after the letters
    // typed into the box come back): the box then leaves and comes back by itself.
    XIconifyWindow(other, box->window, DefaultScreen(other));
    XSync(other, False);
    ASSERT_TRUE(desktop().windowManagerCaughtUp()) << "the window manager did not answer";
    if (clicked)
      clickBeside(*main, box->outer);
    else
      bringBack(main->window);
    if (!drawnWithin(openBox)) {
      shot(std::string("box-minimized-alone-") + (clicked ? "clicked" : "activated"));
      FAIL() << "the Open box did not come back; shown:" << shownTitles();
    }
    const std::optional<std::string> held = copiedAfter([] {
      desktop().key(XK_End);
      desktop().key(XK_Home, {XK_Shift_L});
      desktop().type("abc");
    });
    EXPECT_EQ(held, std::optional<std::string>("abc")) << "the letters typed did not reach the Open box's name field";
  }
  desktop().key(XK_Escape);
  ASSERT_TRUE(waitUntilGone(openBox));
  quitCleanly();
}

// The user types Ctrl+H in the main window, which would bring the results window forward,
// and at once clicks another program's window over them; hlv, held as a busy program is,
// reads the key only once the window manager has taken the click. hlv then brings nothing
// over the program the user went to, asks the window manager for nothing, and every letter
// typed next reaches that program, each of three times.
TEST_F(HlvDesktopTest, CtrlHReadAfterAClickOnAnotherProgramBringsNothingOverIt) {
  ProgramRequests requests(desktop());
  ASSERT_TRUE(requests.ready()) << requests.failure();
  std::optional<XDesktop::Shown> main = startOnTheExample(requests.variables());
  ASSERT_TRUE(main);
  desktop().key(XK_h, {XK_Control_L});
  ASSERT_TRUE(waitForWindow("sultats")) << "Ctrl+H did not show the results window; shown:" << shownTitles();
  // The other program's window across the main window's left edge: the main window brought
  // forward covers its right part, and the user clicks its left part.
  OtherProgram other(desktop().displayName(), plat::Box{main->client.left - 150, main->client.top + 150,
                                                        main->client.left + 100, main->client.top + 270});
  ASSERT_TRUE(other.ready()) << "the other program could not connect to " << desktop().displayName();
  const std::optional<XDesktop::Shown> otherShown = waitForFramed(OtherProgram::kTitle);
  ASSERT_TRUE(otherShown) << "the window manager did not frame the other program's window; shown:" << shownTitles();
  const plat::Point into = at(*otherShown, {40, 60});
  // The main window's title bar, clear of the other windows.
  const plat::Point mainTitle{main->client.left + 300, main->client.top - 12};
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Back in the main window, over the results window and the other program's.
    ASSERT_TRUE(desktop().click(mainTitle.x, mainTitle.y)) << "the server held back the click on the main window";
    ASSERT_TRUE(XDesktop::waitFor([&] { return onTop("Halvane"); }, kStepMs))
        << "the main window did not come over the others with the keyboard; shown:" << shownTitles();
    const std::size_t typedBefore = other.typed().size();
    const std::size_t mark = requests.mark();
    ASSERT_TRUE(holdProgram()) << "hlv was not stopped";
    desktop().key(XK_h, {XK_Control_L});
    const bool clicked = desktop().click(into.x, into.y);
    const bool caughtUp = desktop().windowManagerCaughtUp();
    kill(program_, SIGCONT);
    ASSERT_TRUE(clicked) << "the server held back the click on the other program";
    ASSERT_TRUE(caughtUp) << "the window manager did not answer";
    ASSERT_TRUE(wentQuiet(program_)) << "hlv never stopped spending processor time";
    ASSERT_TRUE(desktop().windowManagerCaughtUp()) << "the window manager did not answer";
    EXPECT_EQ(shownOver(other.window()), "") << "windows of hlv over the other program's";
    EXPECT_EQ(requests.focusAsked(mark), "") << "hlv asked for the keyboard after the user went to another program";
    ASSERT_TRUE(desktop().atOnce([] { desktop().type("xz"); }));
    const auto typedThisRound = [&] { return other.typed().substr(typedBefore); };
    EXPECT_TRUE(XDesktop::waitFor([&] { return typedThisRound().size() >= 2; }, kStepMs) && typedThisRound() == "xz")
        << "the other program was typed \"" << typedThisRound() << "\" of \"xz\"";
    if (HasFailure()) shot("ctrl-h-behind-a-click-" + std::to_string(round));
  }
  ASSERT_TRUE(desktop().click(mainTitle.x, mainTitle.y)) << "the server held back the click on the main window";
  quitCleanly();
}
