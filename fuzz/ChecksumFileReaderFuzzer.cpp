// The whole read of a checksum file, from its bytes on disk to the entries: text test, line
// ends, encoding, layout, comments, names, and the look for the files it lists.
#include "FuzzProgram.h"
#include "checksumfile/ChecksumFileReader.h"
#include "files/CheckRecordInfo.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The folder the checksum file lies in, with some of the files it may list.
class ReaderSetup {
public:
    ReaderSetup()
    {
        const ScratchFolder& scratch = ScratchFolder::Get();
        for (const char* name : {"data/alpha.bin", "data/Name With Spaces.iso", "data/sub/deep.dat", "data/UPPER.TXT"})
            scratch.Write(name, "listed file\n");
        scratch.Write("data/.checkinfo", "[Files]\nalpha.bin=ok\n\n[quorvane]\nDate_YY=2024\nDate_MM=05\n"
                                         "Date_DD=17\nTime=08:15:00\nScanresult=1\n");
        m_sfvPath = scratch / "data/list.sfv";
        m_blakePath = scratch / "data/B2SUMS";
        InitChecksumLists(m_program.Run.Checksums);
    }

    void Read(std::string_view bytes)
    {
        // The list's name tells 128-digit BLAKE2b lines from SHA-512 ones: odd sizes take the
        // BLAKE2b name.
        const bool blakeName = bytes.size() % 2 == 1;
        ScratchFolder::Get().Write(blakeName ? "data/B2SUMS" : "data/list.sfv", bytes);
        CheckRecordInfo checkInfo;
        try {
            LoadChecksumFile(m_program, blakeName ? m_blakePath : m_sfvPath, checkInfo);
        } catch (const FuzzProgramEnded&) {
        }
        const ChecksumList& rec = m_program.Run.Checksums;
        if (rec.FileName.size() != rec.Checksum.size()) __builtin_trap();
    }

private:
    Program& m_program = FuzzProgram::Get();
    std::string m_sfvPath;
    std::string m_blakePath;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ReaderSetup setup;
    setup.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
