// Running korvane-batch as a separate process, on a tiny site made in a
// temporary folder, and reading its events back.
#pragma once

#include "tests/batch/json_reader.h"
#include "tests/support/bmp_bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace korvane::test {

namespace fs = std::filesystem;

// A folder of its own for one test, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "korvane-batch-test-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

inline void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// An uncompressed 24-bit BMP of one colour (blue, green, red).
inline std::string PlainBmp(int width, int height, uint8_t blue, uint8_t green, uint8_t red)
{
    const std::vector<uint8_t> file = EncodeTrueColourBmp(RgbPicture(width, height, {red, green, blue}));
    return std::string(file.begin(), file.end());
}

struct BatchRun {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// Starts korvane-batch with `arguments`, its streams as `actions` set them,
// and an environment without the site settings, where `environment`
// ("NAME=value") replaces what it names. The process, or -1.
inline pid_t SpawnBatch(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                        const posix_spawn_file_actions_t& actions)
{
    std::vector<std::string> argv{KORVANE_BATCH_EXECUTABLE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> argvPointers;
    for (std::string& argument : argv)
        argvPointers.push_back(argument.data());
    argvPointers.push_back(nullptr);

    const auto replaced = [&](const char* variable) {
        for (const std::string& setting : environment) {
            const size_t name = setting.find('=') + 1;
            if (std::strncmp(variable, setting.c_str(), name) == 0)
                return true;
        }
        return false;
    };
    std::vector<std::string> env;
    for (char** variable = environ; *variable; ++variable) {
        if (std::strncmp(*variable, "KORVANE_SITE_", 13) != 0 && !replaced(*variable))
            env.emplace_back(*variable);
    }
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envPointers;
    for (std::string& variable : env)
        envPointers.push_back(variable.data());
    envPointers.push_back(nullptr);

    pid_t child = -1;
    if (posix_spawn(&child, argvPointers[0], &actions, nullptr, argvPointers.data(), envPointers.data()) != 0)
        return -1;
    return child;
}

// Runs korvane-batch with `arguments`, `input` on its standard input, and an
// environment as SpawnBatch makes it.
inline BatchRun RunBatch(const std::vector<std::string>& arguments, const std::string& input = "",
                         const std::vector<std::string>& environment = {})
{
    TemporaryFolder streams;
    const fs::path in = streams.Path() / "in", out = streams.Path() / "out", err = streams.Path() / "err";
    WriteFile(in, input);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    BatchRun run;
    if (const pid_t child = SpawnBatch(arguments, environment, actions); child > 0) {
        int status = 0;
        if (waitpid(child, &status, 0) == child && WIFEXITED(status))
            run.exitStatus = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

// The JSON objects among `text`'s lines; other lines (the edge detector's
// progress) are skipped, as any reader of the events does.
inline std::vector<JsonValue> EventsIn(const std::string& text)
{
    std::vector<JsonValue> events;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] != '{')
            continue;
        std::optional<JsonValue> event = ParseJson(line);
        EXPECT_TRUE(event) << "not JSON: " << line;
        if (event)
            events.push_back(std::move(*event));
    }
    return events;
}

// The events of one kind, in order.
inline std::vector<JsonValue> EventsOfKind(const std::vector<JsonValue>& events, const std::string& kind)
{
    std::vector<JsonValue> chosen;
    for (const JsonValue& event : events) {
        if (event.Has("event") && event["event"].text == kind)
            chosen.push_back(event);
    }
    return chosen;
}

}  // namespace korvane::test
