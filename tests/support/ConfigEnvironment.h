#pragma once

#include "support/TempDir.h"

#include <cstdlib>
#include <memory>
#include <string>

// Points XDG_CONFIG_HOME (and HOME) at a fresh temporary folder for one test and restores
// the previous values afterwards; the configuration file then lives below Path().
class ConfigEnvironment {
public:
    ConfigEnvironment() : m_dir(std::make_unique<TempDir>())
    {
        Remember("XDG_CONFIG_HOME", m_oldXdg, m_hadXdg);
        ::setenv("XDG_CONFIG_HOME", m_dir->Path().c_str(), 1);
    }
    ~ConfigEnvironment()
    {
        if (m_hadXdg) ::setenv("XDG_CONFIG_HOME", m_oldXdg.c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
    }
    ConfigEnvironment(const ConfigEnvironment&) = delete;
    ConfigEnvironment& operator=(const ConfigEnvironment&) = delete;

    const TempDir& Dir() const { return *m_dir; }
    std::string ConfigFile() const { return *m_dir / "quorvane/quorvane.cfg"; }
    // Writes the configuration file with the given content.
    std::string WriteConfig(const std::string& content) const { return m_dir->Write("quorvane/quorvane.cfg", content); }

private:
    static void Remember(const char* name, std::string& value, bool& had)
    {
        const char* current = std::getenv(name);
        had = current != nullptr;
        if (current) value = current;
    }

    std::unique_ptr<TempDir> m_dir;
    std::string m_oldXdg;
    bool m_hadXdg = false;
};
