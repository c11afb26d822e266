// Stands in for the browser engine's module where Qt WebEngine cannot be loaded, as in the
// sanitizer build: the window gets an empty widget as its page, in the steps the engine takes.
#include "BrowserEngine.h"

#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace {

// As far apart as the real engine's start steps.
constexpr std::chrono::milliseconds StartStepPause(20);

} // namespace

class TStandInEngineModule : public QObject, public IBrowserEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IBrowserEngine_iid)
    Q_INTERFACES(IBrowserEngine)

public:
    QString StartProblem() const override { return {}; }

    QWidget* OpenPage(const QUrl&, QWidget* parent, TPageWatch watch) override {
        auto* view = new QWidget(parent);
        view->setFocusPolicy(Qt::StrongFocus);
        view->hide();
        QTimer::singleShot(StartStepPause, view, [view, watch] {
            view->show();
            watch.shown();
        });
        return view;
    }

    void OpenAgain(QWidget*, const QUrl&) override {}
};

#include "StandInEngineModule.moc"
