#pragma once

#include "support/RecordingQtHost.h"

#include <string>
#include <vector>

// A missing language key is recorded; as the user's "Ok" would, it then ends the program,
// which the recording host turns into a thrown exit code.
class LanguageHost : public RecordingQtHost {
public:
    ConfigErrorAnswer ShowConfigError(const ConfigErrorReport& report) override
    {
        MissingKeys.push_back("[" + report.Section + "] " + report.Ident);
        return ConfigErrorAnswer::Ok;
    }
    std::vector<std::string> MissingKeys;
};
