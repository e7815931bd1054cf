#pragma once

#include "host/UiHost.h"
#include "program/MessageLog.h"
#include "program/RunState.h"
#include "settings/ConfigStore.h"
#include "settings/Language.h"
#include "settings/MessageTexts.h"
#include "settings/SoundEvents.h"
#include "settings/StartupLoad.h"

// Everything that lives once per running program, owned by whoever runs it (the desktop
// program, the command line, a test), so that each test starts from a fresh state.
struct Program {
    explicit Program(UiHost& host) : Host(host), Config(host), Lang(Config), Log(Lang, host, Run) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    UiHost& Host;
    ConfigStore Config;
    Language Lang;
    MessageTexts Messages;
    StartupState Startup;
    RunState Run;
    MessageLog Log;
    SoundEvents Sounds{Config};
};
