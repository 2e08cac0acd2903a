/*
 * Tests the value at each call, so no blank state is stored.
 */
#include "GUI/linkeditor/FrequencyItem.h"

const char* FrequencyItem::getLabel() const { return getValue() == 0.0f ? "" : ZamFloatMatrixItem::getLabel(); }
