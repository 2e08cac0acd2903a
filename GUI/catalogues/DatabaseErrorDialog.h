#pragma once
// The error dialog of a failed catalogue operation (antenna database and index,
// stations, IR5): its text is chosen by the operation's result code and names the file
// and the two numbers "(code <result> - <system error number>)". Its button reads "OK"
// and its title "Erreur"; the caller places it and shows it modally.

#include "GUI/common/AntErrorDialog.h"

#include <string>

class DatabaseErrorDialog : public AntErrorDialog {
 public:
  DatabaseErrorDialog(ZamDisplay* display, const ZamAbstractView* owner, int code, int second, const char* fileName);
  ~DatabaseErrorDialog() override;
};

// The message of a result code; codes without a text of their own get a general one.
std::string databaseErrorText(int code, int second, const char* fileName);
