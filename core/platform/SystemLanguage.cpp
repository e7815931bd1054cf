/*
 * Decides from the locale environment variables whether the program's messages should be German.
 */
#include "platform/SystemLanguage.h"

#include <cstdlib>
#include <string_view>

bool SystemLanguageIsGerman()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            const std::string_view locale(value);
            // Only the first non-empty variable decides; "de", "DE_AT.UTF-8" and "de@euro" count,
            // "dev" and "en_US" do not.
            return locale.size() >= 2 && (locale[0] == 'd' || locale[0] == 'D') &&
                   (locale[1] == 'e' || locale[1] == 'E') &&
                   (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
        }
    }
    return false;
}
