// The check record reader: the date and result as a verify reads them, and the file marks
// as the job's record in memory and the single lookup read them.
#include "FuzzProgram.h"
#include "files/CheckRecordInfo.h"
#include "files/CheckRecord.h"
#include "files/CheckRecordCache.h"
#include "files/CheckRecordEntries.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Enough names to reach every kind of line; a record of thousands says nothing more.
constexpr std::size_t kNamesLooked = 16;

class RecordSetup {
public:
    RecordSetup() : m_folder(ScratchFolder::Get() / "data")
    {
        for (const char* name : {"alpha.bin", "Name With Spaces.iso", "sub/deep.dat", "UPPER.TXT"})
            ScratchFolder::Get().Write(std::string("data/") + name, "recorded file\n");
        m_program.Run.Checksums.ChecksumFileFolder = m_folder;
    }

    void Read(std::string_view bytes)
    {
        ScratchFolder::Get().Write(std::string("data/") + kCheckRecordName, bytes);
        CheckRecordInfo record;
        ReadCheckRecord(m_program.Config, m_folder + "/", record);

        std::vector<std::string> names;
        ForEachCheckRecordFileEntry(bytes, [&](std::string_view name, const std::string&) {
            if (names.size() < kNamesLooked) names.emplace_back(name);
        });
        CheckRecordCache cache(m_program);
        for (const std::string& name : names) {
            cache.IsVerified(name);
            IsFileVerified(m_program, name);
        }
        cache.IsVerified("alpha.bin");
    }

private:
    Program& m_program = FuzzProgram::Get();
    std::string m_folder;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static RecordSetup setup;
    setup.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
