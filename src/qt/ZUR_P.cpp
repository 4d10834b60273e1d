// The program's entry: it takes tasks as arguments (--help says how) and ends with code 0 when its
// main window closes.
#include "qt/Startup.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
