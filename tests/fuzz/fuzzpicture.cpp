// Fuzz target: the pixmap and image readers, on the bytes of a picture file, and the pixmap
// built from run-length units.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/image32.h"
#include "engine/pixmap16.h"
#include "fuzzinputfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t uiSize)
{
    static FuzzInputFile input;
    const QString qsPath = input.Hold(pData, uiSize);
    if (qsPath.isEmpty())
        return 0;
    gui::terva::Pixmap16 pixmap;
    if (pixmap.Read(qsPath))
    {
        // An accepted pixmap must convert and draw without faults.
        gui::terva::Image32 image;
        image.FromPixmap(pixmap);
        pixmap.DrawImage(QPoint(0, 0), image);
        pixmap.Scroll(1, -1, 0);
    }
    gui::terva::Image32 image;
    if (image.Read(qsPath))
    {
        gui::terva::Pixmap16 over;
        over.FromImage(image, 0x202020);
        image.ToQImage();
    }
    // The bytes after the head, taken as run-length units for a small pixmap.
    constexpr std::size_t HeadBytes = 14;
    if (uiSize > HeadBytes)
    {
        std::vector<quint16> units((uiSize - HeadBytes) / 2);
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = quint16(pData[HeadBytes + 2 * i] | (pData[HeadBytes + 2 * i + 1] << 8));
        const gui::terva::Pixmap16 decoded(pData[10] % 64 + 1, pData[12] % 64 + 1, units.data(),
                                           units.size(), gui::terva::Pixmap16::coRunLength);
    }
    return 0;
}
