// Our CRC-32 and MD5 against zlib's crc32() and OpenSSL's MD5 over the same buffers.

#include "engine/Crc32.h"
#include "engine/Crc32Kernels.h"
#include "engine/Md5.h"

#include <benchmark/benchmark.h>
#include <openssl/md5.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Seeded with the size, so each size gets the same bytes on every run and every routine of that
// size hashes identical input; the 1 KiB buffer always comes from seed 1024.
std::vector<std::uint8_t> RandomBuffer(std::int64_t size)
{
    std::mt19937_64 generator(static_cast<std::uint64_t>(size));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // Keeps only the low byte of each 64-bit draw.
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

void BufferSizes(benchmark::internal::Benchmark* bench)
{
    // 1024, 65536, 1048576 and 67108864 bytes, from small calls where setup weighs most up to
    // large buffers.
    for (std::int64_t size :
         {std::int64_t{1} << 10, std::int64_t{64} << 10, std::int64_t{1} << 20, std::int64_t{64} << 20})
        bench->Arg(size);
}

// Supported defaults to nullptr, so a kernel without a check always runs.
template <std::uint32_t (*Crc)(std::uint32_t, const void*, std::size_t), bool (*Supported)() = nullptr>
void BM_Crc32(benchmark::State& state)
{
    if (Supported != nullptr && !Supported()) {
        // Reports the run as skipped with this message instead of running a kernel the CPU cannot
        // execute.
        state.SkipWithError("this CPU lacks the instructions");
        return;
    }
    const auto buffer = RandomBuffer(state.range(0));
    for (auto _ : state) {
        // Each iteration starts again from 0, so the figure is one whole-buffer CRC, not a chained
        // one.
        std::uint32_t crc = Crc(0, buffer.data(), buffer.size());
        benchmark::DoNotOptimize(crc);
    }
    // Bytes per iteration times iterations, which lets the library report throughput.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Crc32_Zlib(benchmark::State& state)
{
    const auto buffer = RandomBuffer(state.range(0));
    for (auto _ : state) {
        // zlib takes the length as uInt; the largest buffer here, 64 MiB, fits in it.
        uLong crc = crc32(0L, buffer.data(), static_cast<uInt>(buffer.size()));
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Md5_Ours(benchmark::State& state)
{
    const auto buffer = RandomBuffer(state.range(0));
    for (auto _ : state) {
        // A fresh hasher per iteration, so setup and finalisation are timed with the hashing, as
        // in the OpenSSL version.
        Md5Hasher md5;
        md5.Update(buffer.data(), buffer.size());
        benchmark::DoNotOptimize(md5.Final());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The low-level MD5 calls are deprecated in OpenSSL 3 but have the least overhead per call,
// which keeps the small buffers a fair comparison.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void BM_Md5_OpenSsl(benchmark::State& state)
{
    const auto buffer = RandomBuffer(state.range(0));
    for (auto _ : state) {
        MD5_CTX context;
        unsigned char digest[MD5_DIGEST_LENGTH];
        MD5_Init(&context);
        MD5_Update(&context, buffer.data(), buffer.size());
        MD5_Final(digest, &context);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
#pragma GCC diagnostic pop

} // namespace

BENCHMARK(BM_Crc32<Crc32Update>)->Name("BM_Crc32_Ours")->Apply(BufferSizes);
// Runs only where Crc32ClmulSupported returns true; elsewhere each size is reported as skipped.
BENCHMARK(BM_Crc32<Crc32UpdateClmul, Crc32ClmulSupported>)->Name("BM_Crc32_OursClmul128")->Apply(BufferSizes);
BENCHMARK(BM_Crc32<Crc32UpdateSlicing>)->Name("BM_Crc32_OursSlicing")->Apply(BufferSizes);
BENCHMARK(BM_Crc32_Zlib)->Apply(BufferSizes);
BENCHMARK(BM_Md5_Ours)->Apply(BufferSizes);
BENCHMARK(BM_Md5_OpenSsl)->Apply(BufferSizes);
