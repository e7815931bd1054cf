#pragma once

#include <string>

// The system's text for an error number (errno), as the error messages show it.
std::string SystemErrorText(int code);
