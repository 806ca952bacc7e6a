// Where a test, a benchmark or a test-support library finds its files at run time. Every
// executable of the build lies in one bin folder, with the modules, language libraries, report
// templates and codecheck; every other folder a test reads is given relative to that bin folder
// (codecheck_test_path in cmake/Module.cmake), so that no compile command names a clone's folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test_paths {

// The folder of the running executable, with a trailing slash. Throws when it cannot be read.
const std::string& BinDir();

// BinDir() followed by a path relative to it, normalised; a trailing slash is kept.
std::string FromBin(std::string_view relative);

// A test's own folder in the temporary folder: prefix, process id and the test's name, a
// parameterised test's '/' written '_', so that the folder is one and is removed whole.
std::filesystem::path TestFolder(std::string_view prefix, std::string_view testName);

}  // namespace test_paths
