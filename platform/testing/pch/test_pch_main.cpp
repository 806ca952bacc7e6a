// The executable that owns the tests' precompiled header; it holds no test of its own.
