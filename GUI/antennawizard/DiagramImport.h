#pragma once
// The import of a measured antenna's radiation diagram from a text file (".ant", ".txt")
// chosen by the user. A file refused, with the line to blame, leaves the antenna as it was.

class MeasuredAntenna;
class ZamGadgetContainer;

// Asks for the file over the panel's window and reads it into the antenna, showing why
// it was refused; true when a file was chosen, whether it was taken or not.
bool importDiagram(ZamGadgetContainer* panel, MeasuredAntenna& antenna);
