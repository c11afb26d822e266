// The program as it runs, but with its browser pane opening the page named on the command
// line: for checks of the real program against pages that the tests serve.
#include "ui/Application.h"
#include "ui/IpAddress.h"
#include "ui/ProcessPrivacy.h"

#include <QUrl>

int main(int argc, char** argv) {
    const TProcessPrivacy privacy;
    TApplication application(argc, argv);
    privacy.Tidy();
    auto* window = new TfmIpaddress(QUrl(QString::fromLocal8Bit(argv[argc - 1])));
    window->show();
    return application.exec();
}
