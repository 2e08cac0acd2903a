#pragma once
// The keyboard order of a panel's gadgets when their places alone give the wrong one: a
// column of fields beside a column of buttons would otherwise be gone through row by row.

#include <initializer_list>

class ZamGadgetContainer;
class ZamGraphic;

// Tab goes from each named gadget of the panel to the next one of the list and Shift+Tab
// back; before the first and after the last the order of places holds.
void keyboardOrder(ZamGadgetContainer* panel, std::initializer_list<const char*> names);

// Takes a gadget about to leave its panel out of the order its panel file gives: the gadgets
// before and after it are joined, and the one after the first gadget becomes the first (the
// one before the last, the last), so that a panel that drops some of its buttons keeps its
// order through the others.
void leaveKeyboardOrder(ZamGadgetContainer* panel, ZamGraphic* gadget);
