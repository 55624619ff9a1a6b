/*
 * Reads and writes the last chosen engine name under one settings key, answering the fixed default
 * name when nothing has been stored.
 */
#include "app/enginesetting.h"

#include <QSettings>

namespace gui
{

const char* const EngineSetting::Key = "MainWindow/engine";
const char* const EngineSetting::Default = "Generic Engine";

QString EngineSetting::Stored()
{
    return QSettings().value(QString::fromLatin1(Key), QString::fromLatin1(Default)).toString();
}

void EngineSetting::Store(const QString& rqsEngine)
{
    QSettings().setValue(QString::fromLatin1(Key), rqsEngine);
}

} // namespace gui
