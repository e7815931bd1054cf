// The language file reader: the file the configuration chooses is opened, its version
// checked, and every message text and log line taken from it, as the program does at start.
#include "FuzzProgram.h"
#include "settings/ConfigStore.h"
#include "settings/Language.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

class LanguageSetup {
public:
    LanguageSetup() : m_path(ScratchFolder::Get() / "custom.nls")
    {
        m_program.Config.Set<LanguageChoice>(Setting::LanguageChoice, LanguageChoice::CustomFile);
        m_program.Config.Set<std::string>(Setting::LanguageFile, m_path);
    }

    void Read(std::string_view bytes)
    {
        ScratchFolder::Get().Write("custom.nls", bytes);
        try {
            m_program.Lang.OpenLanguageFile();
            m_program.Messages.FillMessageTexts(m_program.Lang);
            std::vector<std::string> list;
            m_program.Lang.LangList("FileType-Help", "Type", list);
            for (const LogEvent event : MessageLog::LoggedEvents()) m_program.Log.WriteLog(event);
        } catch (const FuzzProgramEnded&) {
            // A missing text ends the program once the user closes the window.
        }
        m_program.Lang.CloseLanguageFile();
    }

private:
    Program& m_program = FuzzProgram::Get();
    std::string m_path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static LanguageSetup setup;
    setup.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
