#pragma once

#include <QString>
#include <QtGlobal>

namespace gui
{

// Turns pictures into the instrument's picture formats and back: reads a file by its
// content (an "OPM16.1" pixmap, an "OIM32.1" image or any picture the toolkit reads) and
// writes it as PNG, as a 16-bit pixmap or as a 32-bit image. A picture becomes an image as
// it is and a pixmap over the background colour; pixmaps and images become PNG as they are.
// Output goes through a temporary file, so a failure leaves no partial file behind.
class PictureConverter
{
public:
    enum Format
    {
        fmPng,
        fmPixmap16,
        fmImage32
    };

    static constexpr quint32 DefaultBackground = 0x000000;

    // "png", "pixmap16" or "image32"; false for any other name.
    static bool FormatFromName(const QString& rqsName, Format* pFormat);
    // RRGGBB in hexadecimal; false for anything else.
    static bool ColorFromName(const QString& rqsName, quint32* pColor);

    // False with a message for the user in *pqsError.
    static bool Convert(const QString& rqsIn, const QString& rqsOut, Format eFormat,
                        quint32 uiBackground, QString* pqsError);
};

} // namespace gui
