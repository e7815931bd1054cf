// Whole files through the file routines, from the page cache, against the kernels alone on
// the same bytes in memory: what reading, settings and progress cost on top of the hashing.

#include "engine/Crc32.h"
#include "engine/FileHashing.h"
#include "engine/Md5.h"
#include "records/RunRecords.h"
#include "host/UiHost.h"
#include "settings/ConfigStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kFileSize = std::size_t{256} << 20;

class SilentHost : public UiHost {
public:
    void ShowError(const std::string&) override {}
    void ShowInfo(const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    ConfigErrorAnswer ShowConfigError(const ConfigErrorReport&) override { return ConfigErrorAnswer::Ok; }
    ErrorDialogAnswer ShowErrorDialog(const ErrorDialogRequest&) override { return ErrorDialogAnswer::Cancel; }
    BugNoticeAnswer ShowBugNotice(const std::vector<std::string>&) override { return BugNoticeAnswer::Closed; }
    void EndProgram(int exitCode) override { std::exit(exitCode); }
};

// A configuration and a file of random bytes in a temporary folder, made once per run.
struct BenchFiles {
    BenchFiles()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        ::mkdir((folder + "/quorvane").c_str(), 0700);
        bytes.resize(kFileSize);
        std::mt19937_64 random(1);
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            const std::uint64_t word = random();
            std::memcpy(bytes.data() + i, &word, 8);
        }
        file = folder + "/data.bin";
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~BenchFiles()
    {
        ::unlink(file.c_str());
        ::unlink((folder + "/quorvane/quorvane.cfg").c_str());
        ::rmdir((folder + "/quorvane").c_str());
        ::rmdir(folder.c_str());
    }
    void UseBlockSize(long long setting) const
    {
        std::ofstream(folder + "/quorvane/quorvane.cfg")
            << "[rgBuffers]\nItemIndex=" << setting
            << "\n[CheckBoxVistaWin7Fix]\nchecked=0\n[CheckBoxDisableProgressBar]\nchecked=0\n";
    }

    std::string folder;
    std::string file;
    std::vector<std::uint8_t> bytes;
};

BenchFiles& Files()
{
    static BenchFiles files;
    return files;
}

// A file routine over the whole file; the argument is the block-size setting.
template <FileHashResult (*Routine)(EngineContext&, int, const std::string&, std::string&)>
void BM_File(benchmark::State& state)
{
    Files().UseBlockSize(state.range(0));
    SilentHost host;
    ConfigStore config(host);
    JobFlags flags;
    ChecksumList checksum;
    EngineContext context{config, host, flags, checksum, {}, nullptr, {}};
    std::string text;
    for (auto _ : state) benchmark::DoNotOptimize(Routine(context, AT_FDCWD, Files().file, text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFileSize));
}

// Reading alone: the same file with the same request sizes into one reused buffer, nothing
// hashed. On a machine where a system call is expensive, this bounds the file routines.
void BM_ReadOnly(benchmark::State& state)
{
    static constexpr std::size_t sizes[] = {1025, 16387, 32769, 65537};
    const std::size_t size = sizes[state.range(0)];
    std::vector<std::uint8_t> buffer(size);
    for (auto _ : state) {
        const int fd = ::open(Files().file.c_str(), O_RDONLY | O_CLOEXEC);
        while (::read(fd, buffer.data(), size) > 0) benchmark::ClobberMemory();
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFileSize));
}

// The kernels alone over the same bytes, held in memory.
void BM_MemoryCrc32(benchmark::State& state)
{
    const auto& bytes = Files().bytes;
    for (auto _ : state) benchmark::DoNotOptimize(Crc32Update(0, bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFileSize));
}

void BM_MemoryMd5(benchmark::State& state)
{
    const auto& bytes = Files().bytes;
    for (auto _ : state) {
        Md5Hasher md5;
        md5.Update(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(md5.Final());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFileSize));
}

} // namespace

// Argument: the block-size setting (1 is the default).
BENCHMARK(BM_File<GetFileCRC32>)->Name("BM_FileCrc32")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadOnly)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoryCrc32)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_File<GetFileMD5>)->Name("BM_FileMd5")->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoryMd5)->Unit(benchmark::kMillisecond)->UseRealTime();
