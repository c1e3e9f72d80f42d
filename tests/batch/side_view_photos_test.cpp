// The shared side-view photos through korvane-batch as a person would use
// it (open, detect, look at the state): the table of what each photo gave
// and the count of usable ones; a wrong pair must never be shown as a checked
// one. Skipped where the photos are absent.
#include "tests/batch/batch_process.h"
#include "tests/support/photo_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace korvane {
namespace {

using fixtures::ManifestPhoto;
using fixtures::TrueWheel;
using test::JsonValue;

// Usable: the centre within a quarter of the tyre radius of the true centre
// and the radius between the rim and the tyre, 0.5 to 1.15 of the tyre.
bool Usable(const TrueWheel& truth, int x, int y, int radius)
{
    return std::hypot(x - truth.x, y - truth.y) <= 0.25 * truth.tyreRadius && radius >= 0.5 * truth.tyreRadius &&
           radius <= 1.15 * truth.tyreRadius;
}

// The 3/4 view among the shared photos: judged only on not being shown as
// a confident side view.
bool IsSlantedView(const ManifestPhoto& photo)
{
    return photo.notes.find("NOT a true profile") != std::string::npos;
}

struct Outcome {
    std::string file;
    std::string detectedBy;  // "" for none
    bool checked = false;
    bool usable = false;
    bool slanted = false;
};

std::vector<Outcome> RunFolder(const std::string& folder)
{
    const std::vector<ManifestPhoto> photos = fixtures::ReadPhotoManifest(folder);
    std::string script;
    for (const ManifestPhoto& photo : photos)
        script += "open " + folder + "/" + photo.file + "\ndetect\nstate\n";
    test::TemporaryFolder work;
    const std::string scriptFile = (work.Path() / "script.txt").string();
    test::WriteFile(scriptFile, script);
    const test::BatchRun run = test::RunBatch({"--site-root", "file://" + work.Path().string() + "/", scriptFile});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<JsonValue> states = test::EventsOfKind(test::EventsIn(run.out), "state");
    EXPECT_EQ(states.size(), photos.size());
    std::vector<Outcome> outcomes;
    for (size_t i = 0; i < photos.size() && i < states.size(); ++i) {
        const JsonValue& state = states[i];
        Outcome outcome{photos[i].file, state["detectedBy"].IsNull() ? "" : state["detectedBy"].text,
                        state["wheelsChecked"].type == JsonValue::Type::boolean && state["wheelsChecked"].boolean};
        if (!outcome.detectedBy.empty()) {
            outcome.usable = true;
            for (int k = 0; k < 2; ++k)
                outcome.usable = outcome.usable &&
                                 Usable(photos[i].wheels.at(k), static_cast<int>(state["wheelX"].items.at(k).Int()),
                                        static_cast<int>(state["wheelY"].items.at(k).Int()),
                                        static_cast<int>(state["wheelRadius"].items.at(k).Int()));
        }
        outcome.slanted = IsSlantedView(photos[i]);
        outcome.usable = outcome.usable && !outcome.slanted;
        outcomes.push_back(outcome);
    }
    return outcomes;
}

TEST(SideViewPhotos, UsableCirclesAndNoConfidentFalsePair)
{
    const std::string shared = fixtures::SharedPhotoDir();
    if (shared.empty())
        GTEST_SKIP() << "no shared photos beside the source tree";
    int usable = 0, sideViews = 0, confidentFalse = 0;
    std::printf("%-16s %-14s %-9s %s\n", "photo", "detected by", "checked", "circles");
    for (const std::string& folder : {shared, shared + "/dev"}) {
        for (const Outcome& outcome : RunFolder(folder)) {
            const bool slanted = outcome.slanted;
            const bool shownAsSure = !outcome.detectedBy.empty() && outcome.checked;
            std::printf("%-16s %-14s %-9s %s\n", outcome.file.c_str(),
                        outcome.detectedBy.empty() ? "none" : outcome.detectedBy.c_str(),
                        outcome.detectedBy.empty() ? "-" : (outcome.checked ? "yes" : "no"),
                        slanted ? (shownAsSure ? "3/4 view shown as a side view" : "3/4 view, not shown as sure")
                                : (outcome.usable ? "usable" : "NOT usable"));
            if (slanted) {
                confidentFalse += shownAsSure;
                continue;
            }
            ++sideViews;
            usable += outcome.usable;
            confidentFalse += shownAsSure && !outcome.usable;
        }
    }
    std::printf("usable on %d of %d side views; %d pairs shown as checked that are wrong\n", usable, sideViews,
                confidentFalse);
    RecordProperty("usable", usable);
    RecordProperty("confident_false_pairs", confidentFalse);
    EXPECT_GT(sideViews, 0);
    EXPECT_EQ(confidentFalse, 0) << "a wrong pair is shown as if it were checked";
}

}  // namespace
}  // namespace korvane
