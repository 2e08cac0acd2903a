/*
 * Copies the record through its copy constructor into a new object the caller owns.
 */
#include "model/IR5Record.h"

std::unique_ptr<IR5Record> IR5Record::clone() const { return std::make_unique<IR5Record>(*this); }
