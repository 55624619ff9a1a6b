// Fuzz target: the project opening path (streaming pre-check, DOM, instrument, model with its
// pages and elements) and saving what was opened, as the editor and the tool do it.
#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "model/abstractmodel.h"
#include "model/projectreader.h"
#include "model/projectwriter.h"

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Refusals and element warnings are expected on every other input; keep the log quiet.
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    static QApplication application(*pArgc, *pArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t uiSize)
{
    const QByteArray bytes(reinterpret_cast<const char*>(pData), static_cast<int>(uiSize));
    const gui::ProjectReader::Result project = gui::ProjectReader::Read(
        QStringLiteral("fuzz.fcp"), bytes, {}, QStringLiteral("Generic Engine"));
    if (project.Ok())
        gui::ProjectWriter::Write(*project.model);
    return 0;
}
