// korvane's window run by a test script: the program the end-to-end tests
// start instead of korvane. The script and the log are its first two
// arguments; the rest go to the window as korvane's own.
#include "app/window/main_window_run.h"
#include "tests/window/driver/test_driver.h"

#include <wx/app.h>

#include <cstdio>

class TestWindowApp : public wxApp {
public:
    bool OnInit() override
    {
        PrepareWindowProcess(*this);
        return true;
    }

    int OnRun() override
    {
        if (argc < 3) {
            std::fputs("usage: korvane-test-window SCRIPT LOG [korvane's options]\n", stderr);
            return 2;
        }
        const std::unique_ptr<TestDriver> driver =
            TestDriver::FromScript(std::string(argv[1].utf8_str()), std::string(argv[2].utf8_str()));
        std::vector<std::string> arguments;
        for (int k = 3; k < argc; ++k)
            arguments.emplace_back(argv[k].utf8_str());
        std::string error;
        const WindowOptions options = ParseWindowOptions(arguments, error);
        if (!error.empty()) {
            std::fprintf(stderr, "korvane-test-window: %s\n", error.c_str());
            return 2;
        }
        const int status = RunMainWindow(options, state_, *driver, *driver);
        return status != 0 ? status : driver->ExitStatus();
    }

private:
    korvane::EditState state_;
};

wxIMPLEMENT_APP(TestWindowApp);
