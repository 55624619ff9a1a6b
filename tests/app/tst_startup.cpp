#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

#include "support/testenvironment.h"

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void namesAndLocale()
    {
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Orvalis d.o.o."));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Facetra"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.1.1"));
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1234.5"));
    }

    void settingsAreRedirected()
    {
        QSettings settings;
        QVERIFY(!settings.fileName().startsWith(QDir::homePath() + "/.config"));
    }
};

FACETRA_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
