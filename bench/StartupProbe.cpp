// Starts a program under X and reports, in milliseconds from the exec, when its window was
// mapped, when its result list was first painted, and when an address typed into it had filled
// the list; the main process's peak memory in KiB by then, before the browser pane starts; how
// often a window of it was mapped; the longest a key typed while the pane starts waited for its
// echo in the address box; when the pane showed its page (-1 with --no-page); and the peak
// memory once the page is shown. One line:
//   "mapped painted filled peak maps longest-key page peak-after"
// The window is driven as a user would: a click into the address box, the address, Enter; then,
// once the window has been left alone long enough for the pane to start, one key after another.
#include "XDriver.h"

#include <X11/keysym.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>

using namespace xdriver;

namespace {

constexpr int PaneX = 400, PaneY = 430;

// The program starts its pane once the window has had no input for 250 ms; keys typed from
// a little after that meet the pane's start.
constexpr auto PaneQuietTime = std::chrono::milliseconds(280);
constexpr auto TypingTime = std::chrono::milliseconds(2500);
constexpr auto KeyInterval = std::chrono::milliseconds(15);

// The test page is green all over.
bool PaneShowsPage(Display* display, Window window) {
    const std::vector<unsigned long> pixel = Pixels(display, window, PaneX, PaneY, 1, 1);
    return pixel.size() == 1 && ((pixel[0] >> 8) & 0xFF) > 150 && ((pixel[0] >> 16) & 0xFF) < 60;
}

void TypeAddressAndEnter(Display* display, Window window) {
    Click(display, window, AddressBoxX, AddressBoxY);
    for (const char c : std::string("192.168.1.10")) {
        Key(display, c == '.' ? XK_period : XK_0 + (c - '0'));
    }
    Key(display, XK_Return);
}

// Keys typed one after another, each waited for, while the pane starts. Returns the longest
// wait, and notes when the pane showed its page.
double LongestKeyEcho(ProgramWindow& program, Clock::time_point start, bool expectPage,
                      std::optional<double>& pageShown) {
    double longest = 0;
    const auto stop = Clock::now() + TypingTime;
    for (int key = 0; Clock::now() < stop; ++key) {
        longest = std::max(longest, KeyEcho(program, key));
        if (expectPage && !pageShown && PaneShowsPage(program.display, program.window)) {
            pageShown = MillisecondsSince(start);
        }
        std::this_thread::sleep_for(KeyInterval);
    }
    return longest;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    const bool expectPage = !(argc > 1 && std::string(argv[1]) == "--no-page");
    first += expectPage ? 0 : 1;
    if (argc <= first) {
        Fail("usage: startup_probe [--no-page] PROGRAM [ARGUMENT...]");
    }
    Display* display = OpenDisplay();
    const auto start = Clock::now();
    const pid_t pid = Start(argv + first);
    ProgramWindow program{display, pid};
    WaitFor(
        program, [](Window) { return true; }, start, "no window was mapped");
    const double mapped = MillisecondsSince(start);
    WaitFor(
        program, [&](Window window) { return ListIsPainted(display, window); }, start,
        "the list was never painted");
    const double painted = MillisecondsSince(start);

    TypeAddressAndEnter(display, program.window);
    const auto lastInput = Clock::now();
    WaitFor(
        program, [&](Window window) { return ListIsFilled(display, window); }, start,
        "the list was never filled");
    const double filled = MillisecondsSince(start);
    const long peakBefore = PeakKibibytes(pid);

    std::this_thread::sleep_until(lastInput + PaneQuietTime);
    std::optional<double> pageShown;
    const double longestKey = LongestKeyEcho(program, start, expectPage, pageShown);
    if (expectPage && !pageShown) {
        WaitFor(
            program, [&](Window window) { return PaneShowsPage(display, window); }, start,
            "the pane never showed its page");
        pageShown = MillisecondsSince(start);
    }

    // Let the page settle before reading the peak.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    program.Follow();
    const long peakAfter = PeakKibibytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %.1f %ld %d %.1f %.1f %ld\n", mapped, painted, filled, peakBefore,
                program.maps, longestKey, pageShown.value_or(-1), peakAfter);
    return 0;
}
