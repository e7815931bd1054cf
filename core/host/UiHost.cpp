#include "host/UiHost.h"

void EndProgram(UiHost& host, int exitCode)
{
    host.EndProgram(exitCode);
    // Every host keeps the promise never to return (the compiler cannot see it through the
    // virtual call); under the sanitizers one that breaks it is reported here.
    __builtin_unreachable();
}
