// The headers nearly every test includes, precompiled once for every test executable. Only
// GoogleTest and the standard library belong here: a project header would rebuild every test
// whenever it changes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
