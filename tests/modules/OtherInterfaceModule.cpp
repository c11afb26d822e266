// A Qt plugin that loads well but is not the program's browser engine: it implements another
// interface. The program must say so, not crash, when it finds this at its module's path.
#include <QObject>
#include <QtPlugin>

class IOtherInterface {
public:
    virtual ~IOtherInterface() = default;
    virtual int Answer() const = 0;
};
Q_DECLARE_INTERFACE(IOtherInterface, "org.example.OtherInterface/1.0")

class TOtherInterfaceModule : public QObject, public IOtherInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.OtherInterface/1.0")
    Q_INTERFACES(IOtherInterface)

public:
    int Answer() const override { return 42; }
};

#include "OtherInterfaceModule.moc"
