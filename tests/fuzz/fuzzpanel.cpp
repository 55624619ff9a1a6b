// Fuzz target: the panel file reader (container checks and the decoding of every record).
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "tovi/fxbreader.h"
#include "tovi/fxbrecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t uiSize)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(pData), static_cast<int>(uiSize));
    gui::tovi::FxbReader reader;
    if (!reader.Read(bytes, QStringLiteral("fuzz")))
    {
        // A refused file always says why.
        if (reader.Error().isEmpty())
            __builtin_trap();
        return 0;
    }
    for (int iPanel = 0; iPanel < reader.PanelCount(); ++iPanel)
        for (int iIndex = 0; iIndex < gui::tovi::FxbRecord::PerPanel; ++iIndex)
            gui::tovi::FxbReader::Decode(reader.Record(iPanel, iIndex));
    return 0;
}
