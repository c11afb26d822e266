#pragma once

#include <QString>

class IBrowserEngine;

// Where the browser engine's module lies: in lib/[architecture/]subnetcalc beside the program's
// bin folder, in the build tree and after installing alike.
QString BrowserEngineModulePath();

// Loads the module on the calling thread, which must be the GUI thread, and returns its engine.
// Throws std::runtime_error with a one-sentence message when the module is missing, does not
// load, or is not a browser engine of this program.
IBrowserEngine& LoadBrowserEngine(const QString& modulePath);
