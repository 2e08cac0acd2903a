#pragma once
// The keyboard order of a panel's gadgets when their places alone give the wrong one: a
// column of fields beside a column of buttons would otherwise be gone through row by row.

#include <initializer_list>

class ZamGadgetContainer;

// Tab goes from each named gadget of the panel to the next one of the list and Shift+Tab
// back; before the first and after the last the order of places holds.
void keyboardOrder(ZamGadgetContainer* panel, std::initializer_list<const char*> names);
