// The program's entry: it takes no arguments and ends with code 0 when its main window closes.
#include "qt/Startup.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
