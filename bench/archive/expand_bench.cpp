// Throughput of the archive's expander (MB/s of output) on a deterministic mixed corpus of several megabytes.
//   archive_expand_bench [benchmark options]
//   archive_expand_bench --write-corpus DIR   writes corpus.bin, corpus.lh5p (our payload) and corpus.lzh
//                                              (the same stream as an -lh5- member) for compare.sh
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <iostream>

#include "archive/zarn_stream_routines.h"
#include "tests/archive/sample_data.h"
#include "tools/archive-writer/lh5_encoder.h"
#include "tools/archive-writer/lzh_member.h"

namespace {

// About 8 MB: text, mesh-like floats, random bytes, long runs and repeated blocks, in 64 KB slices.
const TBytes& Corpus() {
  static const TBytes corpus = [] {
    TBytes out;
    for (std::uint32_t i = 0; out.size() < 8u << 20; ++i) {
      TBytes part;
      switch (i % 5) {
        case 0: part = WordText(65536, i); break;
        case 1: part = MeshLike(65536, i); break;
        case 2: part = RandomBytes(16384, i); break;
        case 3: part = TBytes(32768, static_cast<std::uint8_t>(i)); break;
        default: part = RepeatedBlock(65536, 1000 + i, i); break;
      }
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }();
  return corpus;
}

const TBytes& CompressedCorpus() {
  static const TBytes payload = CompressLh5(Corpus());
  return payload;
}

void BM_ExpandStream(benchmark::State& state) {
  const TBytes& payload = CompressedCorpus();
  TMemoryStream dest;
  for (auto _ : state) {
    TMemoryStream source(payload);
    dest.SetPosition(0);  // the stream keeps its capacity, so this times expansion, not allocation
    ExpandStream(source, dest);
    benchmark::DoNotOptimize(dest.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(Corpus().size()));
  state.counters["ratio%"] = 100.0 * static_cast<double>(payload.size()) / static_cast<double>(Corpus().size());
}
BENCHMARK(BM_ExpandStream)->Unit(benchmark::kMillisecond);

void BM_CompressLh5(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CompressLh5(Corpus()).size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(Corpus().size()));
}
BENCHMARK(BM_CompressLh5)->Unit(benchmark::kMillisecond)->Iterations(2);

int WriteCorpus(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  const TBytes& payload = CompressedCorpus();
  WriteWholeFile((dir / "corpus.bin").string(), Corpus());
  WriteWholeFile((dir / "corpus.lh5p").string(), payload);
  WriteWholeFile((dir / "corpus.lzh").string(),
                 LzhWithMember(2, "corpus.bin", std::span(payload).subspan(4), Corpus()));
  std::cout << "corpus " << Corpus().size() << " bytes, our lh5 stream " << payload.size() - 4 << " bytes\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-corpus") == 0) return WriteCorpus(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
