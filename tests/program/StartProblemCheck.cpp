// Prints what the browser engine's module says would stop it from starting, for the user and the
// environment it runs in: nothing at all when the engine can start.
//   start_problem_check MODULE
#include "BrowserEngine.h"
#include "BrowserEngineLoader.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString problem = LoadBrowserEngine(arguments.at(1)).StartProblem();
    std::fputs(problem.toUtf8().constData(), stdout);
    return 0;
}
