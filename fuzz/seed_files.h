// Writing a seed corpus: named files into a target's folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvane::seeds {

using Seeds = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

// False when a seed is empty (a generator fault) or could not be written.
inline bool WriteSeeds(const std::filesystem::path& folder, const Seeds& seeds)
{
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : seeds) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (bytes.empty() || !out)
            return false;
    }
    return true;
}

// libFuzzer's dictionary format: one quoted word a line (escapes as \xNN).
inline bool WriteDictionary(const std::filesystem::path& file, const std::vector<std::string>& words)
{
    std::ofstream out(file);
    for (const std::string& word : words)
        out << '"' << word << "\"\n";
    return static_cast<bool>(out);
}

// The whole of a seed maker's main: one argument, the folder the target
// folders go in; 1 when `write` fails, 2 on a wrong command line.
inline int SeedMakerMain(int argc, char** argv, const std::function<bool(const std::filesystem::path&)>& write)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEEDS_FOLDER\n", argv[0]);
        return 2;
    }
    if (!write(argv[1])) {
        std::fprintf(stderr, "%s: could not write the seeds under %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}

}  // namespace korvane::seeds
