// A long seeded random walk through the editor, as a person clicking
// around for hours would drive it: opens of good and bad photos,
// detections, rim sizes, every command of the pages, catalogue items (some
// of which fail to download or are no picture), drags and saves.
#pragma once

#include "app/command_table.h"
#include "app/editor.h"
#include "app/private_folder.h"
#include "detect/unwaited_tasks.h"
#include "picture_io/bmp_writer.h"
#include "tests/picture_io/sample_photos.h"
#include "tests/soak/state_invariants.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/catalogue_files.h"
#include "tests/support/recording_desktop.h"
#include "tests/support/synthetic_car.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace korvane::test {

class SoakWalk {
public:
    explicit SoakWalk(uint32_t seed)
        : random_(seed),
          editor_(state_, desktop_, "http://site.test/", CatalogueFilesIn(folder_))
    {
        WritePhotos();
        desktop_.fetch = [this](const std::string&, const std::string& file) { return Fetch(file); };
        state_.languageCode = languageFrench;
        editor_.Start();
    }

    // One random step; returns what it did, for the failure message.
    std::string Step()
    {
        const int draw = Uniform(0, 999);
        std::string done;
        if (draw < 25)
            done = Open();
        else if (draw < 37)
            done = Detect();
        else if (draw < 77)
            done = ChooseRimSize();
        else if (draw < 227)
            done = CatalogueItem();
        else if (draw < 347)
            done = Drag();
        else if (draw < 377)
            done = Save();
        else if (draw < 389)
            done = FarDrag();
        else if (draw < 398)
            done = ShrinkWheels();
        else
            done = NamedCommand();
        ForgetWhatTheDesktopSaw();
        return done;
    }

    // Back to the same shape of state whatever the walk did: the first good
    // photo loaded, every layer off. Memory is compared at these points.
    void Settle()
    {
        editor_.LoadPhoto(photos_[0]);
        ForgetWhatTheDesktopSaw();
        // Transforms a detection no longer needed may still be running.
        WaitForUnwaitedThreads();
    }

    const EditState& State() const { return state_; }
    const RimSizeExpectation& ExpectedRimSize() const { return rimSize_; }
    int Detections() const { return detections_; }
    int WaitCursorDepth() const { return desktop_.waitCursorDepth; }

private:
    // Good cars of a few sizes (one of them fitted on loading), then photos
    // the loader refuses for each reason it has.
    void WritePhotos()
    {
        const fixtures::SyntheticCarOptions cars[] = {
            {.width = 700, .height = 350},
            {.width = 640, .height = 400, .bodyColour = {30, 140, 40}, .shadow = false, .noise = 12, .seed = 7},
            {.width = 1100, .height = 500, .leftAt = 0.25, .rightAt = 0.75, .spokes = 7, .blurPasses = 1},
        };
        for (const fixtures::SyntheticCarOptions& options : cars) {
            const fixtures::SyntheticPicture car = fixtures::MakeSyntheticCar(options);
            photos_.push_back(folder_.FileNamed("car" + std::to_string(photos_.size()) + ".bmp"));
            EXPECT_TRUE(WriteBmpFile(car.pixels.data(), photos_.back(), car.width, car.height));
        }
        const fixtures::SyntheticPicture small = fixtures::UniformPicture(400, 150, {90, 90, 90});
        photos_.push_back(folder_.FileNamed("small.bmp"));
        EXPECT_TRUE(WriteBmpFile(small.pixels.data(), photos_.back(), small.width, small.height));
        photos_.push_back(folder_.FileNamed("notes.bmp"));
        EXPECT_TRUE(WriteFileBytes(photos_.back(), {'n', 'o', 't', 'e', 's'}));
        photos_.push_back(folder_.FileNamed("huge.bmp"));
        EXPECT_TRUE(WriteFileBytes(photos_.back(), samples::BmpHeaderClaiming(100000, 100000)));
        photos_.push_back(folder_.FileNamed("car.gif"));
        EXPECT_TRUE(WriteFileBytes(photos_.back(), {'G', 'I', 'F', '8', '9', 'a'}));
        photos_.push_back(folder_.FileNamed("missing.jpg"));
    }

    // What the site answers: mostly a picture of the layer's kind, sometimes
    // nothing, a file that is no picture or one that claims 30000 x 30000.
    bool Fetch(const std::string& file)
    {
        const int draw = Uniform(0, 99);
        if (draw < 8)
            return false;
        if (draw < 12)
            return WriteFileBytes(file, {'<', 'h', 't', 'm', 'l', '>'});
        if (draw < 15)
            return WriteFileBytes(file, samples::BmpHeaderClaiming(30000, 30000));
        const bool rim = file == editor_.Files().rim;
        const int width = rim ? 64 : Uniform(20, 90);
        const int height = rim ? 64 : Uniform(10, 60);
        const RgbPicture picture = Chequered(width, height, 5, {255, 255, 255}, {0, 0, 0});
        return WriteFileBytes(file, EncodeTrueColourBmp(picture, Uniform(0, 1) ? 24 : 32));
    }

    std::string Open()
    {
        const std::string photo = photos_[static_cast<size_t>(Uniform(0, static_cast<int>(photos_.size()) - 1))];
        desktop_.openAnswers.push_back(photo);
        editor_.HandleAppCommand("open");
        return "open " + photo;
    }

    std::string Detect()
    {
        editor_.HandleAppCommand("detect");
        if (state_.uiState == uiAdjustingWheels)
            ++detections_;
        return "detect";
    }

    // Answers whose entry is known: a selection alone, typed text alone, a
    // selection with its text, no selection, or a cancellation.
    std::string ChooseRimSize()
    {
        const int entry = Uniform(0, 11);
        RimSizeAnswer answer;
        int expectedIndex = entry;
        switch (Uniform(0, 4)) {
        case 0: answer = {false, entry, ""}; break;
        case 1: answer = {false, -1, std::to_string(13 + entry)}; break;
        case 2: answer = {false, entry, std::to_string(13 + entry)}; break;
        case 3: answer = {false, -1, ""}, expectedIndex = -1; break;
        default: answer = {true, -1, ""}, expectedIndex = rimSize_.index; break;
        }
        desktop_.rimSizeAnswers.push_back(answer);
        const char* command = Uniform(0, 1) ? "dialog_taille" : "dialog_taille_en";
        editor_.HandleAppCommand(command);
        rimSize_ = {expectedIndex, expectedIndex + 13};
        return std::string(command) + (answer.cancelled ? " cancelled" : " entry " + std::to_string(expectedIndex));
    }

    // Any command of the pages; the ones that ask a question find no answer
    // queued and are cancelled.
    std::string NamedCommand()
    {
        const std::string command(CommandName(Uniform(0, CommandCount() - 1)));
        editor_.HandleAppCommand(command);
        if (command == "detect" && state_.uiState == uiAdjustingWheels)
            ++detections_;
        // The rim-size question, also as "Aller au menu" asks it.
        if (!desktop_.rimSizeDialogs.empty())
            rimSize_.inches = rimSize_.index + 13;
        if (command.rfind("wheel_up", 0) == 0)
            rimSize_.inches = rimSize_.index + 13 + (command.back() - '0');
        // A step back or forth takes the rim size the work had then.
        if (command == "undo" || command == "redo")
            rimSize_ = {state_.rimSizeIndex, state_.rimSizeInches};
        return command;
    }

    std::string CatalogueItem()
    {
        static const char* const items[] = {"jante1.bmpx", "jante7.bmpx", "stick_flamme.bmpx", "stick_bande.bmpx",
                                            "trape_ronde.bmpx", "anten_courte.bmpx", "anten_longue.bmpx",
                                            "stick_../../x.bmpx"};
        const char* item = items[Uniform(0, 7)];
        editor_.HandleAppCommand(item);
        return item;
    }

    // Press, a few moves and release anywhere in the client area.
    std::string Drag()
    {
        const Point from{Uniform(0, 1279), Uniform(0, 1023)};
        const Point to{from.x + Uniform(-200, 200), from.y + Uniform(-200, 200)};
        editor_.OnMouseMove(from);
        editor_.OnLeftButtonDown(from);
        editor_.OnMouseMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        editor_.OnMouseMove(to);
        editor_.OnLeftButtonUp(to);
        return "drag " + std::to_string(from.x) + "," + std::to_string(from.y) + " to " + std::to_string(to.x) + "," +
               std::to_string(to.y);
    }

    // A release at an end of the int range: a mark or an overlay lands far
    // outside the picture, as a script can leave it.
    std::string FarDrag()
    {
        const Point from{Uniform(0, 1279), Uniform(0, 1023)};
        const Point to{Uniform(0, 1) ? INT_MAX : INT_MIN, Uniform(0, 1) ? INT_MAX : INT_MIN};
        editor_.OnLeftButtonDown(from);
        editor_.OnLeftButtonUp(to);
        return "far drag " + std::to_string(from.x) + "," + std::to_string(from.y) + " to " + std::to_string(to.x) +
               "," + std::to_string(to.y);
    }

    // "minus" pressed until a wheel's radius is at its floor.
    std::string ShrinkWheels()
    {
        const char* command = Uniform(0, 1) ? "left_moins" : "right_moins";
        for (int press = 0; press < 200; ++press)
            editor_.HandleAppCommand(command);
        return std::string(command) + " 200 times";
    }

    // Into a handful of names, so some saves replace an earlier one (after
    // a yes or a no) and some are cancelled.
    std::string Save()
    {
        const int name = Uniform(0, 4);
        desktop_.yesNoAnswer = Uniform(0, 1) == 1;
        if (name == 4)
            desktop_.saveAnswers.push_back(std::nullopt);
        else
            desktop_.saveAnswers.push_back(folder_.FileNamed("saved" + std::to_string(name) + ".png"));
        editor_.HandleAppCommand("save");
        return "save " + std::to_string(name);
    }

    // The recording desktop keeps everything; a walk of thousands of steps
    // must not measure that.
    void ForgetWhatTheDesktopSaw()
    {
        desktop_.navigations = {};
        desktop_.backgrounds = {};
        desktop_.pictures = {};
        desktop_.cursors = {};
        desktop_.notices = {};
        desktop_.questions = {};
        desktop_.rimSizeDialogs = {};
        desktop_.downloads = {};
        desktop_.openAnswers = {};
        desktop_.saveAnswers = {};
        desktop_.rimSizeAnswers = {};
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937 random_;
    PrivateFolder folder_;
    EditState state_;
    RecordingDesktop desktop_;
    Editor editor_;
    std::vector<std::string> photos_;  // the good ones first
    RimSizeExpectation rimSize_;
    int detections_ = 0;
};

}  // namespace korvane::test
