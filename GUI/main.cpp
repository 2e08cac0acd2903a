// hlv: the windowed program of HF link prediction.
#include "GUI/HlvProgram.h"

int main(int argc, char** argv) { return hlvMain(argc, argv); }
