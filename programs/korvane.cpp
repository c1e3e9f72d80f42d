#include "app/window/korvane_app.h"

wxIMPLEMENT_APP(CkorvaneApp);
