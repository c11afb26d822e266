#pragma once

#include <QApplication>
#include <QByteArray>
#include <QPalette>
#include <QtGlobal>

// Changes a test makes to what the whole test program shares, each put back as the guard goes,
// also when a check fails half-way and the test returns early.

// The application's palette as it was.
class TPaletteGuard {
public:
    TPaletteGuard() : Before(QApplication::palette()) {}
    ~TPaletteGuard() { QApplication::setPalette(Before); }
    TPaletteGuard(const TPaletteGuard&) = delete;
    TPaletteGuard& operator=(const TPaletteGuard&) = delete;

private:
    const QPalette Before;
};

// One environment variable set, or removed where `value` is null, for as long as the guard lives.
class TEnvironmentGuard {
public:
    TEnvironmentGuard(const char* name, const QByteArray& value)
        : Name(name), Had(qEnvironmentVariableIsSet(name)), Before(qgetenv(name)) {
        if (value.isNull()) {
            qunsetenv(Name);
        } else {
            qputenv(Name, value);
        }
    }
    ~TEnvironmentGuard() {
        if (Had) {
            qputenv(Name, Before);
        } else {
            qunsetenv(Name);
        }
    }
    TEnvironmentGuard(const TEnvironmentGuard&) = delete;
    TEnvironmentGuard& operator=(const TEnvironmentGuard&) = delete;

private:
    const char* const Name;
    const bool Had;
    const QByteArray Before;
};
