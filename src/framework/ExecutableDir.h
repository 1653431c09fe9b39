#pragma once

#include <string>

// The directory of the running executable, ending with a path separator, so
// that file names can be appended directly. Empty when SDL cannot tell.
std::string GetExecutableDir();
