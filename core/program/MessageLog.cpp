#include "program/MessageLog.h"

#include "host/UiHost.h"
#include "platform/SystemErrorText.h"
#include "program/RunState.h"
#include "settings/Language.h"

#include <algorithm>

namespace {

const std::string kCrLf = "\r\n";

} // namespace

MessageLog::MessageLog(Language& language, UiHost& host, RunState& run)
    : m_language(language), m_host(host), m_run(run)
{
}

const std::vector<std::uint16_t>& MessageLog::MessageNumbers()
{
    static const std::vector<std::uint16_t> numbers{0,   10,  11,  12,  13,  14,  15,  20,  30,  40,  50,  60,
                                                    61,  70,  80,  81,  82,  83,  84,  85,  86,  87,  88,  100,
                                                    101, 105, 110, 111, 112, 115, 120, 121, 122, 130, 131, 132,
                                                    133, 150, 160, 161, 170, 171, 172, 173, 174, 200, 210};
    return numbers;
}

std::string MessageLog::CodeLine() const
{
    return std::to_string(LogErrorCode) + " " + SystemErrorText(LogErrorCode);
}

std::string MessageLog::BuiltInLine(std::uint16_t number) const
{
    const TChecksumRec& rec = m_run.ChecksumRec;
    const std::string& filePath = m_run.FileInfoRec.FullName;
    switch (number) {
    case 0: return std::string(118, '-');
    case 10: return "Filename for new checksumfile : " + rec.ChecksumFileFileName;
    case 11: return "** Error ** " + LogSubject + " " + LogFolder;
    case 12: return "This directory was already scanned before." + CheckRecordDate + " " + CheckRecordTime;
    case 13: return "<Info > Deleting checksumfile :" + rec.ChecksumFileFileName;
    case 14: return "<Error> Delete file failed !" + LogSubject;
    case 15: return "<Info> Delete OK";
    case 20: return "Checksum file exists !" + rec.ChecksumFileFileName;
    case 30: return "Overwriting of exiting file allowed by user";
    case 40: return "Overwriting not permitted by user, skipping directory";
    case 50: return "Process aborted by user";
    case 60: return "Executing Job : Verifying files ";
    case 61: return "Executing Job : Creating checksum";
    case 70: return "Reading File : " + filePath;
    case 80: return "File is Ok ";
    case 81: return "*** BAD File ***";
    case 82: return "File skipped";
    case 83: return "Checksum wrote";
    case 84: return "I/O Error appeart";
    case 85: return "Using \"Full Mode\" for file reading";
    case 86: return "Using \"Quick Mode\" for file reading";
    case 87: return "Current File : " + filePath + kCrLf + "File is missing";
    case 88: return "<Error> Checksum not written : " + LogSubject;
    case 100: return "Creating directory tag message ...";
    case 101: return "<Info> One ore more files is missing ... No directory tag created";
    case 105: return "Creating of directory tag message is disabled in settings";
    case 110: return "<Error> I/O Error creating  directory tag message\r\n" + LogSubject + kCrLf + CodeLine();
    case 111: return "<Complete> " + LogSubject;
    case 112: return "<Complete> " + LogSubject + kCrLf + "Directory already exists";
    case 115: return "Creating missing file directory tag message";
    case 120: return "Found a \" -missing \" file";
    case 121: return "Successfully removed file \"-missing\"";
    case 122: return "I/O Error appeart : unable to remove \"-missing\" file entry";
    case 130: return "Found a (incomplete) link :" + LogSubject;
    case 131: return "Successfully removed link " + LogSubject;
    case 132: return "Error : Unable to remove link " + LogSubject;
    case 133: return "No (incomplete) link found " + LogSubject;
    case 150:
        return "Note : Duplicate checksumfile found !\r\n" + rec.ChecksumFileFileName + kCrLf + rec.ChecksumFileFilepath;
    case 160: return "<ERROR> No permission to change into this directory :" + LogFolder;
    case 161: return "<ERROR> Error removing directory " + LogSubject + kCrLf + CodeLine();
    case 170: return "<Info> Permission prevents reading quick scan file";
    case 171: return "<Info> Permission prevents writing quick scan file";
    case 172: return "<Info> Directory permission prevents writing Quick scan file (Write access denied)";
    case 173:
        return "<Info> Verification date&time information can not be saved , since quick info file can not be "
               "opened (write permission denied)";
    case 174:
        return "<Info> Verification date&time information can not be saved , since quick info file can not be "
               "opened (read permission denied)";
    case 200: return "<Error> Checksum file can not be opened (Permission denied) \r\n" + rec.ChecksumFileFileName;
    case 210: return "<Error> Unknown or not supported SFV/MD5 file detected : " + LogSubject;
    default: return {};
    }
}

std::string MessageLog::LanguageLine(std::uint16_t number, const std::string& text) const
{
    const TChecksumRec& rec = m_run.ChecksumRec;
    switch (number) {
    case 0: return std::string(118, '-');
    case 10:
    case 13:
    case 20: return text + " " + rec.ChecksumFileFileName;
    case 11: return text + " " + LogSubject + " " + LogFolder;
    case 12: return text + " " + CheckRecordDate + " " + CheckRecordTime;
    case 14:
    case 88:
    case 111:
    case 112:
    case 130:
    case 131:
    case 132:
    case 133:
    case 210: return text + " " + LogSubject;
    case 70:
    case 87: return text + " " + m_run.FileInfoRec.FullName;
    case 110: return text + kCrLf + LogSubject + kCrLf + CodeLine();
    case 150: return text + " " + kCrLf + rec.ChecksumFileFileName + kCrLf + rec.ChecksumFileFilepath;
    case 160: return text + " " + LogFolder;
    case 161: return text + " " + LogSubject + kCrLf + CodeLine();
    case 200: return text + " " + kCrLf + rec.ChecksumFileFileName;
    default: return text;
    }
}

void MessageLog::WriteLog(std::uint16_t number)
{
    const auto& numbers = MessageNumbers();
    const bool known = std::find(numbers.begin(), numbers.end(), number) != numbers.end();
    if (!m_language.LanguageLoaded) {
        if (known && m_sink) m_sink->AppendLine(BuiltInLine(number));
        m_host.ProcessEvents();
        return;
    }
    // Only numbers of the table are looked up: any other number has no line in any language.
    if (!known) return;
    const std::string line = LanguageLine(number, m_language.LangText("MessageLog", std::to_string(number)));
    if (m_sink) m_sink->AppendLine(line);
}

void MessageLog::Clear()
{
    if (m_sink) m_sink->Clear();
}
