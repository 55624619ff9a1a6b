#pragma once

// The SVG drawing of a round scale: the dial painted for export (fixed centre and radius,
// face at half size) into an 800 × 800 drawing with a 400 × 400 view box. The file is written
// through a temporary file and renamed, so a failed export never leaves half a drawing.

#include <QString>

namespace gui::vexa
{

class ScaleBase;

class ScaleSvgExport
{
public:
    static constexpr int Size = 800;
    static constexpr int ViewBox = 400;
    static constexpr int Resolution = 254;

    // The project's file name without a final ".fcp", plus ".svg".
    static QString SvgPath(const QString& rqsProjectFile);
    // Paints the scale into the file; on failure the message says why.
    static bool Write(const ScaleBase& rScale, const QString& rqsFileName, QString* pqsError);
};

} // namespace gui::vexa
