// codecheck's run without the reaper above it: what run_end_benchmark weighs the reaper against.
// Nothing ends what a module leaves behind here; it is no program to run members with.
#include "host/codecheck/cli/run_to_end.h"

int main(int argc, char** argv) { codecheck::RunToEnd(argc, argv, ""); }
