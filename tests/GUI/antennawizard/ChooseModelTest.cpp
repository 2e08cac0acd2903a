/*
 * Puts the wizard's kind step alone in a bare host window and checks that it starts on kUitr and
 * that getSelection() follows select() in both directions.
 */
#include "GUI/antennawizard/ChooseModel.h"

#include "GUI/GuiDisplay.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include <gtest/gtest.h>

TEST(ChooseModelTest, TheKindStepStartsOnTheItuAntennaAndAnswersTheToggleChosen) {
  GuiDisplay d;
  ZamGadgetContainer window(d.display.get(), "host", "", ZamRect{0, 0, 300, 100}, 0, true, 0);
  auto* step = new ChooseModel(&window);
  EXPECT_EQ(ChooseModel::kUitr, step->getSelection());
  step->select(ChooseModel::kMeasured);
  EXPECT_EQ(ChooseModel::kMeasured, step->getSelection());
  step->select(ChooseModel::kUitr);
  EXPECT_EQ(ChooseModel::kUitr, step->getSelection());
}
