#pragma once

// Driving a program's window under X as a user would, and watching what it shows, for the
// benchmarks' probes.
#include <X11/Xlib.h>
#include <chrono>
#include <optional>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace xdriver {

using Clock = std::chrono::steady_clock;
inline constexpr auto Patience = std::chrono::seconds(60);

// Points in window coordinates, from the window's fixed layout.
inline constexpr int AddressBoxX = 500, AddressBoxY = 48;
inline constexpr int ListBodyX = 400, ListBodyY = 250;
inline constexpr int FirstRowLeft = 104, FirstRowTop = 111, FirstRowWidth = 100,
                     FirstRowHeight = 16;
inline constexpr int AddressTextLeft = 428, AddressTextTop = 41, AddressTextWidth = 149,
                     AddressTextHeight = 15;

[[noreturn]] void Fail(const char* what);
double MillisecondsSince(Clock::time_point start);

// The program's windows, from the root window's map events: its main window (the first one
// mapped, or the next after that one is destroyed), the other windows it has on screen, such as
// message boxes, and how often any of its windows was mapped.
struct ProgramWindow {
    ProgramWindow(Display* display, pid_t pid) : display(display), pid(pid) {}

    Display* display;
    pid_t pid;
    Window window = None;
    std::vector<Window> others;
    int maps = 0;

    void Follow();
};

// Opens the display and watches the root window for the program's windows.
Display* OpenDisplay();

// Starts the program (argv[0] is its path) and returns its process.
pid_t Start(char** argv);

// Counts light and dark pixels of a window area; an unpainted window is black.
struct Shades {
    int light = 0;
    int dark = 0;
};
Shades ShadesOf(Display* display, Window window, int x, int y, int width, int height);
std::vector<unsigned long> Pixels(Display* display, Window window, int x, int y, int width,
                                  int height);
std::vector<unsigned long> AddressText(Display* display, Window window);

// Waits until `condition` holds for the program's main window; fails after Patience from `since`.
template <typename Condition>
void WaitFor(ProgramWindow& program, Condition condition, Clock::time_point since,
             const char* what) {
    for (program.Follow(); program.window == None || !condition(program.window); program.Follow()) {
        if (Clock::now() - since > Patience) {
            Fail(what);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

bool ListIsPainted(Display* display, Window window);
bool ListIsFilled(Display* display, Window window);

void Key(Display* display, unsigned long symbol, bool control = false);

// Types the `count`-th of "1" and Backspace in turn into the focused address box, so that each
// key changes what the box shows, and returns how long the key took to show, in milliseconds.
double KeyEcho(ProgramWindow& program, int count);
void Click(Display* display, Window window, int x, int y);
void PointAt(Display* display, Window window, int x, int y);
// Gives a new window, such as a message box, the keyboard focus, as a window manager would;
// once it is gone, the keyboard follows the pointer again.
void Focus(Display* display, Window window);

// The main process's peak memory in KiB.
long PeakKibibytes(pid_t pid);

} // namespace xdriver
