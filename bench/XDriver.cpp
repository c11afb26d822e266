/*
 * Launches a program, follows its top-level windows through map, unmap and destroy events on the
 * root window, drives it with XTest key, pointer and button input, and reads back window pixels to
 * tell when something was drawn. OpenDisplay must come first: it selects the root's substructure
 * events that ProgramWindow::Follow drains, and Follow assigns windows to the child by their
 * _NET_WM_PID. ShadesOf sorts pixels by brightness, while Pixels and AddressText return raw values
 * to compare with an earlier read; KeyEcho joins a key press to WaitFor on such a change.
 * PeakKibibytes reads the child's peak resident size from /proc.
 */
#include "XDriver.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

namespace xdriver {

namespace {

// Nothing when the property is absent or cannot be read, and -1 when it holds other than one
// value, so such a window never matches a real process id.
std::optional<long> WindowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) != Success ||
        !data) {
        return std::nullopt;
    }
    // For format 32, Xlib returns each item as a long-sized value, hence the unsigned long read.
    const long pid = count == 1 ? static_cast<long>(*reinterpret_cast<unsigned long*>(data)) : -1;
    XFree(data);
    return pid;
}

// A window that goes away between two requests is not an error worth stopping for.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "probe: %s\n", what);
    std::exit(1);
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Drains only events already queued, without blocking, so callers poll it in a loop.
void ProgramWindow::Follow() {
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        // Override-redirect windows and windows of other processes are skipped.
        if (event.type == MapNotify && !event.xmap.override_redirect &&
            WindowPid(display, event.xmap.window) == pid) {
            ++maps;
            if (window == None) {
                window = event.xmap.window;
            } else if (event.xmap.window != window) {
                others.push_back(event.xmap.window);
            }
        } else if (event.type == UnmapNotify || event.type == DestroyNotify) {
            const Window gone =
                event.type == UnmapNotify ? event.xunmap.window : event.xdestroywindow.window;
            // Unmapping alone removes a window from others, but the main window is forgotten only
            // when destroyed, so hiding it leaves window set.
            others.erase(std::remove(others.begin(), others.end(), gone), others.end());
            if (event.type == DestroyNotify && gone == window) {
                window = None;
            }
        }
    }
}

Display* OpenDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        Fail("cannot open the display");
    }
    // A request on a window destroyed meanwhile raises an X error; this handler returns 0, so
    // Xlib's default handler never ends the probe over it.
    XSetErrorHandler(IgnoreErrors);
    // Without this selection on the root, no MapNotify for the program's top-level windows would
    // reach Follow.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // The selection takes effect before the program is started, so its first map cannot be missed.
    XSync(display, False);
    return display;
}

pid_t Start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The program ends with the probe, however the probe ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // execv takes a path and does no PATH lookup; on failure the child leaves with 127 through
        // _exit, which skips the atexit handlers and stdio buffers inherited from the probe.
        execv(argv[0], argv);
        _exit(127);
    }
    return pid;
}

// A pixel is light when its red, green and blue bytes sum above 600, dark below 300, else neither:
// 0xC8C8C8 sums to 600 and counts as neither. Both counts stay 0 when the image cannot be read.
Shades ShadesOf(Display* display, Window window, int x, int y, int width, int height) {
    Shades shades;
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) {
        return shades;
    }
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            const int sum =
                int((pixel >> 16) & 0xFF) + int((pixel >> 8) & 0xFF) + int(pixel & 0xFF);
            // The conditional is evaluated only for its increments; the trailing 0 is discarded.
            sum > 600 ? ++shades.light : sum < 300 ? ++shades.dark : 0;
        }
    }
    XDestroyImage(image);
    return shades;
}

// Values come row by row, left to right; the vector is empty when the image cannot be read, so a
// comparison with an earlier read then reports a change.
std::vector<unsigned long> Pixels(Display* display, Window window, int x, int y, int width,
                                  int height) {
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) {
        return pixels;
    }
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            pixels.push_back(XGetPixel(image, column, row));
        }
    }
    XDestroyImage(image);
    return pixels;
}

std::vector<unsigned long> AddressText(Display* display, Window window) {
    return Pixels(display, window, AddressTextLeft, AddressTextTop, AddressTextWidth,
                  AddressTextHeight);
}

bool ListIsPainted(Display* display, Window window) {
    // A single pixel in the list body: painted once it is light, since an unpainted window is
    // black.
    return ShadesOf(display, window, ListBodyX, ListBodyY, 1, 1).light == 1;
}

bool ListIsFilled(Display* display, Window window) {
    const Shades row =
        ShadesOf(display, window, FirstRowLeft, FirstRowTop, FirstRowWidth, FirstRowHeight);
    // Filled when the first row's area has over 10 dark pixels, the text, and is mostly light:
    // over 800 of its 100 × 16 = 1600 pixels.
    return row.dark > 10 && row.light > FirstRowWidth * FirstRowHeight / 2;
}

void Key(Display* display, unsigned long symbol, bool control) {
    const KeyCode controlKey = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode code = XKeysymToKeycode(display, symbol);
    if (control) {
        // Control goes down before the key and up after it, so the key arrives as a Control chord.
        XTestFakeKeyEvent(display, controlKey, True, CurrentTime);
    }
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (control) {
        XTestFakeKeyEvent(display, controlKey, False, CurrentTime);
    }
    XFlush(display);
}

void PointAt(Display* display, Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = None;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    // XTest motion is absolute on the root window, so the point is first converted to root
    // coordinates; screen -1 means the pointer's current screen.
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XFlush(display);
}

void Focus(Display* display, Window window) {
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XFlush(display);
}

double KeyEcho(ProgramWindow& program, int count) {
    Display* display = program.display;
    const std::vector<unsigned long> before = AddressText(display, program.window);
    const auto sent = Clock::now();
    // Alternating "1" and Backspace makes every key change the box, while the text never grows by
    // more than one character.
    Key(display, count % 2 ? XK_BackSpace : XK_1);
    WaitFor(
        program, [&](Window window) { return AddressText(display, window) != before; }, sent,
        "a key was never echoed");
    return MillisecondsSince(sent);
}

void Click(Display* display, Window window, int x, int y) {
    PointAt(display, window, x, y);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

long PeakKibibytes(pid_t pid) {
    // VmHWM is the process's peak resident set size, which the kernel gives in kB.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    // -1 when the status file cannot be read or has no VmHWM line.
    return -1;
}

} // namespace xdriver
