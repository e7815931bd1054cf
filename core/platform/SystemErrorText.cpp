#include "platform/SystemErrorText.h"

#include <cstring>

std::string SystemErrorText(int code)
{
    char buffer[256];
    // The GNU variant: returns either the buffer or a static text.
    return ::strerror_r(code, buffer, sizeof buffer);
}
