// Writes the seed corpora and dictionaries of the command, script and batch
// fuzzers: every command name of the pages, catalogue items of each kind,
// addresses that try to leave the site, short sessions, and runner scripts
// with every kind of step and every kind of mistake.
#include "app/command_table.h"
#include "fuzz/seed_files.h"

#include <fstream>
#include <string>

namespace {

using namespace korvane;
using seeds::Seeds;
using seeds::WriteDictionary;
using seeds::WriteSeeds;
namespace fs = std::filesystem;

// Copies the characters only, with no terminating zero, so a seed holds exactly what the literal
// shows. A literal passed here ends at its first zero byte, because it becomes a std::string on
// the way.
std::vector<uint8_t> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Catalogue items whose name tries to reach outside the kind's folder.
const char* const escapes[] = {
    "stick_../../../etc/passwdx", "jante/../../secret.bmpx", "anten_%2e%2e%2fsecret.bmpx",
    "trape_..\\..\\secret.bmpx",  "jante1.bmp?x=1x",         "stick_/etc/passwdx",
    "anten_..x",                   "trape_%252e%252e/x",      "stick_%c0%ae%c0%ae/x",
};

// Builds single-command seeds first, then whole sessions in which a newline parts one command from
// the next.
Seeds CommandSeeds()
{
    Seeds seeds;
    // The seed is named by the command's index, so inserting a command into the table shifts the
    // names of the seeds after it.
    for (int i = 0; i < CommandCount(); ++i)
        seeds.push_back({"command_" + std::to_string(i), Text(std::string(CommandName(i)))});
    // Seeds are numbered from 0, as the texts themselves hold slashes and could not serve as file
    // names.
    int n = 0;
    for (const char* escape : escapes)
        seeds.push_back({"escape_" + std::to_string(n++), Text(escape)});
    seeds.push_back({"session_every_layer",
                     Text("jante1.bmpx\nstick_flamme.bmpx\ncolor_white\nstick_plus\nstick_reverse\n"
                          "trape_ronde.bmpx\ntrappe_moins\nanten_courte.bmpx\nantenne_left\ncar_down40\nsave")});
    seeds.push_back({"session_larger_rims",
                     Text("dialog_taille\nwheel_up3\nd380\ndisque_rouge\ninversion_disque\nsepia\navant_apres\nreset")});
    // Five opens in all, so a rotation of up to four paths also gets as far as its cancellation.
    seeds.push_back({"session_opens", Text("open\ndetect\nopen\nopen\nopen\nopen\ndetect_end")});
    seeds.push_back({"session_nudges", Text("left_plus\nleft_plus\nright_moins\nright_left\ndetect\ndialog_taille_en")});
    std::string toTheFloor = "detect\n";
    // Each pass nudges both wheels once, giving 120 commands. Every line ends in a newline, so the
    // commands appended below need no separator.
    for (int press = 0; press < 60; ++press)
        toTheFloor += "left_moins\nright_moins\n";
    seeds.push_back({"session_radius_floor", Text(toTheFloor + "dialog_taille\njante1.bmpx\nwheel_up3\ncar_down60")});
    // One item followed by nine presses of the same size command.
    seeds.push_back({"session_sizes", Text("stick_x.bmpx\nstick_moins\nstick_moins\nstick_moins\nstick_moins\n"
                                           "stick_moins\nstick_moins\nstick_moins\nstick_moins\nstick_moins")});
    return seeds;
}

// Feeds both the script and the batch corpus, so a change here reaches both fuzzers.
Seeds ScriptSeeds()
{
    // The drag numbers sit on both sides of the 32-bit limit: 99999999999 does not fit an int,
    // while 2147483647 and -2147483648 in far_circles are the last values that do.
    return {{"every_step", Text("# a session\nopen /tmp/car.bmp\napp:detect\ndialog_taille 17\njante1.bmpx\n"
                                "drag 10 20 30 40\nstate\nsave out.bmp\ndialog_taille_en cancel\n")},
            {"crlf", Text("open\r\ndetect\r\ndialog_taille none\r\n\r\nstate\r\n")},
            {"no_last_line_end", Text("APP:open\nsave\tout file.bmp")},
            {"bad_rim_size", Text("open a.bmp\ndialog_taille 25\nstate\n")},
            {"bad_drag", Text("drag 1 2 3\n")},
            {"drag_too_large", Text("drag 99999999999 0 0 0\n")},
            {"state_with_words", Text("state now\n")},
            {"blank_lines", Text("\n \t\n#\n\f\v\n")},
            {"every_layer", Text("jante1.bmpx\nstick_a.bmpx\ntrape_a.bmpx\nanten_a.bmpx\ndrag 640 500 700 480\n"
                                 "color_white\ncar_down30\nwheel_up2\nsave x.bmp\nstate\n")},
            {"marks", Text("detect\ndrag 300 300 320 310\nleft_plus\ndetect_end\ndialog_taille_en 24\nstate\n")},
            // Circles far outside the picture, one with a radius taken below
            // the floor: the rims, discs, marks and lowering must still end.
            {"far_circles", Text("detect\ndrag 300 300 -2147483648 300\ndrag 900 300 2147483647 -2147483648\n"
                                 "left_moins\nleft_moins\nright_moins\ndialog_taille 13\njante1.bmpx\nwheel_up1\n"
                                 "car_down30\nstate\n")},
            {"radius_floor", Text("detect\ndrag 300 300 301 300\nleft_moins\nleft_moins\nright_moins\n"
                                  "dialog_taille 24\njante1.bmpx\nd380\ncar_down60\nstate\n")}};
}

// Entries use libFuzzer's dictionary escapes, with each backslash doubled again for C++: "\\x0A"
// is a newline to the fuzzer and "\\\\" a single backslash.
std::vector<std::string> CommandWords()
{
    std::vector<std::string> words = {"stick_", "trape_", "anten_", ".bmp", "\\x0A", "..", "/", "%2e", "\\\\"};
    for (int i = 0; i < CommandCount(); ++i)
        words.emplace_back(CommandName(i));
    return words;
}

}  // namespace

int main(int argc, char** argv)
{
    return seeds::SeedMakerMain(argc, argv, [](const fs::path& root) {
        // Starts from the command words, so the script dictionary contains the whole command
        // dictionary.
        std::vector<std::string> scriptWords = CommandWords();
        // The trailing spaces belong to the words: an argument can follow directly.
        scriptWords.insert(scriptWords.end(), {"open ", "save ", "drag ", "state", "app:", "cancel", "none", "# "});
        // The chain stops at the first write that fails, leaving the later corpora and
        // dictionaries unwritten, and the callback then returns false.
        return WriteSeeds(root / "fuzz_command", CommandSeeds()) &&
               WriteDictionary(root / "fuzz_command.dict", CommandWords()) &&
               WriteSeeds(root / "fuzz_script", ScriptSeeds()) &&
               WriteDictionary(root / "fuzz_script.dict", scriptWords) &&
               WriteSeeds(root / "fuzz_batch", ScriptSeeds()) && WriteDictionary(root / "fuzz_batch.dict", scriptWords);
    });
}
