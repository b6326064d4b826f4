// Replays the files of a fuzz corpus through the fuzz entry point in the normal
// build, so that every seed and every input that once failed keeps passing.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte);

int main(int argc, char** argv)
{
    int bestanden = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& item : std::filesystem::directory_iterator(argv[i])) {
            if (!item.is_regular_file())
                continue;
            std::ifstream bestand(item.path(), std::ios::binary);
            const std::vector<char> inhoud{std::istreambuf_iterator<char>(bestand), std::istreambuf_iterator<char>()};
            std::printf("%s\n", item.path().filename().c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(inhoud.data()), inhoud.size());
            ++bestanden;
        }
    }
    std::printf("%d bestanden herhaald\n", bestanden);
    return bestanden > 0 ? 0 : 1;
}
