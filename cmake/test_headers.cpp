// The executable that compiles the test executables' shared precompiled header
// (codecheck_add_test_targets in Module.cmake), built as they are so that its header fits theirs.
// It does nothing.
int main() { return 0; }
