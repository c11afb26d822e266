/*
 * Turns the messages Qt logged during a failed platform-plugin start into the end of one sentence.
 * The checks run in a fixed order: a plugin reported as not found wins, then a first reason that
 * says no display answered, then a generic failure naming the plugin Qt could not load or the one
 * requested. Messages that only frame the failure are skipped whenever Qt's own reason is wanted.
 */
#include "app/PlatformFailure.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QRegularExpression
    NotFound(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
const QRegularExpression
    NotLoaded(QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
// The lazy capture with an optional final dot leaves the list without its closing full stop, so
// that one can be added after "installed: …".
const QRegularExpression
    Available(QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
// What the X11 and Wayland plugins say when no server or compositor answers.
const QRegularExpression
    NoDisplay(QStringLiteral("^(could not connect to display|Failed to create wl_display)"));
constexpr char NoDisplayReached[] = "no X11 or Wayland display could be reached.";
constexpr char WaylandPackage[] = "qt6-wayland";

// Qt's own words around a failed start, and notes that say nothing of why it failed.
bool SaysWhy(const TQtMessage& message) {
    // Rejects the wrapper lines and the not-found or not-loaded lines, so that the first message
    // left is the underlying cause.
    return !message.text.startsWith(QLatin1String("QStandardPaths:")) &&
           !message.text.startsWith(QLatin1String("This application failed to start")) &&
           !NotFound.match(message.text).hasMatch() && !NotLoaded.match(message.text).hasMatch();
}

// Returns the first capture of the first message that matches, or an empty string when none does.
QString FirstMatch(const QList<TQtMessage>& said, const QRegularExpression& pattern) {
    for (const TQtMessage& message : said) {
        if (const auto match = pattern.match(message.text); match.hasMatch()) {
            return match.captured(1);
        }
    }
    return {};
}

// Qt's first reason, on one line, without leading punctuation; a full stop where it has no end
// of its own.
QString Reason(const QList<TQtMessage>& said) {
    const auto first = std::find_if(said.begin(), said.end(), SaysWhy);
    if (first == said.end()) {
        return QStringLiteral("Qt gave no reason.");
    }
    QString reason = first->text.simplified();
    // Strips leading characters such as ": " or "- " one at a time, and stops at the first letter
    // or digit; a reason made only of punctuation ends up empty and gets no full stop.
    while (!reason.isEmpty() && !reason.front().isLetterOrNumber()) {
        reason.remove(0, 1);
    }
    if (!reason.isEmpty() && !QStringLiteral(".!?").contains(reason.back())) {
        reason += u'.';
    }
    return reason;
}

QString NotInstalled(const QString& plugin, const QList<TQtMessage>& said) {
    QString line = QStringLiteral("Qt's platform plugin \"%1\" is not installed").arg(plugin);
    if (plugin.startsWith(QLatin1String("wayland"))) {
        return line + QStringLiteral("; it comes with the package %1.").arg(WaylandPackage);
    }
    const QString available = FirstMatch(said, Available);
    return available.isEmpty() ? line + u'.'
                               : line + QStringLiteral(" (installed: %1).").arg(available);
}

} // namespace

QString PlatformFailure(const QList<TQtMessage>& said, const QString& requested) {
    // Checked first because a missing plugin explains every other message that follows it.
    if (const QString missing = FirstMatch(said, NotFound); !missing.isEmpty()) {
        return NotInstalled(missing, said);
    }
    const auto first = std::find_if(said.begin(), said.end(), SaysWhy);
    // Only the first message that gives a reason is tested, so a display error that comes after
    // another reason is reported in Qt's words instead.
    if (first != said.end() && NoDisplay.match(first->text).hasMatch()) {
        return QString::fromLatin1(NoDisplayReached);
    }
    QString plugin = FirstMatch(said, NotLoaded);
    if (plugin.isEmpty()) {
        // The requested value may carry options after a colon; "xcb:opt=1" names the plugin "xcb".
        plugin = requested.section(u':', 0, 0);
    }
    if (plugin.isEmpty()) {
        return QStringLiteral("Qt's platform plugin failed to start: %1").arg(Reason(said));
    }
    return QStringLiteral("Qt's platform plugin \"%1\" failed to start: %2")
        .arg(plugin, Reason(said));
}
