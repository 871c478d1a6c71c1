// The fuzz entry point without libFuzzer: runs LLVMFuzzerTestOneInput once over every file named
// on the command line, or inside a folder named there. CTest runs it over the committed corpus,
// so a build without clang still replays every input the fuzzer has kept.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::vector<fs::path> pliki;
  for (int i = 1; i < argc; ++i) {
    const fs::path sciezka(argv[i]);
    if (fs::is_directory(sciezka)) {
      for (const auto& wpis : fs::directory_iterator(sciezka))
        // Dot files are the folder's own (.gitattributes), not inputs.
        if (wpis.is_regular_file() && wpis.path().filename().string()[0] != '.')
          pliki.push_back(wpis.path());
    } else {
      pliki.push_back(sciezka);
    }
  }
  std::sort(pliki.begin(), pliki.end());
  if (pliki.empty()) {
    std::fprintf(stderr, "no input files\n");
    return 2;
  }
  for (const fs::path& plik : pliki) {
    std::ifstream wejscie(plik, std::ios::binary);
    if (!wejscie) {
      std::fprintf(stderr, "cannot read %s\n", plik.string().c_str());
      return 2;
    }
    const std::vector<char> bajty{std::istreambuf_iterator<char>(wejscie), {}};
    // Printed first, so that a crash names the input that caused it.
    // string(): on Windows a path holds wide characters.
    std::printf("%s\n", plik.string().c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bajty.data()), bajty.size());
  }
  std::printf("%zu inputs decoded without a crash\n", pliki.size());
  return 0;
}
