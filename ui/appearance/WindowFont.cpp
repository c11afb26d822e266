#include "appearance/WindowFont.h"

#include <QStringList>

void InstallWindowFontSubstitutes() {
    QFont::insertSubstitutions(QString::fromUtf8(WindowFontFamily),
                               {"MingLiU", "PMingLiU", "AR PL UMing TW"});
}

QFont WindowFont(int logicalDotsPerInch) {
    QFont font(QString::fromUtf8(WindowFontFamily));
    // Rounds to the nearest pixel: at 144 dpi, 13 times 144 plus 48 is 1920, and divided by 96
    // that gives 20 px.
    font.setPixelSize((WindowFontDesignPixels * logicalDotsPerInch + 48) / 96);
    return font;
}
