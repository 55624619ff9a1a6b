/*
 * Loads the bundled label font into Qt's font database on the first call only, and caches whether
 * that worked.
 */
#include "tovi/scalefont.h"

#include <QFontDatabase>
#include <QString>

namespace gui::tovi
{

bool ScaleFont::EnsureRegistered()
{
    static const bool s_bRegistered =
        QFontDatabase::addApplicationFont(QStringLiteral(":Fonts/CertaSans")) >= 0;
    return s_bRegistered;
}

} // namespace gui::tovi
