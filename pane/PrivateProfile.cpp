#include "PrivateProfile.h"

#include <QWebEngineDownloadRequest>

namespace {

// Even off the record, the engine keeps a page's IndexedDB, Cache API and service-worker data
// in the profile's storage folder. Under /dev/null no folder can be made, so the page's storage
// fails instead of being written.
constexpr char NoStorageFolder[] = "/dev/null/subnetcalc";

} // namespace

QWebEngineProfile* NewPrivateProfile(QObject* parent) {
    auto* profile = new QWebEngineProfile(parent);
    profile->setPersistentStoragePath(QString::fromLatin1(NoStorageFolder));
    profile->setCachePath(QString::fromLatin1(NoStorageFolder));
    profile->setSpellCheckEnabled(false);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
    return profile;
}
