#include "ui/Application.h"
#include "ui/IpAddress.h"
#include "ui/ProcessPrivacy.h"

int main(int argc, char** argv) {
    const TProcessPrivacy privacy;
    TApplication application(argc, argv);
    privacy.Tidy();
    auto* window = new TfmIpaddress();
    window->show();
    return application.exec();
}
