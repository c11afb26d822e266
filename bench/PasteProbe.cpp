// Starts a program under X, pastes the clipboard into its address box and presses Enter, as a
// user would, then reports in milliseconds how long until the error box (box) or the result
// rows (rows) appeared, and the longest the window then took to answer: the box's OK by Enter,
// or a click on a row, and then keys typed at the end of the address box. One line:
//   "appeared longest-answer"
//   paste_probe box|rows PROGRAM [ARGUMENT...]
#include "XDriver.h"

#include <X11/keysym.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>

using namespace xdriver;

namespace {

constexpr int ThirdRowX = 50, ThirdRowY = 111 + 2 * 17 + 8;
constexpr int TypedKeys = 10;

template <typename Condition>
double TimeUntil(ProgramWindow& program, Condition condition, const char* what) {
    const auto since = Clock::now();
    WaitFor(program, condition, since, what);
    return MillisecondsSince(since);
}

// Waits until the address box has been drawn anew after the box or the click, which takes a
// while with a megabyte in it: a key's echo is told from a change of what the box shows, so
// nothing else may be changing it.
void WaitUntilAddressBoxSettles(ProgramWindow& program) {
    std::vector<unsigned long> shown;
    for (std::vector<unsigned long> last;; last = shown) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        program.Follow();
        shown = AddressText(program.display, program.window);
        if (shown == last) {
            return;
        }
    }
}

// Keys typed at the end of the address, each waited for.
double LongestKeyEcho(ProgramWindow& program) {
    WaitUntilAddressBoxSettles(program);
    double longest = 0;
    for (int key = 0; key < TypedKeys; ++key) {
        longest = std::max(longest, KeyEcho(program, key));
    }
    return longest;
}

double AnswerBox(ProgramWindow& program) {
    Focus(program.display, program.others.front());
    Key(program.display, XK_Return);
    return TimeUntil(
        program, [&](Window) { return program.others.empty(); }, "the box never closed");
}

double AnswerRowClick(ProgramWindow& program) {
    Display* display = program.display;
    const auto before = Pixels(display, program.window, ThirdRowX - 40, ThirdRowY - 6, 80, 12);
    Click(display, program.window, ThirdRowX, ThirdRowY);
    const double clicked = TimeUntil(
        program,
        [&](Window window) {
            return Pixels(display, window, ThirdRowX - 40, ThirdRowY - 6, 80, 12) != before;
        },
        "the clicked row never changed");
    Click(display, program.window, AddressBoxX, AddressBoxY);
    Key(display, XK_End);
    return clicked;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        Fail("usage: paste_probe box|rows PROGRAM [ARGUMENT...]");
    }
    const bool expectBox = std::string(argv[1]) == "box";
    Display* display = OpenDisplay();
    const pid_t pid = Start(argv + 2);
    ProgramWindow program{display, pid};
    WaitFor(
        program, [&](Window window) { return ListIsPainted(display, window); }, Clock::now(),
        "the list was never painted");

    Click(display, program.window, AddressBoxX, AddressBoxY);
    Key(display, XK_v, true);
    Key(display, XK_Return);
    const double appeared =
        expectBox ? TimeUntil(
                        program, [&](Window) { return !program.others.empty(); }, "no box appeared")
                  : TimeUntil(
                        program, [&](Window window) { return ListIsFilled(display, window); },
                        "no rows appeared");
    const double answered = expectBox ? AnswerBox(program) : AnswerRowClick(program);
    PointAt(display, program.window, AddressBoxX, AddressBoxY);
    const double longest = std::max(answered, LongestKeyEcho(program));

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f\n", appeared, longest);
    return 0;
}
