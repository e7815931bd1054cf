#include "host/UiHost.h"

#include <cstdlib>

void EndProgram(UiHost& host, int exitCode)
{
    host.EndProgram(exitCode);
    std::exit(exitCode);
}
