#include "app/Application.h"
#include "app/ProcessPrivacy.h"
#include "app/StartupMessages.h"
#include "app/WindowRun.h"
#include "window/SubnetWindow.h"

#include <optional>

int main(int argc, char** argv) {
    const TProcessPrivacy privacy;
    DropEngineStartNotices();
    // Qt takes options of its own from the command line: a style sheet to read, a folder of
    // plugins to load. The program takes none, so Qt is given the program's name alone.
    char programName[] = "subnetcalc";
    char* qtArguments[] = {argc > 0 ? argv[0] : programName, nullptr};
    int qtArgumentCount = 1;
    std::optional<TApplication> application;
    {
        const TPlatformStartGate gate("subnetcalc: cannot open the window: ");
        application.emplace(qtArgumentCount, qtArguments);
    }
    privacy.Tidy();
    return RunWindow(*application, new TfmIpaddress());
}
