#pragma once

#include "FuzzHost.h"
#include "ScratchFolder.h"
#include "program/Program.h"

#include <cstdlib>

// A whole program for the readers that take one, made once per process: its configuration
// lives in the scratch folder and holds every default, the texts are the built-in English.
class FuzzProgram {
public:
    static Program& Get()
    {
        static FuzzProgram program;
        return program.m_program;
    }

private:
    // Set before any member can look for the configuration, so the user's file is never touched.
    struct ConfigHome {
        ConfigHome() { ::setenv("XDG_CONFIG_HOME", (ScratchFolder::Get() / "config").c_str(), 1); }
    };

    FuzzProgram()
    {
        LoadSettingsAtStartup(m_program.Config, m_program.Lang, m_program.Startup);
        m_program.Messages.SetDefaultTexts();
    }

    ConfigHome m_home;
    FuzzHost m_host;
    Program m_program{m_host};
};
